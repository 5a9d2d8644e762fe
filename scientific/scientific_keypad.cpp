// The keypad's shared steps, its hold on the engine's keys and typed expressions.
#include "scientific/scientific_keypad.h"

#include <utility>

#include "scientific/fraction.h"
#include "scientific/number_text.h"

namespace zentivo::scientific {
namespace {

using core::Key;

constexpr std::string_view kDigits = "0123456789";

// What an engine key types into the formula edit box; the others have no capture text.
std::optional<std::string_view> engineCaptureText(Key key) {
  if (core::isDigitKey(key)) return kDigits.substr(static_cast<std::size_t>(core::digitOf(key) - '0'), 1);
  switch (key) {
    case Key::DECIMAL: return ".";
    case Key::ADD: return "+";
    case Key::SUB: return "-";
    case Key::MUL: return "*";
    case Key::DIV: return "/";
    default: return std::nullopt;
  }
}

// Keys that take the number on display as their operand.
bool takesOperand(Key key) {
  switch (key) {
    case Key::ADD: case Key::SUB: case Key::MUL: case Key::DIV: case Key::EQU: case Key::PERC:
    case Key::TAX: case Key::MPLUS: case Key::MMINUS:
    case Key::SELL1: case Key::MAR1: case Key::COST2: case Key::MAR2: case Key::COST3: case Key::SELL2:
      return true;
    default:
      return false;
  }
}

// Keys that act as C or CE, which abandon a typed expression.
bool abandonsExpression(Key key) {
  return key == Key::C || key == Key::CE || key == Key::ESC || key == Key::DEL || key == Key::CTRL_DEL;
}

}  // namespace

ScientificKeypad::ScientificKeypad(core::CalculatorEngine& engine, core::EngineHost& host, RandomNumbers random)
    : engine_(engine), host_(host), random_(std::move(random)) {
  parser_.ClearAnswers();
  parser_.InitVariables();
  parser_.InitFunctions();
  parser_.angleMode = angleMode_;
  engine_.setKeyInterceptor([this](Key key) { return interceptEngineKey(key); });
}

ScientificKeypad::~ScientificKeypad() { engine_.setKeyInterceptor(nullptr); }

// --- The engine's keys --------------------------------------------------------------

bool ScientificKeypad::interceptEngineKey(Key key) {
  if (forwardingEquals_) return false;
  if (!proceeds(engineCaptureText(key))) return true;
  if (typing() && typeEngineKey(key)) return true;
  if (abandonsExpression(key)) expression_.clear();
  if (takesOperand(key))
    takeResultAsOperand();
  else
    resultOperand_.reset();
  if (key == Key::EQU && exponentDisplay_) {
    equalsInExponentForm();
    return true;
  }
  return false;
}

bool ScientificKeypad::typeEngineKey(Key key) {
  if (core::isDigitKey(key)) {
    typeText(std::string(1, core::digitOf(key)));
    return true;
  }
  switch (key) {
    case Key::DECIMAL: typeText("."); return true;
    case Key::ADD: typeText("+"); return true;
    case Key::SUB: typeText("-"); return true;
    case Key::MUL: typeText("*"); return true;
    case Key::DIV: typeText("/"); return true;
    case Key::POSNEG:
      expression_.flipSign();
      showExpressionOnTape();
      return true;
    case Key::EQU:
      // Closes every open level and evaluates once; nothing else on this press.
      expression_.closeInnerLevels();
      if (expression_.closeLevel()) evaluateExpression();
      return true;
    default:
      return false;
  }
}

void ScientificKeypad::equalsInExponentForm() {
  const int pressesBefore = engine_.equalsCount();
  forwardingEquals_ = true;
  engine_.press(Key::EQU);
  forwardingEquals_ = false;
  // The adding-machine reminder leaves the count alone: nothing was shown.
  if (engine_.equalsCount() == pressesBefore) return;
  engine_.setEntryText(exponentText(readDisplayNumber(engine_.display())), engine_.expectsNewNumber());
}

void ScientificKeypad::takeResultAsOperand() {
  const auto operand = std::exchange(resultOperand_, std::nullopt);
  // The engine counts a number as its operand only when it was typed; a result shown by
  // a function key counts the same.
  if (operand && engine_.expectsNewNumber()) engine_.setEntryText(*operand, false);
}

// --- Typed expressions --------------------------------------------------------------

void ScientificKeypad::openParenthesisKey() {
  if (!proceeds("(")) return;
  if (!typing()) startTapeLine();
  expression_.openParenthesis(engine_.pending());
  showExpressionOnTape();
}

void ScientificKeypad::closeParenthesisKey() {
  if (!proceeds(")")) return;
  if (!typing()) return;
  if (expression_.closeLevel())
    evaluateExpression();
  else
    showExpressionOnTape();
}

void ScientificKeypad::evaluateExpression() {
  const TypedResult result = evaluateTypedExpression(parser_, expression_.text(), exponentDisplay_);
  // Errors go to the tape, not to a message box, and leave 0 on display.
  writeTapeLine(finishedTapeText(expression_.text(), result));
  const std::string shown = trimmedText(result.success ? result.resultText : std::string("0."));
  expression_.clear();
  enterResult(shown, shown);
}

void ScientificKeypad::typeText(std::string_view text) {
  expression_.append(text);
  showExpressionOnTape();
}

void ScientificKeypad::showExpressionOnTape() {
  core::Tape& tape = engine_.tape();
  const std::string& text = expression_.text();
  // While the live line still holds the text shown last and keys only added to it, the
  // tail is enough: a long expression then costs linear time, not quadratic.
  const bool tailOnly = tape.revision() == shownRevision_ && expression_.unchangedSinceShown() == shownLength_ &&
                        shownLength_ <= text.size();
  if (tailOnly) {
    tape.appendToLiveLine(std::string_view(text).substr(shownLength_));
  } else {
    writeTapeLine(text);
  }
  expression_.markShown();
  shownLength_ = text.size();
  shownRevision_ = tape.revision();
}

// --- Shared steps -------------------------------------------------------------------

bool ScientificKeypad::proceeds(std::optional<std::string_view> captureText) {
  return keyProceedsPastPanel(*panel_, captureText);
}

void ScientificKeypad::showFunctionResult(std::string_view tapeName, std::string_view argumentText, double result) {
  std::string text = exponentDisplay_ ? exponentText(result) : generalText(result, 12);
  std::string line = " " + std::string(tapeName) + "(" + std::string(argumentText) + ") = " + text;
  showValue(std::move(text), std::move(line));
}

void ScientificKeypad::showValue(std::string displayText, std::string line) {
  const std::string shown = trimmedText(std::move(displayText));
  writeTapeLine(trimmedText(std::move(line)));
  speak(shown);
  enterResult(shown, shown);
}

void ScientificKeypad::writeTapeLine(std::string_view line) {
  engine_.tape().replaceLiveLine({.value = line, .raw = true}, engine_.tapeContext());
}

void ScientificKeypad::startTapeLine() { engine_.tape().breakLiveLine(); }

void ScientificKeypad::enterResult(std::string text, std::string operand) {
  engine_.setEntryText(std::move(text), true);
  resultOperand_ = std::move(operand);
}

double ScientificKeypad::displayValue() const { return readFractionText(engine_.display()); }

void ScientificKeypad::speak(std::string_view text) {
  if (engine_.settings().readback) host_.speak(text);
}

}  // namespace zentivo::scientific
