#pragma once
// The unary function keys: what each computes from the display value, the name it
// writes on the tape, and what it types into a formula or a typed expression.
#include <optional>
#include <string_view>

#include "parser/angle_mode.h"
#include "scientific/scientific_key.h"

namespace zentivo::scientific {

struct UnaryFunction {
  ScientificKey key;
  std::string_view captureText;  // typed into the formula edit box
  std::string_view typingText;   // appended to a typed expression
  bool opens;                    // the typing text is followed by "(" and opens a level
  std::string_view closingText;  // what closes the level it opens
  std::string_view tapeName;
  double (*compute)(double x, parser::AngleMode mode);
};

const UnaryFunction* findUnaryFunction(ScientificKey key);

}  // namespace zentivo::scientific
