#pragma once
// A run of the keystroke engine: the keys pressed since the last step it cannot replay.
// The tape is a function of this list, so a corrected figure is a change to the list
// that the engine replays. Here: the list's entries, its entered numbers, and the edits.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/key.h"
#include "core/pending_operation.h"

namespace zentivo::core {

// What an entered number was before its first correction.
struct Correction {
  std::string value;  // the entry as it was typed ("10."); empty for an inserted number
  std::string mark;   // the operation mark it had ("+"), empty when none
  bool inserted = false;
};

struct RunStep {
  Key key = Key::Digit0;
  std::string typed;    // a whole number entered at once (pasted) instead of the key
  bool failed = false;  // the step ended in one of the engine's messages
  std::optional<Correction> correction;  // kept on the first step of a corrected number
};

inline RunStep keyStep(Key key) { return {key, {}, false, std::nullopt}; }
inline RunStep typedStep(std::string entryText) { return {Key::Digit0, std::move(entryText), false, std::nullopt}; }

// The steps of one entered number: [first, end) of the run's steps.
struct NumberSpan {
  std::size_t first = 0;
  std::size_t end = 0;
  std::string value;          // the entry after its last step ("12.5", "-3.")
  std::size_t line = 0;       // the tape line it was typed on
  std::string shown;          // the figure that line showed for it
};

enum class RunEditKind { Change, Mark, Delete, Insert };

struct RunEdit {
  RunEditKind kind = RunEditKind::Change;
  std::size_t number = 1;         // the entered number, counted from 1
  std::string value;              // Change and Insert: the figure, "12.50" or "-3"
  PendingOp mark = PendingOp::Add;  // Mark: add, subtract, multiply or divide
};

// Steps [position, position + removed.size()) replaced by `inserted`: an edit, and, the
// other way round, its undo.
struct StepsChange {
  std::size_t position = 0;
  std::vector<RunStep> removed;
  std::vector<RunStep> inserted;
};

bool isNumberStep(const RunStep& step);
// A step that begins a number (a digit, the point, a pasted number); the sign and
// backspace keys only go on with one.
bool startsNumber(const RunStep& step);
// The keys that type `value` (digits, point, then the sign key for a negative figure),
// or why the keypad cannot type it.
std::variant<std::vector<RunStep>, std::string> stepsTyping(std::string_view value);
// The step whose key is the number's operation mark: on an adding machine the sign key
// after it, else the operator key before it.
std::optional<std::size_t> markStep(const std::vector<RunStep>& steps, const NumberSpan& number, bool addingMachine);
std::string_view markSymbol(Key key);
std::optional<Key> operatorKeyOf(PendingOp op);
// The change of the steps an edit makes, or why it cannot be made.
std::variant<StepsChange, std::string> planEdit(const std::vector<RunStep>& steps, const std::vector<NumberSpan>& numbers,
                                                const RunEdit& edit, bool addingMachine);
std::vector<RunStep> applied(const std::vector<RunStep>& steps, const StepsChange& change);
StepsChange reversed(const StepsChange& change);

// The figure at the end of a tape line, without the percent sign and the correction mark.
std::string_view trailingFigure(std::string_view line);

// The mark a corrected line carries at its end.
inline constexpr std::string_view kCorrectionMark = " \u2039";

}  // namespace zentivo::core
