/*
 * Tests CWorksheetFile in text mode, where the second constructor argument is the cell separator
 * and every change is written to the file at once. AddHeaders and AddRow rewrite the whole file as
 * quoted cells joined by the separator, each line ended by "\r\n". Opening an existing file first
 * copies it to the same path plus ".bak", unless the third argument is false. Row numbers count
 * from 1, with the header as row 1: in AddRow, 0 appends, and in ReadRow, 0 reads the row after
 * the last one read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "worksheet/tests/test_folder.h"
#include "worksheet/worksheet_file.h"

namespace zentivo::worksheet {
namespace {

using testing::fresh_test_folder;
using testing::read_file_bytes;
using testing::write_file_bytes;

class TextTable : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test gets its own folder, named after the suite and the test, so no test sees another's
    // table or backup.
    folder_ = fresh_test_folder(std::string(test->test_suite_name()) + "." + test->name());
    path_ = (folder_ / "table.txt").string();
  }

  // A file of three rows under a two-cell header, written through the class itself.
  void WriteThreeRows() {
    // Backup is off here so that building the starting file leaves no ".bak" behind for the
    // calling test to trip over.
    CWorksheetFile table(path_, ",", false);
    table.BeginTransaction();
    table.AddHeaders({"Month", "Payment"}, false);
    table.AddRow({"1", "500.00"}, 0, false);
    table.AddRow({"2", "500.00"}, 0, false);
    ASSERT_TRUE(table.Commit());
  }

  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(TextTable, NewFileStartsEmptyAndEveryChangeIsWrittenAtOnce) {
  CWorksheetFile table(path_, ",");
  EXPECT_FALSE(table.IsWorksheetMode());
  // A missing file sets this message but does not fail the constructor; the table simply starts
  // with no rows.
  EXPECT_EQ(table.LastError(), "Error in opening file\n");
  EXPECT_EQ(table.TotalRows(), 0U);

  EXPECT_TRUE(table.AddHeaders({"Month", "Payment"}, false));
  EXPECT_EQ(read_file_bytes(path_), "\"Month\",\"Payment\"\r\n");
  // An empty cell is still written as a pair of quotes.
  EXPECT_TRUE(table.AddRow({"1", ""}, 0, false));
  EXPECT_EQ(read_file_bytes(path_), "\"Month\",\"Payment\"\r\n\"1\",\"\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".bak"));
}

TEST_F(TextTable, OpeningAnExistingFileKeepsItsOldRowsInTheBackupFile) {
  WriteThreeRows();
  const std::string old_bytes = read_file_bytes(path_);

  // The default third argument takes a backup, and that backup holds the file's bytes from before
  // this object touched it.
  CWorksheetFile table(path_, ",");
  EXPECT_EQ(read_file_bytes(path_ + ".bak"), old_bytes);
  EXPECT_EQ(table.TotalRows(), 3U);
  EXPECT_EQ(table.ColumnCount(), 2U);
  EXPECT_TRUE(table.HasHeaderRow());

  std::filesystem::remove(path_ + ".bak");
  // With backup off, opening the same file again does not recreate the ".bak" that was just
  // removed.
  CWorksheetFile without_backup(path_, ",", false);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".bak"));
}

TEST_F(TextTable, RowZeroAppends) {
  WriteThreeRows();
  CWorksheetFile table(path_, ",", false);
  ASSERT_TRUE(table.AddRow({"3", "500.00"}, 0, false));
  EXPECT_EQ(table.TotalRows(), 4U);
  EXPECT_EQ(read_file_bytes(path_),
            "\"Month\",\"Payment\"\r\n\"1\",\"500.00\"\r\n\"2\",\"500.00\"\r\n\"3\",\"500.00\"\r\n");
}

TEST_F(TextTable, ARowPastTheEndIsPaddedWithEmptyRows) {
  WriteThreeRows();
  CWorksheetFile table(path_, ",", false);
  // The table has 3 rows, so rows 4 and 5 are filled with one empty cell per header column (two
  // here) before the new row 6.
  ASSERT_TRUE(table.AddRow({"6", "x"}, 6, false));
  EXPECT_EQ(table.TotalRows(), 6U);
  EXPECT_EQ(read_file_bytes(path_),
            "\"Month\",\"Payment\"\r\n\"1\",\"500.00\"\r\n\"2\",\"500.00\"\r\n"
            "\"\",\"\"\r\n\"\",\"\"\r\n\"6\",\"x\"\r\n");
}

TEST_F(TextTable, ReplacingAndInsertingRows) {
  WriteThreeRows();
  CWorksheetFile table(path_, ",", false);
  table.BeginTransaction();
  // true replaces row 2, the "1" row. The insert at row 2 that follows pushes "replaced" down to
  // row 3 and the "2" row to row 4.
  ASSERT_TRUE(table.AddRow({"replaced"}, 2, true));
  ASSERT_TRUE(table.AddRow({"inserted"}, 2, false));
  std::vector<std::string> cells;
  ASSERT_TRUE(table.ReadRow(cells, 2));
  EXPECT_EQ(cells, std::vector<std::string>{"inserted"});
  // Row 0 reads on from the row read last, so these reads give rows 3 and 4 and then fail past the
  // end.
  ASSERT_TRUE(table.ReadRow(cells, 0));
  EXPECT_EQ(cells, std::vector<std::string>{"replaced"});
  ASSERT_TRUE(table.ReadRow(cells, 0));
  EXPECT_EQ(cells, (std::vector<std::string>{"2", "500.00"}));
  EXPECT_FALSE(table.ReadRow(cells, 0));
  EXPECT_EQ(table.LastError(), "Desired row is greater than total number of rows in spreadsheet\n");
  // An explicit row past the end fails in the same way.
  EXPECT_FALSE(table.ReadRow(cells, 9));
}

TEST_F(TextTable, ReadsLinesOfOtherProgramsAndWritesThemBackUnchanged) {
  // Lines end in "\n" or "\r\n" and hold 2, 3 and 1 cells. ColumnCount is the widest row, and
  // quotes around a cell are removed on reading.
  write_file_bytes(path_, "a;b\nc;d;e\r\n\"q\"\n");
  CWorksheetFile table(path_, ";");
  EXPECT_EQ(table.TotalRows(), 3U);
  EXPECT_EQ(table.ColumnCount(), 3U);
  std::vector<std::string> cells;
  ASSERT_TRUE(table.ReadRow(cells, 0));
  EXPECT_EQ(cells, (std::vector<std::string>{"a", "b"}));
  // The first read with row 0 gave row 1; here row 3 is asked for directly.
  ASSERT_TRUE(table.ReadRow(cells, 3));
  EXPECT_EQ(cells, std::vector<std::string>{"q"});
  // The backup keeps the lines and cells as they were but ends every line with "\r\n".
  EXPECT_EQ(read_file_bytes(path_ + ".bak"), "a;b\r\nc;d;e\r\n\"q\"\r\n");
}

TEST_F(TextTable, ExtraHeadersAreAppendedToTheHeaderRow) {
  WriteThreeRows();
  CWorksheetFile table(path_, ",", false);
  // In text mode every new header is appended, even one such as "Month" that is already present.
  // That gives 2 + 3 = 5 columns.
  ASSERT_TRUE(table.AddHeaders({"Month", "Note", "Extra"}, false));
  EXPECT_EQ(table.ColumnCount(), 5U);
  std::vector<std::string> header;
  ASSERT_TRUE(table.ReadRow(header, 1));
  EXPECT_EQ(header, (std::vector<std::string>{"Month", "Payment", "Month", "Note", "Extra"}));
}

TEST_F(TextTable, CellsHoldingQuotesAndTheSeparatorComeBackWhole) {
  CWorksheetFile table(path_, ",");
  const std::vector<std::string> cells{"a\",\"b", "x,y", "it's", "\""};
  table.BeginTransaction();
  ASSERT_TRUE(table.AddHeaders({"h"}, false));
  ASSERT_TRUE(table.AddRow(cells, 0, false));
  std::vector<std::string> read;
  // Reading back inside the open transaction, cells with embedded quotes and separators come back
  // exactly as given.
  ASSERT_TRUE(table.ReadRow(read, 2));
  EXPECT_EQ(read, cells);
}

TEST_F(TextTable, AFileThatCannotBeWrittenReportsTheFailure) {
  // The folder does not exist, so the first write cannot create the file.
  CWorksheetFile table((folder_ / "missing" / "table.txt").string(), ",");
  EXPECT_FALSE(table.AddHeaders({"a"}, false));
  EXPECT_EQ(table.LastError(), "Error writing file\n");
}

}  // namespace
}  // namespace zentivo::worksheet
