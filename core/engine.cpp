#include "core/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/calculator_texts.h"
#include "core/number_format.h"
#include "core/status_line.h"

namespace zentivo::core {
namespace {

constexpr std::size_t kMaxEntryLength = 16;
constexpr std::string_view kEmptyEntry = "0.";

TapeOptions tapeOptionsOf(const EngineSettings& settings) {
  return {.precisionCode = settings.precisionCode,
          .percentMode = settings.percentMode,
          .numbering = settings.numbering,
          .average = settings.average};
}

// Keys that type a number; CE's place on the tape waits for them.
bool isNumberEntryKey(Key key) {
  return isDigitKey(key) || key == Key::DECIMAL || key == Key::POSNEG || key == Key::BACK;
}

bool hasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The point flag of an entry given as a whole text: a point with digits behind it.
bool pointTyped(std::string_view text) {
  const auto point = text.find('.');
  return point != std::string_view::npos && point + 1 < text.size();
}

}  // namespace

CalculatorEngine::CalculatorEngine(EngineHost& host, EngineSettings settings, TaxTableSource taxTable)
    : host_(&host), settings_(settings), taxTable_(std::move(taxTable)) {
  tape_.setOptions(tapeOptionsOf(settings_));
  restartItemCounter();
}

void CalculatorEngine::setSettings(const EngineSettings& settings) {
  const bool modeChanged = settings.emulation != settings_.emulation;
  const bool changed = modeChanged || settings.percentMode != settings_.percentMode ||
                       settings.precisionCode != settings_.precisionCode || settings.numbering != settings_.numbering ||
                       settings.average != settings_.average;
  // The run's keys gave its tape under the old settings.
  if (changed) endRun();
  settings_ = settings;
  tape_.setOptions(tapeOptionsOf(settings_));
  // A new mode counts from its own start, unless a calculation is under way.
  if (modeChanged && !tape_.hasPrintedItems()) restartItemCounter();
  host_->statusChanged();
}

void CalculatorEngine::press(Key key) {
  // A key taken by another part did what the run cannot replay.
  if (interceptor_ && interceptor_(key)) return endRun();
  if (settings_.emulation == EmulationMode::Spreadsheet) {
    const auto text = gridText(key);
    if (!text.empty() && host_->gridTakesKey(text)) return endRun();
  }
  recordStep(keyStep(key));
}

void CalculatorEngine::applyKey(Key key) {
  if (key != Key::DEL) deleteCount_ = 0;
  if (key != Key::PERC && key != Key::EQU) endPercentLine();
  dispatch(key);
  // CE's place on the tape waits for the number typed next; C still sees it.
  if (!isNumberEntryKey(key) && key != Key::CE && key != Key::DEL) itemPlaceTaken_ = false;
  if (key != Key::PERC) afterPercent_ = false;
}

void CalculatorEngine::pressOperator(PendingOp op) {
  endRun();
  deleteCount_ = 0;
  itemPlaceTaken_ = false;
  endPercentLine();
  operatorKey(op);
  afterPercent_ = false;
}

void CalculatorEngine::endPercentLine() {
  if (!std::exchange(percentLineOpen_, false)) return;
  tape_.breakLiveLine();
}

void CalculatorEngine::dispatch(Key key) {
  if (isDigitKey(key)) return digitKey(digitOf(key));
  switch (key) {
    case Key::DECIMAL: return pointKey();
    case Key::ADD: return operatorKey(PendingOp::Add);
    case Key::SUB: return operatorKey(PendingOp::Subtract);
    case Key::MUL: return operatorKey(PendingOp::Multiply);
    case Key::DIV: return operatorKey(PendingOp::Divide);
    case Key::EQU: return equalsKey();
    case Key::PERC: return percentKey();
    case Key::POSNEG: return signKey();
    case Key::CE: return clearEntryKey();
    case Key::C:
    case Key::ESC: return clearAllKey();
    case Key::BACK: return backspaceKey();
    case Key::DEL: return deleteKey();
    case Key::CTRL_DEL: return ctrlDeleteKey();
    case Key::MC: memory_ = 0; return;
    case Key::MR: return memoryRecallKey();
    case Key::MPLUS: return memoryAddKey(1.0);
    case Key::MMINUS: return memoryAddKey(-1.0);
    case Key::TAX: return taxKey();
    case Key::SELL1: return savePriceKey(PendingOp::SellPrice);
    case Key::COST2: return savePriceKey(PendingOp::CostPrice);
    case Key::COST3: return savePriceKey(PendingOp::MarginCost);
    case Key::MAR1: return marginResultKey(PendingOp::SellPrice);
    case Key::MAR2: return marginResultKey(PendingOp::CostPrice);
    case Key::SELL2: return marginResultKey(PendingOp::MarginCost);
    case Key::CLEARTAPE: return clearTapeKey();
    default: return;
  }
}

// --- Number entry -------------------------------------------------------------------

void CalculatorEngine::digitKey(char digit) {
  const bool resultWasShown = resultShown_;
  const double shownResult = accumulator_;
  if (newNumber_) {
    entry_ = std::string(1, digit) + ".";
    startNewNumber();
  } else {
    if (entry_.size() >= kMaxEntryLength) return;
    if (point_) {
      entry_ += digit;
    } else if (digit == '0' && readNumber(entry_) == 0) {
      entry_ = kEmptyEntry;  // leading zeros are dropped
    } else if (entry_ == kEmptyEntry) {
      entry_ = std::string(1, digit) + ".";
    } else {
      if (entry_.ends_with('.')) entry_.pop_back();
      entry_ += digit;
      entry_ += '.';
    }
  }
  finishTyping(resultWasShown, shownResult);
}

void CalculatorEngine::enterTypedNumber(std::string text) { recordStep(typedStep(std::move(text))); }

void CalculatorEngine::typeNumber(std::string text) {
  const bool resultWasShown = resultShown_;
  const double shownResult = accumulator_;
  if (newNumber_) startNewNumber();
  entry_ = std::move(text);
  point_ = pointTyped(entry_);
  finishTyping(resultWasShown, shownResult);
}

void CalculatorEngine::finishTyping(bool resultWasShown, double shownResult) {
  showEntry();
  showEntryOnTape(liveLineMark());
  operatorJustPressed_ = false;
  repeatCount_ = 0;
  equalsCount_ = 0;
  if (resultWasShown) lastResult_ = shownResult;
  resultShown_ = false;
}

void CalculatorEngine::startNewNumber() {
  newNumber_ = false;
  valueEntered_ = false;
  point_ = false;
  // After CE the empty entry already holds this number's place on the tape.
  const bool placeTaken = std::exchange(itemPlaceTaken_, false);
  if (!placeTaken) {
    if (pending_ == PendingOp::None) tape_.breakLiveLine();
    tape_.raiseItemCounter();
  }
  if (!addingMachine() && pending_ == PendingOp::None) {
    // A number typed after a result starts a new calculation; on an adding machine the
    // next sign key adds it into the running total instead.
    accumulator_ = 0;
    runningSubtotal_ = 0;
    tape_.restartItemCounter(1);
  }
}

void CalculatorEngine::pointKey() {
  // A number begun with the point counts as an item like one begun with a digit.
  if (newNumber_) {
    entry_ = kEmptyEntry;
    startNewNumber();
  }
  point_ = true;
  if (settings_.precisionCode == 4 && !automaticDecimal_) automaticDecimal_ = true;
  showEntry();
  showEntryOnTape(liveLineMark());
}

void CalculatorEngine::signKey() {
  if (entry_ == kEmptyEntry) return;
  if (entry_.starts_with('-'))
    entry_.erase(0, 1);
  else
    entry_.insert(0, 1, '-');
  if (newNumber_) {
    newNumber_ = false;
    valueEntered_ = false;
    tape_.breakLiveLine();
  }
  showEntry();
  showEntryOnTape(liveLineMark());
}

void CalculatorEngine::backspaceKey() {
  if (newNumber_) return;
  if (entry_.size() <= 2) {
    entry_ = kEmptyEntry;
    point_ = false;
  } else if (entry_.ends_with('.')) {
    entry_.erase(entry_.size() - 2, 1);
  } else {
    entry_.pop_back();
  }
  // "-5." loses its last digit: nothing but the sign would be left.
  if (!hasDigit(entry_)) {
    entry_ = kEmptyEntry;
    point_ = false;
  }
  showEntry();
  showEntryOnTape(liveLineMark());
}

void CalculatorEngine::setEntryText(std::string text, bool newNumber) {
  endRun();
  setEntry(std::move(text), newNumber);
}

void CalculatorEngine::setEntry(std::string text, bool newNumber) {
  entry_ = std::move(text);
  newNumber_ = newNumber;
  valueEntered_ = newNumber;
  point_ = !newNumber && pointTyped(entry_);
  operatorJustPressed_ = false;
  showEntry();
}

void CalculatorEngine::setEntryValue(double value, bool newNumber) { setEntryText(format(value), newNumber); }

void CalculatorEngine::showMessage(std::string_view text) {
  messageShown_ = true;
  lastMessage_ = std::string(text);
  host_->showMessage(text);
}

// --- Clearing -----------------------------------------------------------------------

void CalculatorEngine::clearEntryKey() {
  // The empty entry "0." is shown as an item of its own: it takes the place of the
  // number it clears, or the next place when none was being typed.
  if (newNumber_ && !itemPlaceTaken_) {
    if (!addingMachine() && pending_ == PendingOp::None)
      tape_.restartItemCounter(1);
    else
      tape_.raiseItemCounter();
  }
  itemPlaceTaken_ = true;
  entry_ = kEmptyEntry;
  point_ = false;
  expectNewNumber();
  chainStart_ = true;
  if (isPriceOp(pending_)) pending_ = PendingOp::None;
  repeatCount_ = 0;
  repeatText_.clear();
  signKeyEntry_.clear();
  showEntry();
  showEntryOnTape(liveLineMark());
}

void CalculatorEngine::clearAllKey() {
  accumulator_ = 0;
  operand_ = 0;
  pending_ = PendingOp::None;
  entry_ = kEmptyEntry;
  // Only a number being typed (or CE's empty entry in its place) is taken off the tape;
  // a line a key printed stays.
  if (!newNumber_ || itemPlaceTaken_) tape_.clearLiveLine();
  // The untouched "0." is no number: the next digit starts the first item.
  expectNewNumber();
  itemPlaceTaken_ = false;
  point_ = false;
  tape_.commitLine({.value = "0", .label = texts::kClear, .raw = true}, tapeContext());
  tape_.lineBreak();
  restartItemCounter();
  runningSubtotal_ = 0;
  runningGrandTotal_ = 0;
  chainStart_ = true;
  equalsCount_ = 0;
  repeatCount_ = 0;
  showEntry();
  host_->statusChanged();
}

void CalculatorEngine::deleteKey() {
  switch (++deleteCount_) {
    case 1: return clearEntryKey();
    case 2: return clearAllKey();
    default:
      deleteCount_ = 0;
      return clearTapeKey();
  }
}

void CalculatorEngine::ctrlDeleteKey() {
  clearTapeKey();
  clearAllKey();
  memory_ = 0;
}

void CalculatorEngine::clearTapeKey() {
  tape_.clear();
  restartItemCounter();
  itemPlaceTaken_ = false;
  // A number being typed went with the tape: the next digit starts the first item.
  entry_ = kEmptyEntry;
  point_ = false;
  expectNewNumber();
  runningSubtotal_ = 0;
  runningGrandTotal_ = 0;
  accumulator_ = 0;
  operand_ = 0;
  equalsCount_ = 0;
  showEntry();
  host_->statusChanged();
}

// --- Memory -------------------------------------------------------------------------

void CalculatorEngine::memoryAddKey(double sign) {
  normaliseAutomaticDecimal();
  const double value = readShownNumber(display_);
  if (!std::isfinite(memory_ + sign * value)) return failOperation(texts::kResultNotANumber);
  memory_ += sign * value;
  tape_.breakLiveLine();
  tape_.replaceLiveLine({.value = display_,
                         .label = sign > 0 ? texts::kMemoryPlus : texts::kMemoryMinus,
                         .noRounding = true},
                        tapeContext());
  tape_.breakLiveLine();
  // With no number typed or given there is none to end: the key touches only the memory.
  if (!numberGiven()) return;
  // The key ends the number: the next digit starts a new one.
  if (addingMachine()) {
    accumulator_ = value;
    entry_ = kEmptyEntry;
    expectNewNumber();
    repeatCount_ = 0;
  } else {
    setEntry(entry_, true);
  }
}

void CalculatorEngine::memoryRecallKey() {
  if (newNumber_ && pending_ == PendingOp::None) tape_.breakLiveLine();
  setEntry(format(memory_), true);
  showEntryOnTape(liveLineMark(), texts::kMemoryRecall);
}

std::string CalculatorEngine::memoryIndicator() const { return memory_ == 0 ? std::string() : std::string("M"); }

std::string CalculatorEngine::memoryWindowText() const {
  return memory_ == 0 ? std::string() : formatFixed(memory_, 6) + " M";
}

// --- Shared steps -------------------------------------------------------------------

void CalculatorEngine::normaliseAutomaticDecimal() {
  if (!automaticDecimal_) return;
  automaticDecimal_ = false;
  const auto point = entry_.find('.');
  if (entryValue() == 0 || (point != std::string::npos && point + 1 != entry_.size())) return;
  if (point != std::string::npos) entry_.erase(point);
  entry_ += ".00";
  showEntry();
}

void CalculatorEngine::showEntry() { display_ = groupThousands(removeSeparators(entry_)); }

void CalculatorEngine::showEntryOnTape(PendingOp mark, std::string_view label) {
  tape_.replaceLiveLine({.value = entry_, .mark = mark, .label = label, .noRounding = true}, tapeContext());
}

PendingOp CalculatorEngine::liveLineMark() const {
  // On an adding machine the sign of the number being typed is still to come.
  if (addingMachine() && (pending_ == PendingOp::Add || pending_ == PendingOp::Subtract)) return PendingOp::None;
  return pending_;
}

TapeContext CalculatorEngine::tapeContext() const {
  return {.equalsCount = equalsCount_,
          .pending = pending_,
          .afterPercent = afterPercent_,
          .displayText = display_,
          .sellPriceText = sellPriceText_,
          .costPriceText = costPriceText_,
          .marginCostText = marginCostText_};
}

double CalculatorEngine::entryValue() const { return readShownNumber(entry_); }

std::string CalculatorEngine::format(double value) const { return formatNumber(value, settings_.precisionCode); }

void CalculatorEngine::speak(std::string_view text) {
  if (settings_.readback) host_->speak(text);
}

void CalculatorEngine::expectNewNumber() {
  newNumber_ = true;
  valueEntered_ = false;
}

void CalculatorEngine::restartItemCounter() { tape_.restartItemCounter(addingMachine() ? 0 : 1); }

// The grand total the third equals press would print.
std::string CalculatorEngine::statusLine() const { return statusLineText(settings_, grandTotalRegister_); }

}  // namespace zentivo::core
