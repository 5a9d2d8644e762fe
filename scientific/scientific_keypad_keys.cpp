// The scientific keys themselves: functions, two-operand keys, values, registers, F-E,
// fractions, random numbers, constants and the angle mode.
#include "scientific/scientific_keypad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/calculator_texts.h"
#include "core/number_format.h"
#include "parser/result_text.h"
#include "scientific/constants.h"
#include "scientific/fraction.h"
#include "scientific/number_text.h"
#include "scientific/unary_functions.h"

namespace zentivo::scientific {
namespace {

using core::PendingOp;

// The two-operand keys: pending operations of the engine, or texts in a typed expression.
struct TwoOperandKey {
  // The key this row serves. findTwoOperandKey matches on it, so each key should appear in only
  // one row.
  ScientificKey key;
  PendingOp op;
  // Given to proceeds, so formula capture records this text (the capture test expects "nap(x,y)"
  // for NPR) instead of the key working.
  std::string_view captureText;
  // Appended to a typed expression. Permutations and Combinations pass an empty text here.
  std::string_view typingText;
  bool opensLevel;  // the typing text ends with "(" that the user's ")" closes
};

// Root is the only row that opens a level. In a typed expression, "8", this key, "3" and ")" give
// "8^(1/3)", because openLevel pairs "^(1/" with the ")" that closes it.
constexpr std::array kTwoOperandKeys = {
    TwoOperandKey{ScientificKey::Power, PendingOp::Power, "x^y", "^ ", false},
    TwoOperandKey{ScientificKey::Modulo, PendingOp::Modulo, "%", "%", false},
    TwoOperandKey{ScientificKey::Permutations, PendingOp::Permutations, "nap(x,y)", "", false},
    TwoOperandKey{ScientificKey::Combinations, PendingOp::Combinations, "ncp(x,y)", "", false},
    TwoOperandKey{ScientificKey::Root, PendingOp::Root, "x^(1/y)", "^(1/", true},
};

// Linear search over five rows. A key with no row gives nullptr, and twoOperandKey then does
// nothing.
const TwoOperandKey* findTwoOperandKey(ScientificKey key) {
  const auto found = std::find_if(kTwoOperandKeys.begin(), kTwoOperandKeys.end(),
                                  [key](const TwoOperandKey& k) { return k.key == key; });
  return found == kTwoOperandKeys.end() ? nullptr : &*found;
}

// The n! key's n: the display read as a whole number ("5.7" gives 5), within int range.
int factorialArgument(std::string_view display) {
  // Separators are removed before the whole-number read. The clamp keeps a value beyond int, such
  // as 1e20, from wrapping; it becomes INT_MAX instead.
  const std::int64_t n = readWholeNumber(core::removeSeparators(display));
  return static_cast<int>(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// For n of 1 or less, including negatives, the loop never runs and the result is 1. For n = 5 it
// gives 5·4·3·2 = 120. A clamped INT_MAX stops after about 170 steps, once the product reaches
// infinity.
double factorialOf(int n) {
  double product = 1;
  // Once infinite it stays so: no need to walk down from a huge n.
  for (int i = n; i >= 2 && std::isfinite(product); --i) product *= i;
  return product;
}

}  // namespace

// Sends each key to its handler and returns at once. For RegisterItem, RandomRange and Constant,
// command.argument carries the menu index, range number or constant command.
void ScientificKeypad::press(const ScientificCommand& command) {
  using enum ScientificKey;
  switch (command.key) {
    case Sin: case Cos: case Tan: case Asin: case Acos: case Atan: case Log: case Ln: case Sqrt: case Abs:
    case Ceil: case Floor: case Square: case Cube: case CubeRoot: case ExpE: case Exp10: case Reciprocal:
      return unaryKey(command.key);
    case Factorial: return factorialKey();
    case Power: case Modulo: case Permutations: case Combinations: case Root:
      return twoOperandKey(command.key);
    case Pi: return constantValueKey(" PI = ", std::numbers::pi);
    case E: return constantValueKey(" E = ", std::numbers::e);
    case Ans: return answerKey();
    case X: return registerKey(Register::X, "x");
    case Y: return registerKey(Register::Y, "y");
    case RegisterItem: return registerMenuItem(command.argument);
    case ExponentDisplay: return exponentDisplayKey();
    case Fraction: return fractionKey();
    case Random: return randomKey();
    case RandomRange:
      // Only arguments 1 to 3 name a range; any other argument leaves the range as it was.
      // "RANGE:2" gives UpToTen.
      if (command.argument >= 1 && command.argument <= 3) randomRange_ = static_cast<scientific::RandomRange>(command.argument);
      return;
    case Constant: return constantKey(command.argument);
    case Degrees: return setAngleMode(parser::AngleMode::Degrees);
    case Radians: return setAngleMode(parser::AngleMode::Radians);
    case Grads: return setAngleMode(parser::AngleMode::Grads);
    case OpenParenthesis: return openParenthesisKey();
    case CloseParenthesis: return closeParenthesisKey();
  }
}

// Formula capture comes first, through proceeds. While typing, the function's text goes into the
// expression and nothing is computed. Otherwise the function is applied to the display value in
// the current angle mode.
void ScientificKeypad::unaryKey(ScientificKey key) {
  const UnaryFunction* function = findUnaryFunction(key);
  if (!function || !proceeds(function->captureText)) return;
  if (typing()) {
    if (function->opens)
      expression_.openLevel(std::string(function->typingText) + "(", function->closingText);
    else
      expression_.append(function->typingText);
    showExpressionOnTape();
    return;
  }
  // The display text is read before displayValue, so the tape shows the argument exactly as it was
  // displayed.
  const std::string argument = engine_.display();
  const double x = displayValue();
  if (key == ScientificKey::Reciprocal && x == 0) {
    host_.showMessage(core::texts::kDivideByZero);
    // The 0 typed for it no longer counts as an item.
    if (engine_.tape().itemCounter() > 0) engine_.tape().lowerItemCounter();
    return;
  }
  showFunctionResult(function->tapeName, argument, function->compute(x, angleMode_));
}

// The key has no typed form, so it does nothing while typing. A display of "5.7" gives n = 5 and
// the line " n!(5) = 120".
void ScientificKeypad::factorialKey() {
  if (!proceeds("x!") || typing()) return;
  const int n = factorialArgument(engine_.display());
  // The same text goes to the display and becomes the next operator's operand.
  const std::string shown = trimmedText(generalText(factorialOf(n), 12));
  startTapeLine();
  writeTapeLine(" n!(" + std::to_string(n) + ") = " + shown);
  // Not read back by voice, unlike the other functions.
  enterResult(shown, shown);
}

// Outside typing, this presses a pending operation of the engine. While typing, it only adds text
// to the expression.
void ScientificKeypad::twoOperandKey(ScientificKey key) {
  const TwoOperandKey* twoOperand = findTwoOperandKey(key);
  if (!twoOperand || !proceeds(twoOperand->captureText)) return;
  if (typing()) {
    if (twoOperand->opensLevel)
      expression_.openLevel(twoOperand->typingText, ")");
    else
      expression_.append(twoOperand->typingText);
    showExpressionOnTape();
    return;
  }
  // This must run before pressOperator, so that a function result on display becomes the
  // operator's left operand.
  takeResultAsOperand();
  engine_.pressOperator(twoOperand->op);
}

void ScientificKeypad::constantValueKey(std::string_view lineStart, double value) {
  // The 16-digit text doubles as the capture text, so PI captures "3.1415926535897931".
  const std::string text = fixedText(value, 16);
  if (!proceeds(text)) return;
  if (typing()) return typeText(text);
  showValue(text, std::string(lineStart) + text);
}

void ScientificKeypad::answerKey() {
  // An empty capture text adds nothing to a captured formula; the capture test expects nothing
  // from ANS, F-E or FRAC.
  if (!proceeds("")) return;
  // Works the same while an expression is typed: ans(1) is the typed form.
  const std::string text = generalText(engine_.lastAnswer(), 12);
  showValue(text, text);
}

// While typing, this inserts the register's value. Otherwise it stores the display value in the
// register and shows it.
void ScientificKeypad::registerKey(Register r, std::string_view captureText) {
  if (!proceeds(captureText)) return;
  // parserReadableNumber makes the 12-digit text something the expression parser can read back.
  if (typing()) return typeText(parserReadableNumber(trimmedText(generalText(registers_[r], 12))));
  registers_[r] = displayValue();
  showValue(engine_.display(), std::string(" ") + registerLetter(r) + " = " + generalText(registers_[r], 12));
}

// This key does not go through proceeds, so it still stores during formula capture, as the "REG:C"
// test shows. An index outside the letter registers is ignored.
void ScientificKeypad::registerMenuItem(int index) {
  if (index < 0 || index >= kLetterRegisterCount) return;
  const Register r = letterRegister(index);
  if (typing()) return typeText(trimmedText(fixedText(registers_[r], 12)));
  registers_[r] = displayValue();
  showValue(engine_.display(), std::string(" ") + registerLetter(r) + " = " + fixedText(registers_[r], 12));
}

// Each item's command is kFirstRegisterMenuCommand plus its index, labelled like "C = 2.5".
std::vector<RegisterMenuItem> ScientificKeypad::registerMenuItems() const {
  std::vector<RegisterMenuItem> items;
  for (int i = 0; i < kLetterRegisterCount; ++i) {
    const Register r = letterRegister(i);
    items.push_back({kFirstRegisterMenuCommand + i,
                     std::string(1, registerLetter(r)) + " = " + trimmedText(generalText(registers_[r]))});
  }
  return items;
}

// The value is reformatted from the current display: exponent text when F-E turns on, 12 fixed
// digits when it turns off.
void ScientificKeypad::exponentDisplayKey() {
  if (!proceeds("")) return;
  exponentDisplay_ = !exponentDisplay_;
  const std::string argument = engine_.display();
  const double x = displayValue();
  const std::string text = exponentDisplay_ ? exponentText(x) : fixedText(x, 12);
  showValue(text, " F-E(" + argument + ") = " + text);
}

// Ignored while typing. The display shows the fraction text, but the operand is the exact decimal
// text of the value, so a following operator works on the number itself.
void ScientificKeypad::fractionKey() {
  if (!proceeds("") || typing()) return;
  const std::string before = engine_.display();
  const double value = displayValue();
  const std::string text = fractionTextOf(value);
  startTapeLine();
  writeTapeLine("Fraction(" + before + ") = " + text);
  // The display shows the fraction; an operator goes on with the value itself.
  enterResult(text, parser::exactResultText(value));
}

// There is no proceeds call and no typing check, so RAN always produces a number and a tape line,
// even during formula capture.
void ScientificKeypad::randomKey() {
  const std::string text = randomText(randomRange_, random_);
  startTapeLine();
  writeTapeLine(text);
  enterResult(text, text);
}

// An unknown command is ignored. The constant's text is also its capture text: the constant test
// captures "1e-09" and then "." from the next key.
void ScientificKeypad::constantKey(int command) {
  const scientific::Constant* constant = findConstant(command);
  if (!constant) return;
  const std::string text = constantText(*constant);
  if (!proceeds(text)) return;
  if (typing()) return typeText(parserReadableNumber(text));
  // Unlike the other value keys, the line is written before a new tape line is started.
  writeTapeLine(text);
  startTapeLine();
  enterResult(text, text);
}

// Both are set, so unary keys (which pass angleMode_) and typed expressions (which use the
// parser's mode) always agree.
void ScientificKeypad::setAngleMode(parser::AngleMode mode) {
  angleMode_ = mode;
  parser_.angleMode = mode;
}

}  // namespace zentivo::scientific
