/*
 * Checks excel_serial_from_text against known day numbers. Dates count whole days with 1900-01-01
 * as day 1, a time adds a fraction of a day (06:00 adds 0.25), and text that is not a valid date,
 * time or date-time gives no value.
 */
#include "worksheet/excel_date.h"

#include <gtest/gtest.h>
#include "testing/case_name.h"

namespace zentivo::worksheet {
namespace {

struct SerialCase {
  const char* text;
  std::optional<double> serial;
};

void PrintTo(const SerialCase& serial_case, std::ostream* out) { *out << serial_case.text; }

class ExcelSerial : public ::testing::TestWithParam<SerialCase> {};

TEST_P(ExcelSerial, CountsDaysAsSpreadsheetsDo) {
  EXPECT_EQ(excel_serial_from_text(GetParam().text), GetParam().serial);
}

// The texts given no value are 2026-02-29 (2026 has no 29 February), 1899-12-31 (before day 1),
// 24:00:00 (past the last hour), a one-digit month, a non-digit day and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExcelSerial,
    ::testing::Values(SerialCase{"1900-01-01", 1.0}, SerialCase{"1900-02-28", 59.0},
                      // Spreadsheets count a 29 February 1900, so March starts at 61.
                      SerialCase{"1900-03-01", 61.0}, SerialCase{"2026-01-31", 46053.0},
                      SerialCase{"2024-02-29", 45351.0}, SerialCase{"12:00:00", 0.5},
                      SerialCase{"2026-01-31 06:00:00", 46053.25},
                      SerialCase{"2026-02-29", std::nullopt}, SerialCase{"1899-12-31", std::nullopt},
                      SerialCase{"24:00:00", std::nullopt}, SerialCase{"2026-1-31", std::nullopt},
                      SerialCase{"2026-01-3x", std::nullopt}, SerialCase{"", std::nullopt}),
    [](const ::testing::TestParamInfo<SerialCase>& testCase) { return zentivo::test_names::caseName(testCase.param.text, testCase.index); });

}  // namespace
}  // namespace zentivo::worksheet
