#include "core/status_line.h"

#include <gtest/gtest.h>

namespace zentivo::core {
namespace {

TEST(StatusLine, NamesModeReadbackDecimalsAndGrandTotal) {
  EXPECT_EQ(statusLineText({.emulation = EmulationMode::AddingMachine, .precisionCode = 3, .readback = false}, 1234.5),
            "Emulate: Adding Machine\n Automatic Voice Readback: OFF\n 4 decimal places \nGrand Total is now: 1,234.50 ");
  EXPECT_EQ(statusLineText({}, 0),
            "Emulate: Calculator\n Automatic Voice Readback: ON\n Floating \nGrand Total is now: 0 ");
  // Codes 5 and 6 have no decimal label.
  EXPECT_EQ(statusLineText({.emulation = EmulationMode::Spreadsheet, .precisionCode = 6}, 1),
            "Emulate: Spreadsheet\n Automatic Voice Readback: ON\n \nGrand Total is now: 1.00000 ");
}

}  // namespace
}  // namespace zentivo::core
