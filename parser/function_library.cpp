/*
 * Implements the 24 built-in functions as a fixed table of name, argument count and lambda,
 * together with the power and factorial helpers the parser also uses directly. findFunction
 * locates an entry by linear search, and the caller passes the evaluated arguments plus a context
 * carrying the error position, angle mode and answer history. Argument checks throw the parser's
 * exceptions at that position before any math runs; the trigonometric and hyperbolic entries
 * convert through ToRadians or FromRadians, while deg and rad always use pi/180.
 */
#include "parser/function_library.h"

#include <algorithm>
#include <cmath>

#include "parser/parser_exceptions.h"

namespace zentivo::parser {

namespace {

constexpr double kPi = 3.141592653589793;

// NaN never counts as an integer; infinities do.
bool isInteger(double x) { return std::floor(x) == x; }

// The checks shared by "nap" and "ncp", in their fixed order.
void checkArrangement(double n, double p, std::int32_t position) {
  // The order decides which error is shown: nap(3.5, 5) reports the non-integer N before the P
  // larger than N.
  if (n < 0) throw CNMustBePositiveException(position);
  if (p < 0) throw CPMustBePositiveException(position);
  if (!isInteger(n)) throw CMathParameterMustBeAnIntegerException(position);
  if (!isInteger(p)) throw CMathParameterMustBeAnIntegerException(position);
  if (p > n) throw CPMustBeSmallerThanNException(position);
}

void checkNotNegative(double x, std::int32_t position) {
  // Zero passes, so ln(0) and log(0) return minus infinity.
  if (x < 0) throw CMathParameterMustBePositiveException(position);
}

void checkUnitRange(double x, std::int32_t position) {
  if (x < -1 || x > 1) throw CParameterOutOfRangeException(position);
}

double answer(double n, const FunctionCallContext& context) {
  const double index = n - 1;
  // ans(n) reads index n-1 of the newest-first history: ans(1) is the last completed result,
  // ans(0) throws, and ans(1.5) throws as a non-integer.
  if (index < 0) throw CDomParameterMustBePositiveException(context.position);
  if (!isInteger(index)) throw CDomParameterMustBeAnIntegerException(context.position);
  if (index >= static_cast<double>(context.answers.size())) {
    throw CAnswerRequestedNotFoundException(context.position);
  }
  return context.answers[static_cast<std::size_t>(index)].value;
}

using Args = FunctionArguments;
using Context = FunctionCallContext;

// Checks compare the raw argument, before any angle conversion.
constexpr std::array<FunctionDefinition, 24> kFunctions = {{
    {"abs", 1, [](const Args& a, const Context&) { return std::fabs(a[0]); }},
    {"acos", 1,
     [](const Args& a, const Context& c) {
       checkUnitRange(a[0], c.position);
       return FromRadians(std::acos(a[0]), c.angleMode);
     }},
    {"ans", 1, [](const Args& a, const Context& c) { return answer(a[0], c); }},
    {"asin", 1,
     [](const Args& a, const Context& c) {
       checkUnitRange(a[0], c.position);
       return FromRadians(std::asin(a[0]), c.angleMode);
     }},
    {"atan", 1,
     [](const Args& a, const Context& c) { return FromRadians(std::atan(a[0]), c.angleMode); }},
    {"cos", 1,
     [](const Args& a, const Context& c) { return std::cos(ToRadians(a[0], c.angleMode)); }},
    {"cosh", 1,
     [](const Args& a, const Context& c) { return std::cosh(ToRadians(a[0], c.angleMode)); }},
    {"deg", 1, [](const Args& a, const Context&) { return a[0] * 180 / kPi; }},
    {"exp", 1, [](const Args& a, const Context&) { return std::exp(a[0]); }},
    {"ln", 1,
     [](const Args& a, const Context& c) {
       checkNotNegative(a[0], c.position);
       return std::log(a[0]);
     }},
    {"log", 1,
     [](const Args& a, const Context& c) {
       checkNotNegative(a[0], c.position);
       return std::log10(a[0]);
     }},
    {"logn", 2,
     [](const Args& a, const Context& c) {
       checkNotNegative(a[0], c.position);
       // A zero base is refused as division by zero before the sign check; logn(8, 2) is log 8 /
       // log 2 = 3.
       if (a[1] == 0) throw CDivisionByZeroException(c.position);
       checkNotNegative(a[1], c.position);
       return std::log(a[0]) / std::log(a[1]);
     }},
    {"nap", 2,
     [](const Args& a, const Context& c) {
       checkArrangement(a[0], a[1], c.position);
       const double all = factorial(a[0], c.position);
       const double rest = factorial(a[0] - a[1], c.position);
       // n!/(n-p)!: nap(5, 2) is 120 / 6 = 20.
       return all / rest;
     }},
    {"ncp", 2,
     [](const Args& a, const Context& c) {
       checkArrangement(a[0], a[1], c.position);
       const double all = factorial(a[0], c.position);
       const double rest = factorial(a[0] - a[1], c.position);
       const double chosen = factorial(a[1], c.position);
       // ncp(5, 2) is 120 / (2 * 6) = 10.
       return all / (chosen * rest);
     }},
    {"product", 4,
     [](const Args&, const Context& c) -> double {
       // All four arguments are parsed and evaluated before this throws, so their errors are
       // reported first.
       throw CFunctionNotSupportedException("product", c.position);
     }},
    {"rad", 1, [](const Args& a, const Context&) { return a[0] * kPi * (1.0 / 180); }},
    {"sin", 1,
     [](const Args& a, const Context& c) { return std::sin(ToRadians(a[0], c.angleMode)); }},
    {"sinh", 1,
     [](const Args& a, const Context& c) { return std::sinh(ToRadians(a[0], c.angleMode)); }},
    {"sqrt", 1,
     [](const Args& a, const Context& c) {
       checkNotNegative(a[0], c.position);
       return std::sqrt(a[0]);
     }},
    {"sum", 4,
     [](const Args&, const Context& c) -> double {
       throw CFunctionNotSupportedException("sum", c.position);
     }},
    {"tan", 1,
     [](const Args& a, const Context& c) { return std::tan(ToRadians(a[0], c.angleMode)); }},
    {"tanh", 1,
     [](const Args& a, const Context& c) { return std::tanh(ToRadians(a[0], c.angleMode)); }},
    {"ceil", 1, [](const Args& a, const Context&) { return std::ceil(a[0]); }},
    {"floor", 1, [](const Args& a, const Context&) { return std::floor(a[0]); }},
}};

}  // namespace

double power(double base, double exponent, Warning& warning) {
  // 0^0 returns 1 and raises the warning; every other pair goes to std::pow, so (-8)^0.5 gives
  // NaN.
  if (base == 0 && exponent == 0) {
    warning.raised = true;
    warning.message = kZeroPowerZeroWarning;
    return 1;
  }
  return std::pow(base, exponent);
}

double factorial(double x, std::int32_t position) {
  if (x < 0) throw CFactorialDefForPositiveIntsException(position);
  if (!isInteger(x)) throw CMathParameterMustBeAnIntegerException(position);
  double product = 1;
  // Stopping at infinity also bounds the loop for huge x, where x - 1 == x.
  for (double factor = x; factor > 1 && !std::isinf(product); factor -= 1) product *= factor;
  return product;
}

const FunctionDefinition* findFunction(std::string_view name) {
  const auto found = std::find_if(kFunctions.begin(), kFunctions.end(),
                                  [name](const FunctionDefinition& f) { return f.name == name; });
  // The pointer refers into the static table, so it stays valid for the program's lifetime; null
  // means no such name.
  return found == kFunctions.end() ? nullptr : &*found;
}

}  // namespace zentivo::parser
