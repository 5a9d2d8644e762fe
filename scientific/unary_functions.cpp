/*
 * Holds one table entry per unary function key and looks an entry up by its key. Each entry holds
 * what to type into a formula and what to append to a typed expression. It also says whether that
 * appended text opens a level, and which text closes it. Last come the tape name and a function
 * that computes the result from the display value. Trigonometric entries convert their argument
 * through ToRadians, and inverse ones convert their result back through FromRadians. The other
 * entries ignore the angle mode.
 */
#include "scientific/unary_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zentivo::scientific {
namespace {

using parser::AngleMode;
using parser::FromRadians;
using parser::ToRadians;

// The e the keypad has always typed: e printed with "%.16f".
constexpr double kE = 2.718281828459045;

// findUnaryFunction returns the first entry whose key matches, so a key listed twice would never
// reach its later entry. For CubeRoot the typing text is empty, so typing 8 inside its level and
// closing gives "(8)^(1/3)".
constexpr std::array kUnaryFunctions = {
    UnaryFunction{ScientificKey::Sin, "sin(x)", "sin", true, ")", "Sin",
                  [](double x, AngleMode m) { return std::sin(ToRadians(x, m)); }},
    UnaryFunction{ScientificKey::Cos, "cos(x)", "cos", true, ")", "Cos",
                  [](double x, AngleMode m) { return std::cos(ToRadians(x, m)); }},
    UnaryFunction{ScientificKey::Tan, "tan(x)", "tan", true, ")", "Tan",
                  [](double x, AngleMode m) { return std::tan(ToRadians(x, m)); }},
    UnaryFunction{ScientificKey::Asin, "asin(x)", "asin", true, ")", "Asin",
                  [](double x, AngleMode m) { return FromRadians(std::asin(x), m); }},
    UnaryFunction{ScientificKey::Acos, "acos(x)", "acos", true, ")", "Acos",
                  [](double x, AngleMode m) { return FromRadians(std::acos(x), m); }},
    UnaryFunction{ScientificKey::Atan, "atan(x)", "atan", true, ")", "Atan",
                  [](double x, AngleMode m) { return FromRadians(std::atan(x), m); }},
    UnaryFunction{ScientificKey::Log, "log(x)", "log", true, ")", "Log",
                  [](double x, AngleMode) { return std::log10(x); }},
    UnaryFunction{ScientificKey::Ln, "ln(x)", "ln", true, ")", "Ln",
                  [](double x, AngleMode) { return std::log(x); }},
    UnaryFunction{ScientificKey::Sqrt, "sqrt(x)", "sqrt", true, ")", "Sqrt",
                  [](double x, AngleMode) { return std::sqrt(x); }},
    UnaryFunction{ScientificKey::Abs, "abs(x)", "abs", true, ")", "Abs",
                  [](double x, AngleMode) { return std::fabs(x); }},
    // Typed capitalised; the expression is lower-cased before it is evaluated.
    UnaryFunction{ScientificKey::Ceil, "ceil(x)", "Ceil", true, ")", "Ceil",
                  [](double x, AngleMode) { return std::ceil(x); }},
    UnaryFunction{ScientificKey::Floor, "floor(x)", "Floor", true, ")", "Floor",
                  [](double x, AngleMode) { return std::floor(x); }},
    UnaryFunction{ScientificKey::Square, "x^2", "^2", false, "", "X^2",
                  [](double x, AngleMode) { return std::pow(x, 2.0); }},
    UnaryFunction{ScientificKey::Cube, "x^3", "^3", false, "", "X^3",
                  [](double x, AngleMode) { return std::pow(x, 3.0); }},
    // The parser has no cube-root function and no postfix power of a bracket it has not
    // seen closed: the level's closing bracket carries the power instead.
    UnaryFunction{ScientificKey::CubeRoot, "x^(1/3)", "", true, ")^(1/3)", "Xsqrt3",
                  [](double x, AngleMode) { return std::pow(x, 0.3333333333333333); }},
    UnaryFunction{ScientificKey::ExpE, "2.7182818284590451^x", "2.7182818284590451^", false, "", "E^X",
                  [](double x, AngleMode) { return std::pow(kE, x); }},
    UnaryFunction{ScientificKey::Exp10, "10^x", "10^", false, "", "10^X",
                  [](double x, AngleMode) { return std::pow(10.0, x); }},
    // Typed as a division of 1 by the bracket the key opens.
    UnaryFunction{ScientificKey::Reciprocal, "1/x", "1/", true, ")", "1/X",
                  [](double x, AngleMode) { return 1 / x; }},
};

// Compile-time check that the hand-written constant equals the standard library's e, so E^X
// computes with the library's value.
static_assert(kE == std::numbers::e);

}  // namespace

// A linear search over the table. It returns nullptr for a key that has no entry. The pointer
// refers into a namespace-scope constexpr array, so it stays valid for the whole run.
const UnaryFunction* findUnaryFunction(ScientificKey key) {
  const auto found = std::find_if(kUnaryFunctions.begin(), kUnaryFunctions.end(),
                                  [key](const UnaryFunction& f) { return f.key == key; });
  return found == kUnaryFunctions.end() ? nullptr : &*found;
}

}  // namespace zentivo::scientific
