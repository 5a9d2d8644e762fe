// The engine's run: every key it applies is kept with the state the run began in, so an
// edit of the key list is replayed into the tape, the display and the registers.
#include <algorithm>
#include <utility>

#include "core/engine.h"

namespace zentivo::core {
namespace {

// Stands in for the window while a run is replayed: nothing is shown or spoken twice,
// and the adding-machine reminder is answered as it was (the answer that changes the
// mode ends the run, so it never comes back here).
class ReplayHost : public EngineHost {};

}  // namespace

void CalculatorEngine::runStep(const RunStep& step) {
  if (!step.typed.empty())
    typeNumber(step.typed);
  else
    applyKey(step.key);
}

void CalculatorEngine::recordStep(RunStep step) {
  // A line written from outside since the last key (a dialog, a scientific key) is not
  // in the list: the run ends before it.
  if (run_.open && tape_.revision() != run_.revisionAfterLastStep) endRun();
  if (!run_.open) startRun();
  const EmulationMode mode = settings_.emulation;
  messageShown_ = false;
  runStep(step);
  step.failed = messageShown_;
  noteStep(std::move(step));
  run_.revisionAfterLastStep = tape_.revision();
  // The reminder's answer switched the mode; a cleared tape has nothing left to correct.
  if (settings_.emulation != mode || tape_.text().empty()) endRun();
}

void CalculatorEngine::noteStep(RunStep step) {
  const bool continues = !run_.numbers.empty() && run_.numbers.back().end == run_.steps.size();
  const bool numberStep = isNumberStep(step) && (continues || startsNumber(step));
  const Key key = step.key;
  const bool typed = !step.typed.empty();
  run_.steps.push_back(std::move(step));
  const std::size_t live = tape_.lineCount() - 1;
  if (numberStep) {
    if (!continues) {
      NumberSpan started;
      started.first = run_.steps.size() - 1;
      run_.numbers.push_back(std::move(started));
    }
    NumberSpan& number = run_.numbers.back();
    number.end = run_.steps.size();
    number.value = entry_;
    number.line = live;
    number.shown = std::string(trailingFigure(tape_.liveLine()));
  } else if (continues && !typed && key == Key::PERC && run_.numbers.back().line == live) {
    // Percent mode 1 shows the figure converted on the number's own line.
    run_.numbers.back().shown = std::string(trailingFigure(tape_.liveLine()));
  }
}

void CalculatorEngine::startRun() {
  run_ = KeyRunState{};
  run_.open = true;
  run_.start = static_cast<const EngineRegisters&>(*this);
}

void CalculatorEngine::endRun() {
  if (!run_.open) return;
  run_ = KeyRunState{};
}

std::optional<std::size_t> CalculatorEngine::runFirstLine() const {
  if (!run_.open || tape_.revision() != run_.revisionAfterLastStep) return std::nullopt;
  return run_.start.tape_.lineCount() - 1;
}

std::optional<std::size_t> CalculatorEngine::enteredNumberOnLine(std::size_t line) const {
  if (!runFirstLine()) return std::nullopt;
  // The last number typed on a line owns it; the line must still show its figure (CE,
  // C or a failed step may have written over it).
  for (std::size_t i = run_.numbers.size(); i-- > 0;) {
    const NumberSpan& number = run_.numbers[i];
    if (number.line != line) continue;
    if (trailingFigure(tape_.line(line)) != number.shown) return std::nullopt;
    return i + 1;
  }
  return std::nullopt;
}

std::optional<std::string> CalculatorEngine::replay(std::vector<RunStep> steps, bool refuseNewFailures) {
  EngineRegisters& registers = *this;
  const EngineRegisters before = registers;
  std::vector<RunStep> keptSteps = std::exchange(run_.steps, {});
  std::vector<NumberSpan> keptNumbers = std::exchange(run_.numbers, {});
  EngineHost* const host = host_;
  ReplayHost quiet;
  host_ = &quiet;
  registers = run_.start;
  run_.steps.reserve(steps.size());
  for (RunStep& step : steps) {
    messageShown_ = false;
    runStep(step);
    if (refuseNewFailures && messageShown_ && !step.failed) {
      // A step that went through before fails with the edit: nothing changes.
      host_ = host;
      registers = before;
      run_.steps = std::move(keptSteps);
      run_.numbers = std::move(keptNumbers);
      return lastMessage_;
    }
    step.failed = messageShown_;
    noteStep(std::move(step));
  }
  host_ = host;
  run_.revisionAfterLastStep = tape_.revision();
  markCorrectedLines();
  run_.revisionAfterLastStep = tape_.revision();
  host_->statusChanged();
  return std::nullopt;
}

void CalculatorEngine::markCorrectedLines() {
  std::vector<std::size_t> lines;
  for (std::size_t i = 0; i < run_.numbers.size(); ++i) {
    if (!run_.steps[run_.numbers[i].first].correction) continue;
    if (enteredNumberOnLine(run_.numbers[i].line) == i + 1) lines.push_back(run_.numbers[i].line);
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  tape_.appendToLines(lines, kCorrectionMark);
}

std::optional<std::string> CalculatorEngine::editRun(const RunEdit& edit) {
  if (!runFirstLine()) return std::string("Nothing on the tape can be recalculated since the last step that cannot be replayed.");
  auto planned = planEdit(run_.steps, run_.numbers, edit, addingMachine());
  if (auto* error = std::get_if<std::string>(&planned)) return *error;
  const StepsChange& change = std::get<StepsChange>(planned);
  if (auto refused = replay(applied(run_.steps, change), true)) return refused;
  run_.undo.push_back(reversed(change));
  run_.redo.clear();
  return std::nullopt;
}

std::optional<std::string> CalculatorEngine::undoEdit() {
  if (run_.undo.empty() || !runFirstLine()) return std::string("There is no edit to undo.");
  const StepsChange change = run_.undo.back();
  // Back to what the keys gave before: their own messages are no reason to refuse.
  if (auto refused = replay(applied(run_.steps, change), false)) return refused;
  run_.undo.pop_back();
  run_.redo.push_back(reversed(change));
  return std::nullopt;
}

std::optional<std::string> CalculatorEngine::redoEdit() {
  if (run_.redo.empty() || !runFirstLine()) return std::string("There is no edit to redo.");
  const StepsChange change = run_.redo.back();
  if (auto refused = replay(applied(run_.steps, change), false)) return refused;
  run_.redo.pop_back();
  run_.undo.push_back(reversed(change));
  return std::nullopt;
}

std::optional<SavedRun> CalculatorEngine::savedRun() const {
  if (!runFirstLine() || run_.steps.empty()) return std::nullopt;
  SavedRun saved{settings_, run_.start, run_.steps};
  // The lines above the run are text the file already holds; only the live line is the run's.
  saved.start.tape_.setText(std::string(run_.start.tape_.liveLine()));
  return saved;
}

std::optional<std::string> CalculatorEngine::restoreRun(const SavedRun& saved) {
  settings_ = saved.settings;
  run_ = KeyRunState{};
  run_.open = true;
  run_.start = saved.start;
  // The tape writes by the run's own options, which the file keeps with the settings.
  run_.start.tape_.setOptions({.precisionCode = settings_.precisionCode,
                               .percentMode = settings_.percentMode,
                               .numbering = settings_.numbering,
                               .average = settings_.average});
  run_.steps = saved.steps;
  static_cast<EngineRegisters&>(*this) = run_.start;
  run_.revisionAfterLastStep = tape_.revision();
  return replay(saved.steps, true);
}

}  // namespace zentivo::core
