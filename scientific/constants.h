#pragma once
// The Const pop-up menu: every constant with its command number, its menu label and the
// printf format its value is shown with.
#include <span>
#include <string>
#include <string_view>

#include "scientific/number_text.h"

namespace zentivo::scientific {

enum class ConstantFormat { Fixed6, Exponent, General, Fixed4 };  // "%f", "%e", "%g", "%.4f"

struct Constant {
  int command;
  std::string_view menu;   // the sub-menu: "Conversion", "Prefix", ...
  std::string_view label;  // name and unit, as the menu shows it
  double value;
  ConstantFormat format;
};

std::span<const Constant> constants();
const Constant* findConstant(int command);

// The text the display, the tape and a typed expression get.
std::string constantText(const Constant& constant);

}  // namespace zentivo::scientific
