#pragma once
// The scientific key block of the calculator window, on top of the keystroke engine: the
// function, value and register keys, fractions, random numbers, constants, the angle
// mode, and expressions typed between "(" and ")" for the window's parser. It takes the
// engine's own keys first (formula capture, typing mode, F-E on equals) through the
// engine's key interceptor, so the window and the command line keep pressing the engine.
// The engine must outlive the keypad, which removes its interceptor when destroyed.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "core/engine_host.h"
#include "core/key.h"
#include "core/pending_operation.h"
#include "parser/angle_mode.h"
#include "parser/expr_parser.h"
#include "scientific/formula_panel.h"
#include "scientific/random_numbers.h"
#include "scientific/registers.h"
#include "scientific/scientific_key.h"
#include "scientific/typed_expression.h"

namespace zentivo::scientific {

class ScientificKeypad {
 public:
  // The host is the engine's own: message boxes and voice readback.
  ScientificKeypad(core::CalculatorEngine& engine, core::EngineHost& host,
                   RandomNumbers random = RandomNumbers::unpredictable());
  ~ScientificKeypad();
  // The engine's interceptor points at this object.
  ScientificKeypad(const ScientificKeypad&) = delete;
  ScientificKeypad& operator=(const ScientificKeypad&) = delete;

  void press(const ScientificCommand& command);
  void press(ScientificKey key) { press(ScientificCommand{key}); }

  // The panel that formula capture asks; hidden until one is set.
  void setFormulaPanel(FormulaPanel& panel) { panel_ = &panel; }

  parser::AngleMode angleMode() const { return angleMode_; }
  double registerValue(Register r) const { return registers_[r]; }
  bool exponentDisplay() const { return exponentDisplay_; }
  RandomRange randomRange() const { return randomRange_; }
  const std::string& typedExpression() const { return expression_.text(); }
  int openParentheses() const { return expression_.openCount(); }
  parser::CExprParser& parser() { return parser_; }

  // The A menu's items, rebuilt from the registers each time it opens.
  std::vector<RegisterMenuItem> registerMenuItems() const;

  // Shows a function's result on the display, its line on the tape, and hands it to the
  // engine as a finished number: "%.12g" (or "%e" with F-E) and " Name(arg) = result".
  void showFunctionResult(std::string_view tapeName, std::string_view argumentText, double result);
  // The same for a display text and a tape line the caller has built.
  void showValue(std::string displayText, std::string line);

 private:
  bool interceptEngineKey(core::Key key);
  bool typeEngineKey(core::Key key);
  void equalsInExponentForm();

  void unaryKey(ScientificKey key);
  void factorialKey();
  void twoOperandKey(ScientificKey key);
  void constantValueKey(std::string_view lineStart, double value);
  void answerKey();
  void registerKey(Register r, std::string_view captureText);
  void registerMenuItem(int index);
  void exponentDisplayKey();
  void fractionKey();
  void randomKey();
  void constantKey(int command);
  void setAngleMode(parser::AngleMode mode);
  void openParenthesisKey();
  void closeParenthesisKey();
  void evaluateExpression();

  bool proceeds(std::optional<std::string_view> captureText);
  bool typing() const { return expression_.typing(); }
  void typeText(std::string_view text);
  void showExpressionOnTape();
  void writeTapeLine(std::string_view line);
  void startTapeLine();
  // Makes text the engine's entry as a finished number that the next operator takes.
  void enterResult(std::string text, std::string operand);
  // Before an operator, equals or memory key: a finished number becomes its operand.
  void takeResultAsOperand();
  double displayValue() const;
  void speak(std::string_view text);

  core::CalculatorEngine& engine_;
  core::EngineHost& host_;
  FormulaPanel hiddenPanel_;
  FormulaPanel* panel_ = &hiddenPanel_;
  RandomNumbers random_;
  parser::CExprParser parser_;
  parser::AngleMode angleMode_ = parser::AngleMode::Degrees;
  TypedExpression expression_;
  // What showExpressionOnTape last put on the live line: its length and the tape's revision.
  std::size_t shownLength_ = 0;
  std::uint64_t shownRevision_ = std::numeric_limits<std::uint64_t>::max();
  Registers registers_;
  bool exponentDisplay_ = false;
  RandomRange randomRange_ = RandomRange::Decimal;
  // The entry text an operator takes for the result on display, until another key.
  std::optional<std::string> resultOperand_;
  bool forwardingEquals_ = false;
};

}  // namespace zentivo::scientific
