#pragma once
// An engine with the settings the register's examples use: tax 1 at 5.50 %, department
// 1 taxed by tax 1, department 2 untaxed, PLU 1 at 1.50, discount rate 5 %, two decimals.
#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>

#include "register/cli/key_tokens.h"
#include "register/register_engine.h"
#include "register/tests/recording_sink.h"

namespace tolvarin::testing {

inline RegisterSettings exampleSettings() {
  RegisterSettings settings;
  settings.operateMode = kJournalMode;
  settings.taxRates = {550, 0, 0, 0};
  settings.departmentStatus[0] = 1;
  settings.departmentStatus[1] = 0;
  settings.departmentStatus[2] = 5;
  settings.departmentPreset[0] = 250;
  settings.departmentPreset[1] = 0;
  settings.plu[1] = {1, 0, 150};
  settings.plu[99] = {2, 0, 300};
  settings.discountRate = 500;
  return settings;
}

// The columns of the headless measure: amount 17, mark 4, symbol 5 characters.
inline std::string tapeLine(std::string_view label, std::string_view amount, std::string_view mark,
                            std::string_view symbol) {
  auto column = [](std::string_view text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
  };
  return std::string(label) + column(amount, 17) + column(mark, 4) + column(symbol, 5);
}

class RegisterEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { startWith(exampleSettings()); }

  void startWith(const RegisterSettings& settings, const TotalsRecord& totals = {}) {
    sink = RecordingSink{};
    engine.load(settings, totals);
    std::tm clock{};
    clock.tm_year = 126;
    clock.tm_mon = 11;
    clock.tm_mday = 12;
    clock.tm_hour = 9;
    clock.tm_min = 5;
    clock.tm_sec = 7;
    engine.setClock(clock);
    engine.start();
    sink.tape.clear();
  }

  // Presses keys written as the command line's tokens ("100", "D1", "ST", "TOTAL").
  void keys(std::initializer_list<std::string_view> tokens) {
    for (std::string_view token : tokens) {
      const auto steps = cli::parseKeyToken(token);
      ASSERT_TRUE(steps) << token;
      for (const auto& step : *steps) engine.press(std::get<RegisterKey>(step));
    }
  }

  RecordingSink sink;
  RegisterEngine engine{sink};
};

}  // namespace tolvarin::testing
