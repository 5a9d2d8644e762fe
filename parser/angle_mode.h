#pragma once
// The angle unit the trigonometric functions work in, and the conversions it drives.
#include <cstdint>

namespace zentivo::parser {

// Owners store 1, 2 or 3; any other value behaves like Radians (no conversion).
enum class AngleMode : std::int32_t { Degrees = 1, Radians = 2, Grads = 3 };

// An angle in the current unit, in radians (applied to trigonometric arguments).
double ToRadians(double angle, AngleMode mode);

// An angle in radians, in the current unit (applied to inverse trigonometric results).
double FromRadians(double radians, AngleMode mode);

}  // namespace zentivo::parser
