/*
 * Plans edits of a recorded key run as splices of its step list. Each entered number is a span of
 * steps [first, end). planEdit turns a change, mark change, delete or insert of the nth number
 * into a StepsChange of position, removed steps and inserted steps. applied splices it in, and
 * reversed swaps its halves for undo. stepsTyping turns a figure into the keys the keypad would
 * press, and trailingFigure reads a figure back from a tape line.
 */
#include "core/key_run.h"

#include <algorithm>

namespace zentivo::core {
namespace {

// Counts the sign, the digits and the point together, as the length check in stepsTyping does.
constexpr std::size_t kMaxEntryLength = 16;

bool isOperatorKey(Key key) { return key == Key::ADD || key == Key::SUB || key == Key::MUL || key == Key::DIV; }
// Only + and - are the adding machine's sign keys; isOperatorKey adds * and /.
bool isSignKey(Key key) { return key == Key::ADD || key == Key::SUB; }

// A typed step is never an operator step, whatever its key field holds.
bool isOperatorStep(const RunStep& step) { return step.typed.empty() && isOperatorKey(step.key); }

std::string noSuchNumber(std::size_t number, std::size_t count) {
  return "There is no entered number " + std::to_string(number) + " in this run (it has " + std::to_string(count) + ").";
}

// A number corrected before keeps its first correction's value and mark, so later edits still show
// the figure it had before any edit; otherwise the current value is used, with the mark's symbol
// or an empty mark.
Correction firstCorrection(const std::vector<RunStep>& steps, const NumberSpan& number, std::optional<std::size_t> mark) {
  if (const auto& kept = steps[number.first].correction) return *kept;
  return {.value = number.value, .mark = mark ? std::string(markSymbol(steps[*mark].key)) : std::string(), .inserted = false};
}

}  // namespace

// A typed step counts whatever its key; POSNEG and BACK continue a number but, unlike digits and
// the point, cannot start one.
bool isNumberStep(const RunStep& step) {
  if (!step.typed.empty()) return true;
  return isDigitKey(step.key) || step.key == Key::DECIMAL || step.key == Key::POSNEG || step.key == Key::BACK;
}

bool startsNumber(const RunStep& step) { return !step.typed.empty() || isDigitKey(step.key) || step.key == Key::DECIMAL; }

std::variant<std::vector<RunStep>, std::string> stepsTyping(std::string_view value) {
  const std::string bad = "\"" + std::string(value) + "\" is not a figure the keypad can type.";
  // The minus is stripped and pressed as POSNEG after the digits, the way the keypad makes a
  // negative entry.
  const bool negative = value.starts_with('-');
  if (negative) value.remove_prefix(1);
  std::vector<RunStep> steps;
  bool point = false;
  bool digit = false;
  for (const char c : value) {
    if (c == '.') {
      if (point) return bad;
      point = true;
      steps.push_back(keyStep(Key::DECIMAL));
    } else if (c >= '0' && c <= '9') {
      digit = true;
      steps.push_back(keyStep(digitKey(c - '0')));
    } else {
      return bad;
    }
  }
  // A figure with no digit, such as "." alone, is refused.
  if (!digit) return bad;
  // The entry holds the sign, the digits and the point: 16 characters at most.
  if (value.size() + (point ? 0 : 1) + (negative ? 1 : 0) > kMaxEntryLength)
    return "\"" + std::string(value) + "\" is longer than the 16 characters an entry holds.";
  // Example: "-12.5" gives 1, 2, DECIMAL, 5, POSNEG, and its length is 4 plus 1 for the sign, 5. A
  // pointless figure counts one more for the point the entry shows.
  if (negative) steps.push_back(keyStep(Key::POSNEG));
  return steps;
}

// On an adding machine the sign key comes after the number, so the mark is the step just past its
// span; otherwise the operator comes before, so it is the step just before the first.
std::optional<std::size_t> markStep(const std::vector<RunStep>& steps, const NumberSpan& number, bool addingMachine) {
  if (addingMachine) {
    if (number.end < steps.size() && steps[number.end].typed.empty() && isSignKey(steps[number.end].key)) return number.end;
    return std::nullopt;
  }
  if (number.first > 0 && isOperatorStep(steps[number.first - 1])) return number.first - 1;
  return std::nullopt;
}

std::string_view markSymbol(Key key) {
  switch (key) {
    case Key::ADD: return "+";
    case Key::SUB: return "-";
    case Key::MUL: return "*";
    case Key::DIV: return "/";
    default: return {};
  }
}

std::optional<Key> operatorKeyOf(PendingOp op) {
  switch (op) {
    case PendingOp::Add: return Key::ADD;
    case PendingOp::Subtract: return Key::SUB;
    case PendingOp::Multiply: return Key::MUL;
    case PendingOp::Divide: return Key::DIV;
    default: return std::nullopt;
  }
}

std::variant<StepsChange, std::string> planEdit(const std::vector<RunStep>& steps, const std::vector<NumberSpan>& numbers,
                                                const RunEdit& edit, bool addingMachine) {
  // Numbers are counted from 1; 0 or a number above the count gets the no-such-number message.
  if (edit.number < 1 || edit.number > numbers.size()) return noSuchNumber(edit.number, numbers.size());
  const NumberSpan& number = numbers[edit.number - 1];
  const auto mark = markStep(steps, number, addingMachine);
  const auto copy = [&](std::size_t from, std::size_t to) {
    return std::vector<RunStep>(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.begin() + static_cast<std::ptrdiff_t>(to));
  };

  switch (edit.kind) {
    case RunEditKind::Change: {
      auto typed = stepsTyping(edit.value);
      if (auto* error = std::get_if<std::string>(&typed)) return *error;
      auto inserted = std::get<std::vector<RunStep>>(std::move(typed));
      inserted.front().correction = firstCorrection(steps, number, mark);
      // Only the span's own steps are replaced; the mark step outside it stays as it was.
      return StepsChange{number.first, copy(number.first, number.end), std::move(inserted)};
    }
    case RunEditKind::Mark: {
      const auto key = operatorKeyOf(edit.mark);
      if (!key || (addingMachine && !isSignKey(*key))) return std::string("The mark must be one of + - * /") + (addingMachine ? " (+ or - on an adding machine)." : ".");
      if (!mark) return "Entered number " + std::to_string(edit.number) + " has no operation mark to change.";
      // The splice covers the number and its mark on whichever side the mark lies. Example: steps
      // ADD, 5 with the mark at 3 and the number at 4 to 5 give from 3 and to 5, so inserted[1]
      // takes the correction and inserted[0] the new key.
      const std::size_t from = std::min(*mark, number.first);
      const std::size_t to = std::max(*mark + 1, number.end);
      std::vector<RunStep> inserted = copy(from, to);
      inserted[number.first - from].correction = firstCorrection(steps, number, mark);
      inserted[*mark - from].key = *key;
      return StepsChange{from, copy(from, to), std::move(inserted)};
    }
    case RunEditKind::Delete: {
      // The number goes with its operator, so the chain around it stays whole: the one
      // before it, or for the first number of a chain the one after it.
      std::size_t from = number.first;
      std::size_t to = number.end;
      if (mark) {
        from = std::min(from, *mark);
        to = std::max(to, *mark + 1);
      } else if (!addingMachine && number.end < steps.size() && isOperatorStep(steps[number.end])) {
        to = number.end + 1;
      }
      return StepsChange{from, copy(from, to), {}};
    }
    case RunEditKind::Insert: {
      auto typed = stepsTyping(edit.value);
      if (auto* error = std::get_if<std::string>(&typed)) return *error;
      auto inserted = std::get<std::vector<RunStep>>(std::move(typed));
      // An inserted number has no earlier figure to show, only the inserted flag.
      inserted.front().correction = Correction{.value = {}, .mark = {}, .inserted = true};
      // The new number takes the operation the number after it had; that one keeps it.
      const Key op = mark && !addingMachine ? steps[*mark].key : Key::ADD;
      inserted.push_back(keyStep(op));
      // Nothing is removed and the keys go in at the number's first step, after its operator: 2 *
      // 5 with 3 inserted before 5 becomes 2 * 3 * 5.
      return StepsChange{number.first, {}, std::move(inserted)};
    }
  }
  // Reached only when edit.kind matches none of the four cases.
  return std::string("Unknown edit.");
}

std::vector<RunStep> applied(const std::vector<RunStep>& steps, const StepsChange& change) {
  std::vector<RunStep> result;
  result.reserve(steps.size() + change.inserted.size());
  // Both ends are clamped to the step count, so a change past the end appends instead of reading
  // out of range.
  const auto position = static_cast<std::ptrdiff_t>(std::min(change.position, steps.size()));
  const auto removedEnd = static_cast<std::ptrdiff_t>(std::min(change.position + change.removed.size(), steps.size()));
  result.insert(result.end(), steps.begin(), steps.begin() + position);
  result.insert(result.end(), change.inserted.begin(), change.inserted.end());
  result.insert(result.end(), steps.begin() + removedEnd, steps.end());
  return result;
}

// The same position with removed and inserted swapped, applied to the result, gives back the steps
// from before the change.
StepsChange reversed(const StepsChange& change) { return {change.position, change.inserted, change.removed}; }

// Strips, in this order, a CR, the correction mark and a percent sign, then returns what follows
// the last space: "   12.5%" gives "12.5".
std::string_view trailingFigure(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.ends_with(kCorrectionMark)) line.remove_suffix(kCorrectionMark.size());
  if (line.ends_with('%')) line.remove_suffix(1);
  const auto blank = line.rfind(' ');
  return blank == std::string_view::npos ? line : line.substr(blank + 1);
}

}  // namespace zentivo::core
