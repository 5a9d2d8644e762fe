#pragma once
// The keystroke engine of the adding-machine calculator: one named key at a time updates
// the registers, the display text and the paper tape. Runs without a window; message
// boxes, the reminder dialog, the spreadsheet grid and voice readback go through the host.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/engine_host.h"
#include "core/engine_settings.h"
#include "core/key.h"
#include "core/pending_operation.h"
#include "core/tape.h"
#include "core/tax_table.h"

namespace zentivo::core {

class CalculatorEngine {
 public:
  // Takes a key before the engine does (formula capture, typed expressions); true when
  // it handled the key.
  using KeyInterceptor = std::function<bool(Key)>;

  explicit CalculatorEngine(EngineHost& host, EngineSettings settings = {},
                            TaxTableSource taxTable = readSuiteTaxTable);

  void press(Key key);
  // The operator path for any two-operand code (the scientific keys use 13 to 18).
  void pressOperator(PendingOp op);

  void setSettings(const EngineSettings& settings);
  const EngineSettings& settings() const { return settings_; }
  void setKeyInterceptor(KeyInterceptor interceptor) { interceptor_ = std::move(interceptor); }
  void setTaxTableSource(TaxTableSource source) { taxTable_ = std::move(source); }

  // What the window shows.
  const std::string& display() const { return display_; }
  const std::string& entry() const { return entry_; }
  std::string memoryIndicator() const;   // "M" while the memory holds a value
  std::string memoryWindowText() const;  // "%f M", empty while the memory is 0
  std::string statusLine() const;
  std::string copyDisplay() const { return display_; }
  const Tape& tape() const { return tape_; }
  Tape& tape() { return tape_; }
  TapeContext tapeContext() const;

  // Registers, for the layers built on the engine.
  double accumulator() const { return accumulator_; }
  double operand() const { return operand_; }
  PendingOp pending() const { return pending_; }
  double memory() const { return memory_; }
  double lastAnswer() const { return lastAnswer_; }
  double lastResult() const { return lastResult_; }
  double runningSubtotal() const { return runningSubtotal_; }
  double runningGrandTotal() const { return runningGrandTotal_; }
  double totalRegister() const { return totalRegister_; }
  double grandTotalRegister() const { return grandTotalRegister_; }
  int equalsCount() const { return equalsCount_; }
  int repeatCount() const { return repeatCount_; }
  bool expectsNewNumber() const { return newNumber_; }
  bool resultShown() const { return resultShown_; }

  // Makes text the current entry and display. With newNumber it is a value given by a
  // key (a function result, memory recall): the next operator takes it as the number,
  // the next digit starts a new one. Without, it is a number being typed.
  void setEntryText(std::string text, bool newNumber);
  // The same for a value, through the formatter at the current precision.
  void setEntryValue(double value, bool newNumber);
  // A whole number entered at once (pasted), as if its digits had been typed: text is
  // an entry text such as "12." or "-0.5".
  void enterTypedNumber(std::string text);

 private:
  void dispatch(Key key);
  void endPercentLine();

  // Number entry.
  void digitKey(char digit);
  void finishTyping(bool resultWasShown, double shownResult);
  void pointKey();
  void signKey();
  void startNewNumber();
  void backspaceKey();

  // Operators and results.
  void operatorKey(PendingOp op);
  bool applyOperation(PendingOp op, std::optional<double> givenOperand, bool print, bool fromEquals);
  // compute refuses a result that is not a finite number; combine does the arithmetic.
  bool compute(PendingOp op, double operand, bool fromEquals);
  bool combine(PendingOp op, double operand, bool fromEquals);
  void failOperation(std::string_view message);
  void printSignKeyEntry(PendingOp op);
  void equalsKey();
  void firstEquals();
  void totalEquals(std::string_view label, double value);
  void percentKey();

  // Clearing and memory.
  void clearEntryKey();
  void clearAllKey();
  void deleteKey();
  void ctrlDeleteKey();
  void clearTapeKey();
  void memoryAddKey(double sign);
  void memoryRecallKey();

  // Tax and margin keys.
  void taxKey();
  void savePriceKey(PendingOp op);
  void marginResultKey(PendingOp required);
  void finishMarginKey();

  void normaliseAutomaticDecimal();
  void showEntry();
  void showEntryOnTape(PendingOp mark, std::string_view label = {});
  PendingOp liveLineMark() const;
  double entryValue() const;
  std::string format(double value) const;
  void expectNewNumber();
  // A number for the next operator: typed, or given by setEntryText.
  bool numberGiven() const { return !newNumber_ || valueEntered_; }
  bool addingMachine() const { return settings_.emulation == EmulationMode::AddingMachine; }
  void speak(std::string_view text);
  // At 1, or at 0 on an adding machine, whose counter counts the numbers entered.
  void restartItemCounter();

  EngineHost& host_;
  EngineSettings settings_;
  TaxTableSource taxTable_;
  KeyInterceptor interceptor_;
  Tape tape_;

  std::string entry_ = "0.";
  std::string display_ = "0.";
  bool newNumber_ = true;
  bool valueEntered_ = false;  // the entry is a value given by a key, not typed
  bool point_ = false;
  double accumulator_ = 0;
  double operand_ = 0;
  PendingOp pending_ = PendingOp::None;
  bool chainStart_ = true;
  bool operatorJustPressed_ = false;
  bool afterPercent_ = false;
  bool resultShown_ = false;
  int repeatCount_ = 0;
  int equalsCount_ = 0;
  std::string repeatText_;
  std::string signKeyEntry_;  // adding machine: the number its sign key prints
  double runningSubtotal_ = 0;
  double runningGrandTotal_ = 0;
  double totalRegister_ = 0;
  double grandTotalRegister_ = 0;
  double memory_ = 0;
  double lastAnswer_ = 0;
  double lastResult_ = 0;
  bool automaticDecimal_ = false;
  int deleteCount_ = 0;
  bool itemPlaceTaken_ = false;
  bool percentLineOpen_ = false;  // the live line is a finished percent line (mode 4)  // CE showed the empty entry under the next item number
  std::string sellPriceText_;
  std::string costPriceText_;
  std::string marginCostText_;
};

}  // namespace zentivo::core
