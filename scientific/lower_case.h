#pragma once
// The parser reads typed expressions and formulas in lower case; only A to Z change.
#include <string>
#include <string_view>

namespace zentivo::scientific {

inline std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace zentivo::scientific
