/*
 * Tests split_row_string on rows it quoted itself, on unquoted rows from other programs and on
 * edge cases such as empty text and an empty separator. It also checks that join_row_string quotes
 * each cell and that row_from_cells keeps cells the row string cannot carry.
 */
#include "worksheet/row_string.h"

#include <gtest/gtest.h>
#include "testing/case_name.h"

namespace zentivo::worksheet {
namespace {

struct SplitCase {
  const char* text;
  const char* separator;
  std::vector<std::string> cells;
};

void PrintTo(const SplitCase& split, std::ostream* out) { *out << split.text; }

class RowStringSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(RowStringSplit, ReadsCellsAsTheFileFormatDoes) {
  EXPECT_EQ(split_row_string(GetParam().text, GetParam().separator), GetParam().cells);
}

// In "half,quoted there is no quote-comma-quote, so the split falls back to the bare comma and the
// lone quote stays. With an empty separator the row is one cell: only its outer quotes are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowStringSplit,
    ::testing::Values(SplitCase{R"("a","b","c")", ",", {"a", "b", "c"}},
                      SplitCase{R"("a",;.?"",;.?" ")", ",;.?", {"a", "", " "}},
                      SplitCase{R"("only")", ",", {"only"}},
                      SplitCase{R"("")", ",", {""}},
                      SplitCase{"", ",", {""}},
                      // Lines written by other programs, without quotes.
                      SplitCase{"a,b,c", ",", {"a", "b", "c"}},
                      SplitCase{"a;;b", ";", {"a", "", "b"}},
                      SplitCase{R"("half,quoted)", ",", {"\"half", "quoted"}},
                      SplitCase{R"("x" "y")", "", {"x\" \"y"}},
                      SplitCase{R"("it's","say "hi"")", ",", {"it's", "say \"hi\""}}),
    [](const ::testing::TestParamInfo<SplitCase>& testCase) { return zentivo::test_names::caseName(testCase.param.text, testCase.index); });

TEST(RowString, JoinQuotesEachCellAndSeparatesThem) {
  EXPECT_EQ(join_row_string({"a", "", "c"}, ",;.?"), R"("a",;.?"",;.?"c")");
  // An empty list joins to an empty string, which splits back into one empty cell, not none.
  EXPECT_EQ(join_row_string({}, ","), "");
}

// Cells that contain the separator sequence would be cut apart by the row string;
// the stored cells keep them whole.
TEST(RowString, RowFromCellsKeepsCellsThatHoldTheSeparator) {
  // The first cell holds quote-separator-quote, so splitting the row string cuts it apart and
  // cannot give back the cells; row.cells still holds them unchanged.
  const std::vector<std::string> cells{R"(a",;.?"b)", "x,;.?y", "\"", "'"};
  const TableRow row = row_from_cells(cells, ",;.?");
  EXPECT_EQ(row.cells, cells);
  EXPECT_NE(split_row_string(row.text, ",;.?"), cells);
}

}  // namespace
}  // namespace zentivo::worksheet
