/*
 * Tests CWorksheetFile in workbook mode, chosen by a path ending in ".xls"; the second argument
 * names the sheet. Changes are held until Commit. Commit writes the named sheet, moves the sheet's
 * earlier contents to a sheet called "WorksheetBackup" and keeps the workbook's other sheets.
 * Results are checked by reading the file back with read_workbook_file and rendering cells with
 * cell_text. A file that cannot be read as a plain workbook is refused and left byte for byte as
 * it was. Further tests cover the refusal messages, number recognition and sheet name rules.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "worksheet/biff8_bytes.h"
#include "worksheet/biff8_workbook.h"
#include "worksheet/compound_file.h"
#include "worksheet/tests/test_folder.h"
#include "worksheet/workbook_io.h"
#include "worksheet/worksheet_file.h"

namespace zentivo::worksheet {
namespace {

using testing::fresh_test_folder;
using testing::read_file_bytes;
using testing::write_file_bytes;
using Cells = std::vector<std::string>;

// Five columns shared by the schedule saves and by the tests that check a refused file is left as
// it was.
const Cells schedule_header{"Month", "Payment", "Interest", "Principal", "Balance"};

// Rows of the named sheet as text, as a reader of the file sees them.
std::vector<Cells> sheet_texts(const std::string& path, const std::string& sheet_name) {
  // An unreadable workbook or a missing sheet yields no rows, so a comparison against expected
  // rows fails instead of crashing. The sheet name is matched ignoring ASCII case.
  const std::optional<Workbook> workbook = read_workbook_file(path);
  if (!workbook) return {};
  const std::optional<std::size_t> index = find_sheet(*workbook, sheet_name);
  if (!index) return {};
  std::vector<Cells> rows;
  for (const SheetRow& row : workbook->sheets[*index].rows) {
    Cells texts;
    // cell_text prints doubles in their shortest form, so 500.0 comes back as "500".
    for (const CellValue& cell : row) texts.push_back(cell_text(cell));
    rows.push_back(texts);
  }
  return rows;
}

// Empty when the file cannot be read as a workbook.
std::vector<std::string> sheet_names(const std::string& path) {
  std::vector<std::string> names;
  if (const auto workbook = read_workbook_file(path)) {
    for (const SheetTable& sheet : workbook->sheets) names.push_back(sheet.name);
  }
  return names;
}

class WorkbookTable : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the suite and the test, so each test starts from an empty folder.
    folder_ = fresh_test_folder(std::string(test->test_suite_name()) + "." + test->name());
    path_ = (folder_ / "schedule.xls").string();
  }

  // What a loan schedule save does: header, then rows, then one commit.
  void SaveSchedule(const std::vector<Cells>& rows) {
    // Backup is on by default, so saving over an existing file moves the old sheet to the backup
    // sheet. A failing ASSERT in this void helper only returns from the helper, and the calling
    // test then carries on.
    CWorksheetFile table(path_, "LoanPayments");
    table.BeginTransaction();
    table.AddHeaders(schedule_header, false);
    for (const Cells& row : rows) table.AddRow(row, 0, false);
    ASSERT_TRUE(table.Commit()) << table.LastError();
  }

  std::filesystem::path folder_;
  std::string path_;
};

TEST_F(WorkbookTable, SavingToANewFileCreatesTheSheetWithOneRowPerLine) {
  // The header is row 1, and row 0 appends each row after it.
  SaveSchedule({{"2026/01/31", "", "", "", "41210.74"}, {"2026/02/28", "500.00", "274.74", "225.26", "40985.48"}});
  EXPECT_EQ(sheet_names(path_), std::vector<std::string>{"LoanPayments"});
  // An empty cell is kept as a single space; amounts are read back as numbers.
  EXPECT_EQ(sheet_texts(path_, "LoanPayments"),
            (std::vector<Cells>{schedule_header,
                                {"2026/01/31", " ", " ", " ", "41210.74"},
                                {"2026/02/28", "500", "274.74", "225.26", "40985.48"}}));
}

TEST_F(WorkbookTable, SavingAgainMovesTheOldSheetToTheBackupSheetAndWritesOnlyTheNewOne) {
  SaveSchedule({{"old 1", "1", "1", "1", "1"}, {"old 2", "2", "2", "2", "2"}});
  const std::vector<Cells> old_rows = sheet_texts(path_, "LoanPayments");
  const std::string old_bytes = read_file_bytes(path_);

  // Nothing is written before the commit; the named sheet starts afresh.
  CWorksheetFile table(path_, "LoanPayments");
  // In workbook mode with backup on, opening writes nothing and does not load the old rows;
  // compare WithoutBackupNoBackupSheetIsMade, where they are loaded.
  EXPECT_EQ(read_file_bytes(path_), old_bytes);
  EXPECT_EQ(table.TotalRows(), 0U);
  EXPECT_FALSE(table.HasHeaderRow());

  const Cells quarter_header{"Quarter", "Payment", "Interest", "Principal", "Balance"};
  table.BeginTransaction();
  ASSERT_TRUE(table.AddHeaders(quarter_header, false)) << table.LastError();
  ASSERT_TRUE(table.AddRow({"new", "3", "3", "3", "3"}, 0, false));
  ASSERT_TRUE(table.Commit());
  // The backup sheet comes after the named sheet.
  EXPECT_EQ(sheet_names(path_), (std::vector<std::string>{"LoanPayments", "WorksheetBackup"}));
  const std::vector<Cells> new_rows{quarter_header, {"new", "3", "3", "3", "3"}};
  EXPECT_EQ(sheet_texts(path_, "LoanPayments"), new_rows);
  EXPECT_EQ(sheet_texts(path_, "WorksheetBackup"), old_rows);

  // A third save replaces the older backup sheet rather than adding another.
  SaveSchedule({{"third", "4", "4", "4", "4"}});
  // Still two sheets, and the backup now holds the second save rather than the first.
  EXPECT_EQ(sheet_names(path_), (std::vector<std::string>{"LoanPayments", "WorksheetBackup"}));
  EXPECT_EQ(sheet_texts(path_, "WorksheetBackup"), new_rows);
}

TEST_F(WorkbookTable, AFailedCommitLeavesTheWorkbookAsItWas) {
  SaveSchedule({{"old", "1", "1", "1", "1"}});
  const std::string old_bytes = read_file_bytes(path_);
  CWorksheetFile table(path_, "LoanPayments");
  table.BeginTransaction();
  // 300 columns is more than a sheet's 256, so the commit is refused and the earlier workbook
  // bytes stay.
  table.AddHeaders(Cells(300, "x"), false);  // more columns than a sheet holds
  EXPECT_FALSE(table.Commit());
  EXPECT_EQ(read_file_bytes(path_), old_bytes);
  EXPECT_EQ(sheet_names(path_), std::vector<std::string>{"LoanPayments"});
}

TEST_F(WorkbookTable, DataCellsHoldingANumberAreNumbersWithTheirDecimals) {
  // "500.00", "-274.7", "0.1250" and "41210" become 500.0, -274.7, 0.125 and 41210.0. The
  // date-like first cell and the cells of the "Total:" row are not plain decimals and stay text.
  SaveSchedule({{"2026/02/28", "500.00", "-274.7", "0.1250", "41210"}, {"Total:", "007", "1.", "1e3", "1,000.00"}});
  const std::optional<Workbook> workbook = read_workbook_file(path_);
  ASSERT_TRUE(workbook);
  // The header cell "Payment" is read back as text.
  const SheetRow& header = workbook->sheets[0].rows[0];
  EXPECT_TRUE(std::holds_alternative<std::string>(header[1]));
  const SheetRow& numbers = workbook->sheets[0].rows[1];
  EXPECT_EQ(numbers[0], CellValue(std::string("2026/02/28")));
  EXPECT_EQ(numbers[1], CellValue(500.0));
  EXPECT_EQ(numbers[2], CellValue(-274.7));
  EXPECT_EQ(numbers[3], CellValue(0.125));
  EXPECT_EQ(numbers[4], CellValue(41210.0));
  // Leading zeros, a bare point, exponents and grouping stay text.
  for (const CellValue& cell : workbook->sheets[0].rows[2]) EXPECT_TRUE(std::holds_alternative<std::string>(cell));

  // Saved again, the old sheet's numbers stay numbers in the backup sheet.
  SaveSchedule({});
  const std::optional<Workbook> again = read_workbook_file(path_);
  ASSERT_TRUE(again);
  const auto backup = find_sheet(*again, "WorksheetBackup");
  ASSERT_TRUE(backup);
  EXPECT_EQ(again->sheets[*backup].rows[1][1], CellValue(500.0));
}

TEST(FixedNumberText, ShowsTheDecimalsItWasWrittenWith) {
  // "500.00" keeps its 2 decimals, so it prints back as written. "12345678901234567" has 17
  // digits, over the 15 allowed. "-" has no digits, and " 5" does not start with one.
  EXPECT_EQ(cell_text(*fixed_number_from_text("500.00")), "500.00");
  EXPECT_EQ(cell_text(*fixed_number_from_text("-0.1250")), "-0.1250");
  EXPECT_EQ(fixed_number_from_text("12345678901234567"), std::nullopt);
  EXPECT_EQ(fixed_number_from_text("-"), std::nullopt);
  EXPECT_EQ(fixed_number_from_text(" 5"), std::nullopt);
}

// A workbook whose DIMENSIONS record claims the whole sheet, 65536 rows by 256 columns.
std::string inflated_workbook_stream() {
  // Each BIFF record is a little-endian 16-bit type, then a 16-bit payload length, then the
  // payload. The loop steps from header to header.
  std::string stream = build_biff8_workbook_stream({{{"Budget", {{std::string("Rent"), 1250.5}}}}});
  for (std::size_t position = 0; position + 4 <= stream.size();) {
    const auto type = static_cast<std::uint16_t>(static_cast<unsigned char>(stream[position]) |
                                                 (static_cast<unsigned char>(stream[position + 1]) << 8));
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(stream[position + 2]) |
                                                 (static_cast<unsigned char>(stream[position + 3]) << 8));
    if (type == 0x0200) {
      std::string dimensions;
      // The fields are: first row 0, row past the last 65536, first column 0, column past the last
      // 256, then a reserved 0. That declares 16,777,216 cells for a sheet that holds two.
      biff8::put_u32(dimensions, 0);
      biff8::put_u32(dimensions, 65536);
      biff8::put_u16(dimensions, 0);
      biff8::put_u16(dimensions, 256);
      biff8::put_u16(dimensions, 0);
      stream.replace(position + 4, length, dimensions);
    }
    position += 4 + length;
  }
  return stream;
}

TEST_F(WorkbookTable, AWorkbookDeclaringFarMoreCellsThanItHoldsIsRefusedAndKept) {
  // The stream is wrapped as a compound file, so the reader gets past the container and judges the
  // declared size.
  ASSERT_TRUE(write_compound_file(path_, inflated_workbook_stream()));
  const std::string old_bytes = read_file_bytes(path_);
  EXPECT_FALSE(read_workbook_file(path_).has_value());

  CWorksheetFile table(path_, "LoanPayments");
  table.BeginTransaction();
  table.AddHeaders(schedule_header, false);
  // The unreadable workbook is refused rather than overwritten, so the file's bytes stay the same.
  EXPECT_FALSE(table.Commit());
  EXPECT_EQ(read_file_bytes(path_), old_bytes);
}

TEST_F(WorkbookTable, WithoutBackupNoBackupSheetIsMade) {
  SaveSchedule({{"a", "1", "1", "1", "1"}});
  // With backup off, the constructor loads the existing sheet, which has a header, and leaves the
  // file unchanged.
  CWorksheetFile table(path_, "LoanPayments", false);
  EXPECT_EQ(sheet_names(path_), std::vector<std::string>{"LoanPayments"});
  EXPECT_TRUE(table.HasHeaderRow());
}

TEST_F(WorkbookTable, OtherSheetsOfTheWorkbookAreKept) {
  const SheetTable other{"Budget", {{std::string("Item"), std::string("Amount")}, {std::string("Rent"), 1250.5}}};
  ASSERT_TRUE(write_workbook_file(path_, {{other}}));

  // This name matches no sheet, so the new sheet is appended after "Budget". Budget's rows must
  // come back equal, 1250.5 included as a double.
  CWorksheetFile table(path_, "CalcuAmount");
  table.BeginTransaction();
  table.AddHeaders({"Month", "Payment"}, false);
  table.AddRow({"1", "500.00"}, 0, false);
  ASSERT_TRUE(table.Commit());

  const std::optional<Workbook> workbook = read_workbook_file(path_);
  ASSERT_TRUE(workbook);
  ASSERT_EQ(workbook->sheets.size(), 2U);
  EXPECT_EQ(workbook->sheets[0].name, "Budget");
  EXPECT_TRUE(workbook->sheets[0].rows == other.rows) << "numbers must stay numbers";
  EXPECT_EQ(workbook->sheets[1].name, "CalcuAmount");
}

TEST_F(WorkbookTable, AnExistingSheetIsReadWithNumbersAsText) {
  // The sheet is stored as "loanpayments" and found as "LoanPayments" because names match
  // regardless of ASCII case.
  ASSERT_TRUE(write_workbook_file(
      path_, {{{"loanpayments", {{std::string("Month"), std::string("Balance")}, {1.0, 500.0}, {2.0, 0.1}}}}}));
  CWorksheetFile table(path_, "LoanPayments", false);
  EXPECT_EQ(table.TotalRows(), 3U);
  EXPECT_EQ(table.ColumnCount(), 2U);
  Cells cells;
  // The first ReadRow with row 0 gives row 1, the header. Later reads give rows 2 and 3, where
  // 500.0 and 0.1 are shown as "500" and "0.1".
  ASSERT_TRUE(table.ReadRow(cells, 0));
  EXPECT_EQ(cells, (Cells{"Month", "Balance"}));
  ASSERT_TRUE(table.ReadRow(cells, 0));
  EXPECT_EQ(cells, (Cells{"1", "500"}));
  ASSERT_TRUE(table.ReadRow(cells, 0));
  EXPECT_EQ(cells, (Cells{"2", "0.1"}));
}

// The header and the row are each sent only when non-empty; error is what LastError must hold
// after those calls.
struct RefusalCase {
  const char* title;
  Cells header;
  Cells row;
  const char* error;
};

// gtest prints a parameter with this function in failure output, so a failing case shows its
// title.
void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.title; }

class WorkbookRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WorkbookRefusal, RefusesWithItsMessage) {
  // Each case gets a folder named from its title, so cases do not share a file.
  const auto folder = fresh_test_folder(std::string("refusal_") + GetParam().title);
  CWorksheetFile table((folder / "book.xls").string(), "Sheet");
  table.BeginTransaction();
  if (!GetParam().header.empty()) table.AddHeaders(GetParam().header, false);
  if (!GetParam().row.empty()) table.AddRow(GetParam().row, 0, false);
  // Only the message is checked, not what each call returned.
  EXPECT_EQ(table.LastError(), GetParam().error);
}

// The lambda names each case after its title, so titles must stay letters, digits and underscores
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Errors, WorkbookRefusal,
    ::testing::Values(RefusalCase{"duplicate_header", {"Month", "Pay", "Month"}, {}, "Duplicate header row field:Month\n"},
                      RefusalCase{"no_header", {}, {"a"}, "No header row. Add header row first\n"},
                      RefusalCase{"too_many_cells", {"a", "b"}, {"1", "2", "3"},
                                  "Number of columns to be added cannot be greater than the number of fields\n"}),
    [](const ::testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.title); });

TEST_F(WorkbookTable, HeaderRowsMayGrowButNotShrink) {
  CWorksheetFile table(path_, "Sheet");
  table.BeginTransaction();
  ASSERT_TRUE(table.AddHeaders({"a", "b"}, false));
  // In workbook mode a header already present is refused, unlike text mode. A new one such as "c"
  // is appended.
  EXPECT_FALSE(table.AddHeaders({"b"}, false));
  EXPECT_EQ(table.LastError(), "Duplicate header row field:b\n");
  ASSERT_TRUE(table.AddHeaders({"c"}, false));
  EXPECT_EQ(table.ColumnCount(), 3U);
  // true asks to replace the header row, and one column cannot replace three. This message has no
  // trailing newline.
  EXPECT_FALSE(table.AddHeaders({"x"}, true));
  EXPECT_EQ(table.LastError(),
            "Number of columns in new header row cannot be less than the number of columns in previous header row");
  Cells header;
  ASSERT_TRUE(table.ReadRow(header, 1));
  EXPECT_EQ(header, (Cells{"a", "b", "c"}));
}

TEST_F(WorkbookTable, CellsThatAreNoPlainNumberStayText) {
  // 300 characters, over the 255 a stored cell keeps.
  const std::string long_text(300, 'L');
  const Cells row{"it's", "say \"hi\"", "a\",;.?\"b", "x,;.?y", "Zahlung 12 €", "日本", long_text};
  CWorksheetFile table(path_, "Quotes");
  table.BeginTransaction();
  table.AddHeaders({"1", "2", "3", "4", "5", "6", "7"}, false);
  ASSERT_TRUE(table.AddRow(row, 0, false));
  Cells read;
  // Before the commit the row comes back in full, long cell included.
  ASSERT_TRUE(table.ReadRow(read, 2));
  EXPECT_EQ(read, row);
  ASSERT_TRUE(table.Commit());

  Cells written = row;
  written.back() = std::string(255, 'L');  // every column holds at most 255 characters
  const std::vector<Cells> rows = sheet_texts(path_, "Quotes");
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[1], written);
}

TEST_F(WorkbookTable, ShortRowsLeaveTheirLastCellsBlank) {
  CWorksheetFile table(path_, "Sheet");
  table.BeginTransaction();
  table.AddHeaders({"a", "b", "c"}, false);
  // A short row reads back with "" in its missing cells. The row skipped by writing to row 4 (row
  // 3) reads back as single spaces.
  ASSERT_TRUE(table.AddRow({"1"}, 0, false));
  ASSERT_TRUE(table.AddRow({"4", "5", "6"}, 4, false));
  ASSERT_TRUE(table.Commit());
  EXPECT_EQ(sheet_texts(path_, "Sheet"),
            (std::vector<Cells>{{"a", "b", "c"}, {"1", "", ""}, {" ", " ", " "}, {"4", "5", "6"}}));
}

TEST_F(WorkbookTable, AFileThatIsNotAWorkbookIsNeverOverwritten) {
  // A text file with an ".xls" ending cannot be read as a workbook, so no header is found and the
  // commit is refused.
  write_file_bytes(path_, "not a workbook\r\n");
  CWorksheetFile table(path_, "LoanPayments");
  EXPECT_FALSE(table.HasHeaderRow());
  table.BeginTransaction();
  table.AddHeaders(schedule_header, false);
  EXPECT_FALSE(table.Commit());
  // rfind at position 0 checks that the message starts with this text.
  EXPECT_EQ(table.LastError().rfind("Error writing file: " + path_ + " is not a workbook", 0), 0u) << table.LastError();
  EXPECT_EQ(read_file_bytes(path_), "not a workbook\r\n");
}

TEST_F(WorkbookTable, AWorkbookWithFormulasIsNotRewrittenWithoutThem) {
  // A one-sheet workbook whose sheet ends with a formula cell (=1).
  std::string stream = build_biff8_workbook_stream({{{"Budget", {{std::string("Rent"), 1250.5}}}}});
  std::string formula;
  // A FORMULA record payload: row 0, column 2, format index 15, a cached result of 1.0, option
  // flags, a zero 32-bit field, then a formula of 3 bytes.
  for (const std::uint16_t field : {0, 2, 15}) biff8::put_u16(formula, field);
  biff8::put_f64(formula, 1.0);
  biff8::put_u16(formula, 0);
  biff8::put_u32(formula, 0);
  biff8::put_u16(formula, 3);
  formula += std::string("\x1E\x01\x00", 3);
  std::string record;
  biff8::append_record(record, 0x0006, formula);
  // The record goes just before the stream's last record, which is only a header with no payload,
  // so it ends up inside the sheet.
  stream.insert(stream.size() - biff8::record_header_size, record);
  ASSERT_TRUE(write_compound_file(path_, stream));
  const std::string old_bytes = read_file_bytes(path_);

  CWorksheetFile table(path_, "LoanPayments");
  table.BeginTransaction();
  table.AddHeaders(schedule_header, false);
  EXPECT_FALSE(table.Commit());
  // Rewriting would drop the formula, so the workbook is refused and its bytes kept.
  EXPECT_EQ(table.LastError().rfind("Error writing file: " + path_ + " is not a workbook", 0), 0u) << table.LastError();
  EXPECT_EQ(read_file_bytes(path_), old_bytes);
}

TEST_F(WorkbookTable, AFolderThatDoesNotExistReportsTheFailure) {
  // The message names the missing folder. The failure comes from the first write, not from a
  // commit.
  CWorksheetFile table((folder_ / "missing" / "book.xls").string(), "Sheet");
  EXPECT_FALSE(table.AddHeaders({"a"}, false));
  EXPECT_EQ(table.LastError(), "Error writing file: the folder " + (folder_ / "missing").string() + " does not exist\n");
}

TEST_F(WorkbookTable, ModeFollowsTheFileEnding) {
  // The ending is matched ignoring case. ".xlsx", and a name that is only "xls" with no dot, both
  // give text mode.
  EXPECT_TRUE(CWorksheetFile((folder_ / "UPPER.XLS").string(), "Sheet").IsWorksheetMode());
  EXPECT_FALSE(CWorksheetFile((folder_ / "new.xlsx").string(), ",").IsWorksheetMode());
  EXPECT_FALSE(CWorksheetFile((folder_ / "xls").string(), ",").IsWorksheetMode());
}

TEST_F(WorkbookTable, SheetNamesExcelCannotShowAreRefused) {
  // '[' is one of the characters a sheet name may not hold. The refusal comes before any file is
  // created.
  CWorksheetFile table(path_, "Loan[1]");
  EXPECT_FALSE(table.AddHeaders({"a"}, false));
  EXPECT_EQ(table.LastError(), "Error writing file: \"Loan[1]\" is not a valid sheet name\n");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace zentivo::worksheet
