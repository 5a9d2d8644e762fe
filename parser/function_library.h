#pragma once
// What the evaluator computes once it has read a function call or the "^" and "!"
// operators: the 24 reserved function names, power with its 0^0 warning, factorial.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "parser/angle_mode.h"
#include "parser/answer_record.h"

namespace zentivo::parser {

// The reserved names, in the order the parser's function-name list holds them.
inline constexpr std::array<std::string_view, 24> kReservedFunctionNames = {
    "abs", "acos", "ans",  "asin", "atan", "cos",  "cosh",    "deg",
    "exp", "ln",   "log",  "logn", "nap",  "ncp",  "product", "rad",
    "sin", "sinh", "sqrt", "sum",  "tan",  "tanh", "ceil",    "floor"};

// A non-fatal remark raised during one evaluation; the caller reads it afterwards.
struct Warning {
  bool raised = false;
  std::string message;
};

inline constexpr std::string_view kZeroPowerZeroWarning = "Warning: 0^0 replaced by 1";

// base^exponent; 0^0 is taken as 1 and raises the warning above.
double power(double base, double exponent, Warning& warning);

// x! for a non-negative integer x, infinite from 171 on. Errors carry `position`.
double factorial(double x, std::int32_t position);

inline constexpr std::size_t kMaxFunctionArguments = 4;
using FunctionArguments = std::array<double, kMaxFunctionArguments>;

// What a function sees besides its arguments.
struct FunctionCallContext {
  std::int32_t position;  // reported by the errors it raises
  AngleMode angleMode;
  const AnswerHistory& answers;
};

struct FunctionDefinition {
  std::string_view name;
  std::size_t argumentCount;
  double (*compute)(const FunctionArguments& arguments, const FunctionCallContext& context);
};

// The computation behind a reserved name, or nullptr when the name has none.
const FunctionDefinition* findFunction(std::string_view name);

}  // namespace zentivo::parser
