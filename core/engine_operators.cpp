// The operator path of the keystroke engine: operator keys, applying an operation,
// equals with its three presses, and the percent key.
#include <cmath>

#include "core/arrangements.h"
#include "core/calculator_texts.h"
#include "core/engine.h"
#include "core/number_format.h"

namespace zentivo::core {

void CalculatorEngine::operatorKey(PendingOp op) {
  if (op != pending_) {
    repeatCount_ = 0;
    signKeyEntry_.clear();
  }
  normaliseAutomaticDecimal();
  equalsCount_ = 0;

  bool repeated = false;
  if (numberGiven()) {
    speak(entry_);
    repeatText_ = entry_;
    if (addingMachine()) signKeyEntry_ = entry_;
    if (addingMachine() && !isTwoOperandOp(op)) {
      // The sign key belongs to the number on display, a percent amount too: it prints
      // that number with its sign and adds it.
      applyOperation(op, std::nullopt, false, false);
      accumulator_ = entryValue();  // rounds the chain to the display precision
    } else if (!afterPercent_) {
      if (isTwoOperandOp(op)) {
        // At the start of a chain the typed number simply becomes the accumulator.
        const PendingOp applied = chainStart_ && pending_ != op ? PendingOp::None : pending_;
        applyOperation(applied, std::nullopt, false, false);
      } else {
        applyOperation(pending_, std::nullopt, false, false);
      }
      accumulator_ = entryValue();
    }
  } else if (op == pending_) {
    repeated = true;
    ++repeatCount_;
    applyOperation(pending_, readShownNumber(repeatText_), false, false);
    speak(repeatText_);
    accumulator_ = entryValue();
  }

  if (repeated && !repeatText_.empty()) {
    tape_.raiseItemCounter();
    tape_.breakLiveLine();
    tape_.replaceLiveLine({.value = repeatText_, .mark = op, .label = texts::kRepeat, .noRounding = true},
                          tapeContext());
  }
  if (addingMachine()) printSignKeyEntry(op);
  tape_.breakLiveLine();

  pending_ = op;
  entry_ = "0.";
  point_ = false;
  expectNewNumber();
  operatorJustPressed_ = true;
  chainStart_ = false;
}

void CalculatorEngine::printSignKeyEntry(PendingOp op) {
  if (signKeyEntry_.empty()) return;
  const bool nonZero = readShownNumber(signKeyEntry_) != 0;
  bool print = false;
  switch (op) {
    case PendingOp::Multiply: print = !chainStart_; break;
    case PendingOp::Divide: print = !chainStart_ && nonZero; break;
    case PendingOp::Add:
    case PendingOp::Subtract: print = nonZero; break;
    default: break;
  }
  if (print)
    tape_.replaceLiveLine({.value = signKeyEntry_, .mark = op, .noRounding = true}, tapeContext());
  signKeyEntry_.clear();
}

bool CalculatorEngine::applyOperation(PendingOp op, std::optional<double> givenOperand, bool print, bool fromEquals) {
  operand_ = givenOperand ? *givenOperand : entryValue();
  if (!compute(op, operand_, fromEquals)) return false;
  if (op != PendingOp::Percent) {
    runningSubtotal_ += accumulator_;
    runningGrandTotal_ += accumulator_;
  }
  entry_ = format(accumulator_);
  showEntry();
  if (print) {
    tape_.commitSeparator();
    tape_.printLabelledLine(texts::kRunningSubTotal, entry_, tapeContext());
    tape_.commitLine({.print = true}, tapeContext());
  }
  expectNewNumber();
  point_ = false;
  pending_ = PendingOp::None;
  host_->statusChanged();
  return true;
}

bool CalculatorEngine::compute(PendingOp op, double operand, bool fromEquals) {
  const double before = accumulator_;
  if (!combine(op, operand, fromEquals)) return false;
  if (std::isfinite(accumulator_)) return true;
  // An infinite or undefined result never reaches the display or the totals.
  accumulator_ = before;
  failOperation(texts::kResultNotANumber);
  return false;
}

bool CalculatorEngine::combine(PendingOp op, double operand, bool fromEquals) {
  // 5 x = shows 5: equals right after the key has no second number to apply.
  if (fromEquals && operatorJustPressed_ && isTwoOperandOp(op)) return true;
  switch (op) {
    case PendingOp::Add: accumulator_ += operand; return true;
    case PendingOp::Subtract: accumulator_ -= operand; return true;
    case PendingOp::Multiply: accumulator_ *= operand; return true;
    case PendingOp::Divide:
      if (operand == 0) return failOperation(texts::kDivideByZero), false;
      accumulator_ /= operand;
      return true;
    case PendingOp::Power: accumulator_ = std::pow(accumulator_, operand); return true;
    case PendingOp::Root: accumulator_ = std::pow(accumulator_, 1 / operand); return true;
    case PendingOp::Modulo:
      if (operand == 0) return failOperation(texts::kDivideByZero), false;
      accumulator_ = std::fmod(accumulator_, operand);
      return true;
    case PendingOp::Permutations:
    case PendingOp::Combinations: {
      const auto result = op == PendingOp::Permutations ? permutations(accumulator_, operand)
                                                        : combinations(accumulator_, operand);
      if (!result) return failOperation(texts::kPermutationParameters), false;
      accumulator_ = *result;
      return true;
    }
    case PendingOp::Percent:
      accumulator_ = operand * accumulator_;
      if (settings_.percentMode != 1) accumulator_ /= 100;
      return true;
    case PendingOp::None:
    case PendingOp::SellPrice:
    case PendingOp::CostPrice:
    case PendingOp::MarginCost:
    case PendingOp::Tax:
      // Nothing to combine: the accumulator takes the number.
      accumulator_ = operand;
      return true;
  }
  return true;
}

void CalculatorEngine::failOperation(std::string_view message) {
  showMessage(message);
  tape_.lowerItemCounter();
  expectNewNumber();
  pending_ = PendingOp::None;
  tape_.clearLiveLine();
  entry_ = format(accumulator_);
  showEntry();
}

void CalculatorEngine::equalsKey() {
  if (addingMachine() && !operatorJustPressed_ &&
      (pending_ == PendingOp::Add || pending_ == PendingOp::Subtract)) {
    switch (host_->showAddingMachineReminder(texts::kAddingMachineReminder)) {
      case ReminderAnswer::Continue: break;
      case ReminderAnswer::ShowModeInfo: host_->showModeInfo(); break;
      case ReminderAnswer::BackToCalculator:
        settings_.emulation = EmulationMode::Calculator;
        host_->statusChanged();
        break;
    }
    return;
  }
  normaliseAutomaticDecimal();
  if (afterPercent_ || percentLineOpen_) tape_.lineBreak();
  percentLineOpen_ = false;

  switch (equalsCount_) {
    case 0:
      firstEquals();
      break;
    case 1:
      totalEquals(texts::kTotal, totalRegister_);
      runningSubtotal_ = 0;
      totalRegister_ = 0;
      break;
    default:
      runningGrandTotal_ = grandTotalRegister_;
      totalEquals(texts::kGrandTotal, runningGrandTotal_);
      runningGrandTotal_ = 0;
      grandTotalRegister_ = 0;
      equalsCount_ = -1;  // the next press acts as a first press
      break;
  }
  resultShown_ = true;
  pending_ = PendingOp::None;
  repeatCount_ = 0;
  chainStart_ = true;
  operatorJustPressed_ = false;
  ++equalsCount_;
  host_->statusChanged();
}

void CalculatorEngine::firstEquals() {
  if (repeatCount_ < 2) {
    if (!applyOperation(pending_, std::nullopt, true, true)) return;
  } else {
    // The repeats already computed the result: print it without applying again.
    tape_.removeTrailingLineBreak();
    tape_.printLabelledLine(texts::kRunningSubTotal, display_, tapeContext());
    tape_.lineBreak();
  }
  // The repeated chain's result counts in the totals like any other.
  lastAnswer_ = accumulator_;
  totalRegister_ += accumulator_;
  grandTotalRegister_ += accumulator_;
  speak(display_);
}

void CalculatorEngine::totalEquals(std::string_view label, double value) {
  tape_.replaceLiveLine({.value = format(value), .label = label}, tapeContext());
  tape_.lineBreak();
  entry_ = "0.";
  display_ = "0.";
  accumulator_ = 0;
  operand_ = 0;
  restartItemCounter();
}

void CalculatorEngine::percentKey() {
  const PendingOp remembered = pending_;
  normaliseAutomaticDecimal();
  const int mode = settings_.percentMode;
  const bool numberTyped = numberGiven();
  switch (mode) {
    case 1:
      entry_ = format(entryValue() * 0.01);
      showEntry();
      break;
    case 3:
      if (!(numberTyped && pending_ == PendingOp::None && accumulator_ != 0)) {
        accumulator_ = lastResult_;
        if (accumulator_ == 0) return;
      }
      break;
    case 4:
      break;
    default:  // 0 and 2: only after x * y
      if (!(numberTyped && pending_ == PendingOp::Multiply && accumulator_ != 0)) return;
      break;
  }

  const double base = accumulator_;
  if (mode == 1) {
    // The converted entry keeps the mark of the operation it belongs to.
    showEntryOnTape(remembered);
  } else {
    pending_ = PendingOp::Percent;
    showEntryOnTape(PendingOp::Percent);
    // The percent line is complete: with its operation pending again (mode 4) the next
    // key must not write over it.
    percentLineOpen_ = mode == 4;
    if (!addingMachine() || mode == 0) tape_.lowerItemCounter();
  }
  if (!applyOperation(mode == 1 ? remembered : PendingOp::Percent, std::nullopt, false, false)) return;
  afterPercent_ = true;
  if (mode == 0 || mode == 3) {
    // The percent line ends here; the result follows on its own line.
    tape_.commitLine({.value = entry_}, tapeContext());
    tape_.lineBreak();
    resultShown_ = true;
    speak(display_);
  }
  repeatCount_ = 0;
  repeatText_.clear();
  signKeyEntry_.clear();
  if (mode == 4) {
    // x + y% of x: x (the accumulator before the percent) comes back with its operation,
    // and the percent value on display is the number the next sign or equals key takes.
    accumulator_ = base;
    pending_ = remembered;
    valueEntered_ = true;
  }
}

}  // namespace zentivo::core
