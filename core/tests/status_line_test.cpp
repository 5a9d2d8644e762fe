/*
 * Checks the multi-line status text: emulation mode, voice readback state, decimals and the
 * running grand total. The parameterized suite drives a real engine with keys, then presses =
 * until "Grand Total" is printed. That confirms the status figure is the one printed and that
 * printing resets it to 0.
 */
#include "core/status_line.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

TEST(StatusLine, NamesModeReadbackDecimalsAndGrandTotal) {
  // Precision code 3 means 2 decimal places, so 1234.5 shows as "1,234.50"; with readback off the
  // line says OFF.
  EXPECT_EQ(statusLineText({.emulation = EmulationMode::AddingMachine, .precisionCode = 3, .readback = false}, 1234.5),
            "Emulate: Adding Machine\nAutomatic Voice Readback: OFF\n2 decimal places\nGrand Total is now: 1,234.50");
  // Default settings give Calculator, readback ON and floating decimals, and a zero grand total
  // prints as plain "0".
  EXPECT_EQ(statusLineText({}, 0),
            "Emulate: Calculator\nAutomatic Voice Readback: ON\nFloating decimals\nGrand Total is now: 0");
  EXPECT_EQ(statusLineText({.emulation = EmulationMode::Spreadsheet, .precisionCode = 6}, 1),
            "Emulate: Spreadsheet\nAutomatic Voice Readback: ON\n5 decimal places\nGrand Total is now: 1.00000");
}

// The status line names the decimals as the "Decimal Precision" list does (code k is
// the list's entry k: "Default", "0" ... "5").
TEST(StatusLine, DecimalsMatchThePrecisionList) {
  // Index k is the text for precision code k: code 0 is floating and code k from 1 up gives k−1
  // places, singular only for 1.
  const char* expected[] = {"Floating decimals", "0 decimal places", "1 decimal place", "2 decimal places",
                            "3 decimal places", "4 decimal places", "5 decimal places"};
  for (int code = 0; code <= 6; ++code) {
    const std::string text = statusLineText({.precisionCode = code}, 0);
    EXPECT_NE(text.find(std::string("\n") + expected[code] + "\n"), std::string::npos) << text;
    // No line of the status text may begin with a space, whichever precision code is set.
    EXPECT_EQ(text.find("\n "), std::string::npos) << text;
    EXPECT_FALSE(text.starts_with(" ")) << text;
  }
}

// One parameter row: the gtest case name, the emulation mode, the keys pressed and the expected
// grand total text.
struct GrandTotalCase {
  const char* name;
  EmulationMode mode;
  const char* keys;
  const char* grandTotal;
};

class StatusGrandTotal : public ::testing::TestWithParam<GrandTotalCase> {};

// The figure after "Grand Total is now:" is the one the next "Grand Total" line prints.
TEST_P(StatusGrandTotal, IsWhatGrandTotalWouldPrint) {
  testing::RecordingHost host;
  CalculatorEngine engine(host, {.emulation = GetParam().mode}, [] { return TaxTable{}; });
  testing::pressKeys(engine, GetParam().keys);
  const std::string status = engine.statusLine();
  EXPECT_TRUE(status.ends_with(std::string("\nGrand Total is now: ") + GetParam().grandTotal)) << status;

  const std::string printed = std::string("Grand Total  ") + GetParam().grandTotal + "\r\n";
  // Keeps pressing =, at most three times, until the tape's last line is the printed grand total.
  // The number of presses needed depends on how far the keys already went.
  for (int press = 0; press < 3 && !engine.tape().text().ends_with(printed); ++press) testing::pressKeys(engine, "=");
  EXPECT_TRUE(engine.tape().text().ends_with(printed)) << engine.tape().text();
  // Printed, the grand total starts again.
  EXPECT_TRUE(engine.statusLine().ends_with("\nGrand Total is now: 0")) << engine.statusLine();
}

// In "AfterTotal", 12 + 3 gives 15 and then 4 = adds 4, so 19. "ClearKeepsIt" shows that C leaves
// the 15 in place. In "AddingMachine", 10 + 2 - = ends at 8.
INSTANTIATE_TEST_SUITE_P(
    Keys, StatusGrandTotal,
    ::testing::Values(GrandTotalCase{"OneSum", EmulationMode::Calculator, "12 + 3 =", "15"},
                      GrandTotalCase{"TwoResults", EmulationMode::Calculator, "12 + 3 = 5 * 2 =", "25"},
                      GrandTotalCase{"AfterTotal", EmulationMode::Calculator, "12 + 3 = = 4 =", "19"},
                      GrandTotalCase{"ClearKeepsIt", EmulationMode::Calculator, "12 + 3 = 7 C", "15"},
                      GrandTotalCase{"RepeatedKey", EmulationMode::Calculator, "5 + + =", "10"},
                      GrandTotalCase{"AddingMachine", EmulationMode::AddingMachine, "10 + 2 - =", "8"}),
    [](const ::testing::TestParamInfo<GrandTotalCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace zentivo::core
