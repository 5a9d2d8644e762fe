#pragma once
// Text forms of an evaluated value.
#include <string>

namespace zentivo::parser {

// The typed-expression display: "%.12f" with trailing zeros and then a bare "." removed
// ("0.5", "10", "-0.333333333333"); "nan", "inf" or "-inf" when not finite.
std::string typedResultText(double value);

// The shortest text that reads back as the same double ("0.1", "1e+300").
std::string exactResultText(double value);

}  // namespace zentivo::parser
