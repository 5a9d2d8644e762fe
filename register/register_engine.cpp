/*
 * Runs each key as a transaction. press and the other entry points hand their work to transact,
 * which snapshots the sale and totals and lets the work queue outputs in pending_. It then either
 * restores the snapshot and signals an error, or delivers the queued outputs to the sink in order.
 * dispatch routes a key to its handler; handlers change sale_ and totals_ and queue tape lines,
 * display and subtotal texts, messages and receipt ends through the print and show helpers. An
 * AmountOverflow thrown during the work refuses the key like a false result.
 */
#include "register/register_engine.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "register/clock_text.h"
#include "register/tax_status.h"

namespace tolvarin {

RegisterEngine::RegisterEngine(RegisterSink& sink, TextWidth measure) : sink_(sink), measure_(std::move(measure)) {}

// Sets state directly, outside transact, so nothing is printed or signalled.
void RegisterEngine::load(const RegisterSettings& settings, const TotalsRecord& totals) {
  settings_ = settings;
  totals_ = totals;
}

void RegisterEngine::start() {
  // The sale is reset before the line prints, so the default clerk 1 gives ".1.".
  transact([this] {
    sale_ = SaleState{};
    printText("." + std::to_string(sale_.clerk) + ".");
    showDisplay(0);
    return true;
  });
  // The start line belongs to no receipt.
  receiptLines_.clear();
}

void RegisterEngine::press(RegisterKey key) {
  if (key == RegisterKey::DoubleZero) {
    // Two digit 0 steps, each a key of its own.
    press(RegisterKey::Digit0);
    // With seven digits keyed, e.g. 1234567, the first 0 makes 12345670 and this second one is
    // refused, sounding the signal for it alone.
    press(RegisterKey::Digit0);
    return;
  }
  transact([this, key] { return dispatch(key); });
}

void RegisterEngine::logOnClerk(int clerk) {
  // The clerk is stored as given, without a range check.
  transact([this, clerk] {
    sale_.clerk = clerk;
    printText("( " + std::to_string(clerk) + " ).");
    return true;
  });
}

void RegisterEngine::applySettings(const RegisterSettings& settings) {
  settings_ = settings;
  // Clearing all three history slots stops a key sequence begun under the old settings from
  // continuing under the new ones.
  sale_.lastKey = sale_.prevKey = sale_.prevKey2 = KeyCode::None;
}

void RegisterEngine::replaceSettings(const RegisterSettings& settings) { settings_ = settings; }

void RegisterEngine::setClock(const std::tm& time) { clock_ = time; }

void RegisterEngine::setTraining(bool training) {
  // Repeating the current mode does nothing, so a second true cannot overwrite shopTotals_ with
  // training totals.
  if (training == training_) return;
  if (training) {
    shopTotals_ = totals_;
  } else {
    // Leaving training restores the saved shop totals, dropping everything posted while training.
    totals_ = shopTotals_;
  }
  training_ = training;
}

std::int64_t RegisterEngine::saleSubtotal() const {
  return sale_.amounts.sum();
}

template <typename Work>
void RegisterEngine::transact(Work work) {
  // Display texts and receipt lines change only in the delivery loop below, after acceptance, so
  // only the sale and totals need a snapshot.
  const SaleState savedSale = sale_;
  const TotalsRecord savedTotals = totals_;
  // Clearing both first keeps a previous key's leftovers out of this one.
  pending_.clear();
  refusal_.clear();
  bool accepted = false;
  try {
    accepted = work();
  } catch (const AmountOverflow&) {
    // An overflow anywhere in the work is treated as a refused key.
    accepted = false;
  }
  if (!accepted) {
    sale_ = savedSale;
    totals_ = savedTotals;
    // Queued output is dropped, so a refused key prints and shows nothing; only the reason, if
    // any, and the signal reach the sink.
    pending_.clear();
    if (!refusal_.empty()) sink_.showRefusalReason(refusal_);
    sink_.errorSignal();
    return;
  }
  std::vector<Output> outputs;
  // Swapping leaves pending_ empty; outputs go out in the order the work queued them.
  outputs.swap(pending_);
  for (const Output& output : outputs) {
    switch (output.kind) {
      case Output::Kind::Line:
        // Each printed line is also kept, with its money value for print() lines, until a receipt
        // ends.
        receiptLines_.push_back({output.text, output.amount});
        sink_.printLine(output.text);
        break;
      case Output::Kind::ClearTape: sink_.clearTape(); break;
      case Output::Kind::Display:
        displayText_ = output.text;
        sink_.setDisplay(output.text);
        break;
      case Output::Kind::Subtotal:
        subtotalText_ = output.text;
        sink_.setSubtotal(output.text);
        break;
      case Output::Kind::Message: sink_.showMessage(output.text); break;
      case Output::Kind::ReceiptEnd: {
        // The receipt takes every line since the last receipt end or start, including this key's
        // lines queued before ReceiptEnd; lines queued after it begin the next receipt.
        FinishedReceipt receipt = *output.receipt;
        receipt.lines.swap(receiptLines_);
        // After the swap receiptLines_ holds whatever lines the copy carried, so it is emptied.
        receiptLines_.clear();
        sink_.receiptFinished(receipt);
        break;
      }
    }
  }
}

bool RegisterEngine::refuse(std::string reason) {
  refusal_ = std::move(reason);
  return false;
}

bool RegisterEngine::dispatch(RegisterKey key) {
  if (const auto digit = digitOf(key)) return pressDigit(*digit);
  if (const auto department = departmentOf(key)) return pressDepartment(*department);
  switch (key) {
    case RegisterKey::Plu: return pressPlu();
    case RegisterKey::Quantity: return pressQuantity();
    case RegisterKey::Void: return pressVoid();
    case RegisterKey::Refund: return pressRefund();
    case RegisterKey::Discount: return pressDiscount();
    case RegisterKey::TaxShift: return pressTaxShift();
    case RegisterKey::Subtotal: return pressSubtotal();
    case RegisterKey::Cash:
    case RegisterKey::Charge:
    case RegisterKey::Check: return pressTender(key);
    case RegisterKey::ReceivedOnAccount: return pressReceivedOnAccount();
    case RegisterKey::PaidOut: return pressPaidOut();
    case RegisterKey::ClearEntry: return pressClearEntry();
    case RegisterKey::Clear: return pressClear();
    case RegisterKey::Feed: return pressFeed();
    // A key without a handler is refused without a reason.
    default: return false;
  }
}

bool RegisterEngine::pressDigit(int digit) {
  // In a report mode a digit only shows the message; entry and key history stay as they were.
  if (isReportMode(settings_.operateMode)) {
    showMessage(kOperateModeMessage);
    return true;
  }
  SaleState& s = sale_;
  // The first digit starts a new entry and shifts the key history; later digits append.
  if (s.lastKey != KeyCode::Digits) {
    s.entry = digit;
    // Digits after the quantity key keep prevKey2, so a refund armed before it survives.
    if (s.lastKey != KeyCode::Quantity) s.prevKey2 = s.prevKey;
    s.prevKey = s.lastKey;
    s.lastKey = KeyCode::Digits;
  } else {
    if (s.entry >= 10000000) return false;  // at most eight digits
    s.entry = s.entry * 10 + digit;
  }
  showDisplay(s.entry);
  return true;
}

bool RegisterEngine::pressSubtotal() {
  SaleState& s = sale_;
  // Without digits keyed it prints the sale's sum and needs at least one registration; with digits
  // it prints the entry as an identification number and adds no amount.
  if (s.lastKey != KeyCode::Digits) {
    if (s.amounts.empty()) return false;
    const Money sum = checkedMoney(saleSubtotal());
    print({"", amountText(sum), "", "ST."});
    s.lastAmount = sum;
  } else {
    printPlain({"", std::to_string(s.entry), "", "#."});  // an identification number
    s.entry = 0;
  }
  // Neither path shifts the history, so prevKey still holds the key before the digits or the
  // subtotal.
  s.lastKey = KeyCode::Subtotal;
  return true;
}

bool RegisterEngine::pressClearEntry() {
  // Only the keyed entry goes; amounts, taxes, prevKey and prevKey2 stay.
  sale_.entry = 0;
  showDisplay(0);
  sale_.lastKey = KeyCode::None;
  return true;
}

bool RegisterEngine::pressClear() {
  // Abandons the sale without a trailer; postings already made and the last item stay.
  SaleState& s = sale_;
  s.entry = 0;
  showDisplay(0);
  // The sink clears the tape before the empty line arrives.
  pending_.push_back({Output::Kind::ClearTape, {}});
  printText("");
  s.lastKey = s.prevKey = s.prevKey2 = KeyCode::None;
  showSubtotal("0.00");
  // A balance from a partial tender is dropped with the sale.
  s.balanceDue = 0;
  s.quantity = 0;
  s.amounts.clear();
  s.tax = {};
  return true;
}

bool RegisterEngine::pressFeed() {
  printText(".");
  return true;
}

std::int32_t RegisterEngine::departmentStatus(int department) const {
  // Numbers outside 1..kDepartmentCount read as not programmed rather than indexing past the
  // array.
  if (department < 1 || department > kDepartmentCount) return kNotProgrammed;
  return settings_.departmentStatus[static_cast<std::size_t>(department - 1)];
}

TaxAmounts RegisterEngine::taxesOf(int department, std::int64_t amount) const {
  const std::int32_t status = departmentStatus(department);
  const bool shifted = sale_.prevKey == KeyCode::TaxShift;
  const bool vat = settings_.taxSystem == kVatTax;
  TaxAmounts taxes{};
  for (int k = 1; k <= kTaxCount; ++k) {
    // A tax shift turns the taxes around: an untaxed department gets tax 1, a taxed one none.
    const bool applies = shifted ? (status == 0 && k == 1) : statusIncludesTax(status, k);
    if (!applies) continue;
    const double rate = settings_.taxRates[static_cast<std::size_t>(k - 1)];
    // Under VAT the price includes the tax, so every tax divides by tax 1's rate plus 100 %.
    const double tax = vat ? (static_cast<double>(amount) * rate) / (settings_.taxRates[0] + 10000.0)
                           : (rate * static_cast<double>(amount)) * 0.0001;
    // Rates are in hundredths of a percent: added tax at 825 on 1000 is 82.5, rounded to 83; VAT
    // at 2000 on 1200 is 1200 × 2000 / 12000 = 200.
    taxes[static_cast<std::size_t>(k - 1)] = checkedMoney(roundHalfAwayFromZero(tax));
  }
  return taxes;
}

Money RegisterEngine::shiftedTaxOne(Money amount) const {
  // Integer division truncates, unlike taxesOf's rounding: VAT at 2000 on -1250 gives -2500000 /
  // 12000 = -208. A VAT rate of -10000 gives a zero divisor, refused as an overflow.
  const std::int64_t rate = settings_.taxRates[0];
  const std::int64_t divisor = settings_.taxSystem == kVatTax ? rate + 10000 : 10000;
  if (divisor == 0) throw AmountOverflow{};
  return checkedMoney(rate * amount / divisor);
}

void RegisterEngine::addTaxes(const TaxAmounts& taxes, int sign) {
  // sign +1 adds a registration's taxes and -1 takes them back; each non-zero tax goes to both the
  // sale tax and the totals.
  for (int k = 1; k <= kTaxCount; ++k) {
    const std::int64_t tax = static_cast<std::int64_t>(sign) * taxes[static_cast<std::size_t>(k - 1)];
    if (tax == 0) continue;
    Money& saleTax = sale_.tax[static_cast<std::size_t>(k - 1)];
    // The sale tax is checked before posting, so an overflow throws before this tax reaches
    // totals_; transact undoes earlier ones.
    saleTax = checkedMoney(saleTax + tax);
    totals_.addTax(k, tax);
  }
}

void RegisterEngine::appendAmount(Money amount) {
  // The subtotal must stay a register amount.
  checkedMoney(saleSubtotal() + amount);
  sale_.amounts.push_back(amount);
}

void RegisterEngine::shiftKeys(KeyCode newest) {
  // prevKey2's old value falls off; pressDigit shifts by hand so it can keep prevKey2 after a
  // quantity.
  sale_.prevKey2 = sale_.prevKey;
  sale_.prevKey = sale_.lastKey;
  sale_.lastKey = newest;
}

TapeLine RegisterEngine::departmentLine(int department, Money amount) const {
  std::int32_t status = departmentStatus(department);
  // A tax-shifted registration shows the inverted status's mark.
  if (sale_.prevKey == KeyCode::TaxShift) status = status != 0 ? 0 : 1;
  // Any non-zero status becomes 0 and 0 becomes 1, the same inversion taxesOf applies.
  const TaxMark mark = taxMarkFor(status);
  return {departmentLabel(department), amountText(amount), std::string(mark.mark), std::string(mark.symbol)};
}

void RegisterEngine::print(const TapeLine& line) {
  // The value kept with the receipt line comes from the line's amount text through amountValue.
  printText(composeTapeLine(line, measure_), amountValue(line.amount));
}

void RegisterEngine::printPlain(const TapeLine& line) { printText(composeTapeLine(line, measure_)); }

void RegisterEngine::printText(std::string text, std::optional<std::int64_t> amount) {
  // Lines are only queued; they reach the tape and the receipt once transact accepts the key.
  pending_.push_back({Output::Kind::Line, std::move(text), amount});
}

void RegisterEngine::showDisplay(std::int64_t amount) {
  pending_.push_back({Output::Kind::Display, amountText(amount)});
}

void RegisterEngine::showSubtotal(std::string text) { pending_.push_back({Output::Kind::Subtotal, std::move(text)}); }

void RegisterEngine::showSaleSubtotal() { showSubtotal(amountText(saleSubtotal())); }

void RegisterEngine::showMessage(std::string_view text) {
  pending_.push_back({Output::Kind::Message, std::string(text)});
}

// Every amount text uses the current settings' decimals, so new settings change how later amounts
// show.
std::string RegisterEngine::amountText(std::int64_t amount) const { return formatAmount(amount, settings_.decimals); }

}  // namespace tolvarin
