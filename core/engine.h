#pragma once
// The keystroke engine of the adding-machine calculator: one named key at a time updates
// the registers, the display text and the paper tape. Runs without a window; message
// boxes, the reminder dialog, the spreadsheet grid and voice readback go through the host.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <cstdint>

#include "core/engine_host.h"
#include "core/engine_registers.h"
#include "core/engine_settings.h"
#include "core/key.h"
#include "core/key_run.h"
#include "core/pending_operation.h"
#include "core/tape.h"
#include "core/tax_table.h"

namespace zentivo::core {

// A run as a tape file keeps it beside its text: the settings, the registers at its first
// key (the tape then holds only its live line) and its keys.
struct SavedRun {
  EngineSettings settings;
  EngineRegisters start;
  std::vector<RunStep> steps;
};

// The run the engine keeps, with its start and its edits.
struct KeyRunState {
  bool open = false;
  EngineRegisters start;
  std::vector<RunStep> steps;
  std::vector<NumberSpan> numbers;
  std::uint64_t revisionAfterLastStep = 0;
  std::vector<StepsChange> undo;
  std::vector<StepsChange> redo;
};

class CalculatorEngine : private EngineRegisters {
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

  // The run: the keys since the last step the engine cannot replay (a key another part
  // took, a value or a tape line given from outside, a change of settings). Clearing the
  // tape starts a new one.
  const std::vector<RunStep>& runSteps() const { return run_.steps; }
  // The run's entered numbers, in order; the run's edits count them from 1.
  const std::vector<NumberSpan>& enteredNumbers() const { return run_.numbers; }
  // The entered number (from 1) that the tape line shows, or none when the line cannot be
  // recalculated (written before the run began, or by no number the user typed).
  std::optional<std::size_t> enteredNumberOnLine(std::size_t line) const;
  // The first tape line of the run; lines above it cannot be recalculated.
  std::optional<std::size_t> runFirstLine() const;
  // Replays the run with the edit. Refused, with the engine's message and nothing
  // changed, when a step that went through before would now fail.
  std::optional<std::string> editRun(const RunEdit& edit);
  bool canUndoEdit() const { return !run_.undo.empty(); }
  bool canRedoEdit() const { return !run_.redo.empty(); }
  // Take back the last edit, or make it again; the message when the replay is refused.
  std::optional<std::string> undoEdit();
  std::optional<std::string> redoEdit();
  // The redo list after an undo the caller took back (an edit it could not show).
  void forgetRedo() { run_.redo.clear(); }
  // The run as a file keeps it; none when there is no run to keep.
  std::optional<SavedRun> savedRun() const;
  // Makes a saved run this engine's own: its settings, its start and its keys replayed.
  // The message when a key fails that did not fail when it was saved.
  std::optional<std::string> restoreRun(const SavedRun& saved);

 private:
  void dispatch(Key key);
  // The work of one key once no other part has taken it.
  void applyKey(Key key);
  void typeNumber(std::string text);
  void runStep(const RunStep& step);
  // Runs a step and keeps it in the run.
  void recordStep(RunStep step);
  // Keeps a step already run: the run's list and its entered numbers.
  void noteStep(RunStep step);
  void startRun();
  void endRun();
  // Replays the run's start with `steps`. With refuseNewFailures, a step that did not
  // fail before and fails now stops it: the message, and nothing changed.
  std::optional<std::string> replay(std::vector<RunStep> steps, bool refuseNewFailures);
  void markCorrectedLines();
  void showMessage(std::string_view text);
  void setEntry(std::string text, bool newNumber);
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

  EngineHost* host_;  // another host only while a run is replayed
  EngineSettings settings_;
  TaxTableSource taxTable_;
  KeyInterceptor interceptor_;
  KeyRunState run_;
  bool messageShown_ = false;  // the step being run showed one of the engine's messages
  std::string lastMessage_;
};

}  // namespace zentivo::core
