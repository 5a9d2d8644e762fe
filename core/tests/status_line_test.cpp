#include "core/status_line.h"

#include <gtest/gtest.h>

namespace zentivo::core {
namespace {

TEST(StatusLine, NamesModeReadbackDecimalsAndGrandTotal) {
  EXPECT_EQ(statusLineText({.emulation = EmulationMode::AddingMachine, .precisionCode = 3, .readback = false}, 1234.5),
            "Emulate: Adding Machine\nAutomatic Voice Readback: OFF\n2 decimal places\nGrand Total is now: 1,234.50");
  EXPECT_EQ(statusLineText({}, 0),
            "Emulate: Calculator\nAutomatic Voice Readback: ON\nFloating decimals\nGrand Total is now: 0");
  EXPECT_EQ(statusLineText({.emulation = EmulationMode::Spreadsheet, .precisionCode = 6}, 1),
            "Emulate: Spreadsheet\nAutomatic Voice Readback: ON\n5 decimal places\nGrand Total is now: 1.00000");
}

// The status line names the decimals as the "Decimal Precision" list does (code k is
// the list's entry k: "Default", "0" ... "5").
TEST(StatusLine, DecimalsMatchThePrecisionList) {
  const char* expected[] = {"Floating decimals", "0 decimal places", "1 decimal place", "2 decimal places",
                            "3 decimal places", "4 decimal places", "5 decimal places"};
  for (int code = 0; code <= 6; ++code) {
    const std::string text = statusLineText({.precisionCode = code}, 0);
    EXPECT_NE(text.find(std::string("\n") + expected[code] + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n "), std::string::npos) << text;
    EXPECT_FALSE(text.starts_with(" ")) << text;
  }
}

}  // namespace
}  // namespace zentivo::core
