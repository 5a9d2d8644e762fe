#pragma once
// Test helper: presses a space-separated sequence of keys, written as on the keypad:
// numbers ("120", "1.25"), "+ - * / = %", or key names ("POSNEG", "M+", "TAX").
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace zentivo::core::testing {

inline void pressKeys(CalculatorEngine& engine, std::string_view sequence) {
  std::istringstream words{std::string(sequence)};
  std::string word;
  while (words >> word) {
    if (word == "+") word = "ADD";
    else if (word == "-") word = "SUB";
    else if (word == "*") word = "MUL";
    else if (word == "/") word = "DIV";
    else if (word == "=") word = "EQU";
    else if (word == "%") word = "PERC";
    if (word.find_first_not_of("0123456789.") == std::string::npos) {
      for (char c : word) engine.press(c == '.' ? Key::DECIMAL : digitKey(c - '0'));
      continue;
    }
    const auto key = keyFromName(word);
    ASSERT_TRUE(key) << "no key named " << word;
    engine.press(*key);
  }
}

}  // namespace zentivo::core::testing
