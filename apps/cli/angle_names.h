#pragma once
// The angle units of the command line: deg, rad, grad.
#include <optional>
#include <string_view>

#include "parser/angle_mode.h"

namespace zentivo::cli {

inline std::optional<parser::AngleMode> angleModeNamed(std::string_view name) {
  if (name == "deg") return parser::AngleMode::Degrees;
  if (name == "rad") return parser::AngleMode::Radians;
  if (name == "grad") return parser::AngleMode::Grads;
  return std::nullopt;
}

}  // namespace zentivo::cli
