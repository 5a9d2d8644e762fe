#pragma once
// The cash register's transaction engine: the state of the current sale, what every key
// does in every state, the tape lines it prints and the totals it posts. It owns no
// file and no window; the key pad forwards keys to it and receives its output through
// a RegisterSink.
#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "register/finished_receipt.h"
#include "register/money.h"
#include "register/register_key.h"
#include "register/register_settings.h"
#include "register/register_sink.h"
#include "register/tape_line.h"
#include "register/totals_record.h"

namespace tolvarin {

inline constexpr std::string_view kOperateModeMessage = "Please go to Settings to change Operate Mode";
// The line a receipt printed in training starts its trailer with.
inline constexpr std::string_view kTrainingMark = "TRAINING";

// The key history codes.
enum class KeyCode : int {
  None = -1,           // idle or cleared
  Digits = 0,          // digits being keyed
  Department = 1,      // department registration
  SaleClosed = 2,
  Subtotal = 3,        // subtotal or identification number
  Plu = 4,             // PLU registration
  VoidArmed = 5,
  RefundArmed = 6,     // also left in prevKey after a reduction
  PartialTender = 8,
  Quantity = 9,
  Discount = 12,
  TaxShift = 13,
};

using TaxAmounts = std::array<Money, kTaxCount>;

// The last registration, kept so that the void key can take it back.
struct LastItem {
  int department = 0;
  int plu = 0;          // 0 when not a PLU line
  Money amount = 0;     // the unit amount of a quantity line
  PostingKind kind = PostingKind::DepartmentSale;
  Money quantity = 0;   // 0 when not a quantity line
  bool voidable = false;
  TaxAmounts taxes{};   // what the registration added to the sale tax, so a void takes back exactly that
};

// The registered amounts of a sale as their count, sum and last entry: every key press
// copies the sale to undo a refused key, and this copy costs the same however long the sale.
class SaleAmounts {
 public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Money back() const { return last_; }
  std::int64_t sum() const { return sum_; }
  void push_back(Money amount) {
    ++count_;
    sum_ += amount;
    last_ = amount;
  }
  void clear() { *this = {}; }

  bool operator==(const SaleAmounts&) const = default;

 private:
  std::size_t count_ = 0;
  std::int64_t sum_ = 0;
  Money last_ = 0;
};

struct SaleState {
  Money entry = 0;
  KeyCode lastKey = KeyCode::None;
  KeyCode prevKey = KeyCode::None;
  KeyCode prevKey2 = KeyCode::None;
  // One entry per registration, negative for voids, refunds, reductions and discounts.
  // A quantity line is one entry of quantity x unit price.
  SaleAmounts amounts;
  TaxAmounts tax{};
  Money balanceDue = 0;  // non-zero once a partial tender has been taken
  Money saleTotal = 0;   // due including tax, fixed at the first tender
  Money quantity = 0;
  int lastDepartment = 0;
  Money lastAmount = 0;
  int currentPlu = 0;
  LastItem lastItem;
  int clerk = 1;
  int receiptNumber = 0;
};

class RegisterEngine {
 public:
  explicit RegisterEngine(RegisterSink& sink, TextWidth measure = fixedTextWidth);

  // The settings and totals read at start, before start().
  void load(const RegisterSettings& settings, const TotalsRecord& totals);
  // Prints the clerk line and shows 0; called once when the key pad opens.
  void start();

  void press(RegisterKey key);

  // Clerk logon passed: the clerk becomes n (1..4) and the tape prints "( n ).".
  void logOnClerk(int clerk);
  // Settings dialog OK: new settings; the key history is forgotten, the sale kept.
  void applySettings(const RegisterSettings& settings);
  // New settings without touching the key history (the examples' temporary values).
  void replaceSettings(const RegisterSettings& settings);
  // The clock tick (once a second, and once before start()); the trailer prints its
  // time and date texts.
  void setClock(const std::tm& time);
  // Training: from here the sales post to a copy of the totals, which is dropped when
  // training ends; the receipts print "TRAINING". keptTotals() stays the shop's own.
  void setTraining(bool training);
  bool training() const { return training_; }

  const RegisterSettings& settings() const { return settings_; }
  // The totals the register works with (in training, the training copy).
  const TotalsRecord& totals() const { return totals_; }
  // The shop's totals: what the settings file keeps.
  const TotalsRecord& keptTotals() const { return training_ ? shopTotals_ : totals_; }
  const SaleState& sale() const { return sale_; }
  std::int64_t saleSubtotal() const;
  const std::string& displayText() const { return displayText_; }
  const std::string& subtotalText() const { return subtotalText_; }

 private:
  struct Output {
    enum class Kind { Line, ClearTape, Display, Subtotal, Message, ReceiptEnd };
    Kind kind;
    std::string text;
    std::optional<std::int64_t> amount{};     // a line's money
    std::optional<FinishedReceipt> receipt{};  // ReceiptEnd
  };

  // Runs one key's work. The work returns false to refuse the key; a refused key, or
  // one whose amounts overflow, sounds the error signal and leaves everything as it was.
  template <typename Work>
  void transact(Work work);
  bool dispatch(RegisterKey key);
  // Refuses the key and says why (refusal_reason.h); always false.
  bool refuse(std::string reason);

  bool pressDigit(int digit);
  bool pressDepartment(int department);
  bool pressPlu();
  bool pressQuantity();
  bool pressVoid();
  bool pressRefund();
  bool pressDiscount();
  bool pressTaxShift();
  bool pressSubtotal();
  bool pressTender(RegisterKey key);
  bool pressReceivedOnAccount();
  bool pressPaidOut();
  bool pressClearEntry();
  bool pressClear();
  bool pressFeed();

  void registerVoid(int department);
  void registerQuantity(int department);
  void registerRefund(int department);
  void registerSale(int department);
  void voidLastItem();
  void applyDiscount(Money rate, Money base);
  void closeSale();
  // The trailer that ends a receipt or report; total is what the customer paid.
  void printTrailer(ReceiptKind kind = ReceiptKind::Sale, std::int64_t total = 0);
  void printManagementReport();
  void printPluConfirmationReport();
  void printPluSalesReport();

  std::int32_t departmentStatus(int department) const;
  // Taxes of an amount registered to a department, honouring a tax shift in prevKey.
  TaxAmounts taxesOf(int department, std::int64_t amount) const;
  // Tax 1 of a tax-shifted discount, truncated.
  Money shiftedTaxOne(Money amount) const;
  void addTaxes(const TaxAmounts& taxes, int sign);
  void appendAmount(Money amount);
  void shiftKeys(KeyCode newest);

  TapeLine departmentLine(int department, Money amount) const;
  // A line whose amount is money (the journal keeps its value).
  void print(const TapeLine& line);
  // A line whose amount is a count, a quantity or an identification number.
  void printPlain(const TapeLine& line);
  void printText(std::string text, std::optional<std::int64_t> amount = std::nullopt);
  void showDisplay(std::int64_t amount);
  void showSubtotal(std::string text);
  void showSaleSubtotal();
  void showMessage(std::string_view text);
  std::string amountText(std::int64_t amount) const;

  RegisterSink& sink_;
  TextWidth measure_;
  RegisterSettings settings_;
  TotalsRecord totals_;
  SaleState sale_;
  std::tm clock_{};
  std::string displayText_;
  std::string subtotalText_;
  std::vector<Output> pending_;
  std::string refusal_;  // the reason of the key being refused, when it has one
  std::vector<ReceiptLine> receiptLines_;  // printed since the last receipt ended
  bool training_ = false;
  TotalsRecord shopTotals_;  // the shop's totals while training
};

}  // namespace tolvarin
