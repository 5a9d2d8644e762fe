// Files written here must open in other spreadsheet readers: python3-xlrd and Gnumeric's
// ssconvert. Each test is skipped when its reader is not installed.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "worksheet/tests/test_folder.h"
#include "worksheet/workbook.h"
#include "worksheet/workbook_io.h"
#include "worksheet/worksheet_file.h"

namespace zentivo::worksheet {
namespace {

using Cells = std::vector<std::string>;

struct CommandResult {
  int status;
  std::string output;
};

// Runs the command through the shell and collects its whole standard output. status stays -1 when
// the pipe cannot be opened; otherwise it holds pclose's wait status, which is 0 only for a normal
// exit with code 0.
CommandResult run_command(const std::string& command) {
  CommandResult result{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  // fread returns 0 at the end of output or on error, which ends the loop; each read appends
  // exactly the bytes received.
  for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    result.output.append(buffer.data(), read);
  }
  result.status = pclose(pipe);
  return result;
}

// Test paths hold no single quotes.
std::string shell_quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The Debian interpreter first: python3-xlrd is installed for it.
std::optional<std::string> python_with_xlrd() {
  // Interpreters are tried in order and the first that can import xlrd is used; the import's error
  // output is discarded.
  for (const std::string python : {"/usr/bin/python3", "python3"}) {
    if (run_command(python + " -c 'import xlrd' 2>/dev/null").status == 0) return python;
  }
  return std::nullopt;
}

// command -v exits with 0 only when ssconvert is found on the shell's search path.
bool has_ssconvert() { return run_command("command -v ssconvert >/dev/null 2>&1").status == 0; }

// Sheets by name, each a list of rows, from the script's output.
std::vector<std::pair<std::string, std::vector<Cells>>> parse_sheets(const std::string& output) {
  std::vector<std::pair<std::string, std::vector<Cells>>> sheets;
  std::istringstream lines(output);
  // Each line is split at every tab and empty fields are kept. A line whose first field is "sheet"
  // opens a new sheet named by its second field. Any other line becomes a row of the latest sheet
  // without its first field, and lines before the first sheet line are dropped.
  for (std::string line; std::getline(lines, line);) {
    Cells fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    fields.push_back(line.substr(start));
    if (fields.front() == "sheet") {
      sheets.push_back({fields.at(1), {}});
    } else if (!sheets.empty()) {
      sheets.back().second.emplace_back(fields.begin() + 1, fields.end());
    }
  }
  return sheets;
}

// A 120-payment schedule laid out as the loan calculators save it.
std::vector<Cells> loan_schedule_rows() {
  // 125 rows: the opening balance, 120 monthly payments of 500.00, a total, a blank row and two
  // text rows. With the header in row 1, the payments fill rows 3 to 122.
  std::vector<Cells> rows{{"2026/01/31", "", "", "", "41210.74"}};
  for (int month = 1; month <= 120; ++month) {
    rows.push_back({"2026/" + std::to_string(month), "500.00", "1.00", "499.00", std::to_string(month) + ".00"});
  }
  rows.push_back({"Total:", "60000.00", "18789.26", "41210.74", ""});
  rows.push_back({"", "", "", "", ""});
  rows.push_back({"Monthly payment is:   $ 500.00 each payment", "", "", "", ""});
  // One cell mixing quotes, punctuation and non-ASCII text, so a reader must show it whole.
  rows.push_back({"it's \"quoted\", a,;.?b and € 日本", "", "", "", ""});
  return rows;
}

const Cells schedule_header{"Month", "Payment", "Interest", "Principal", "Balance"};

// Declared ahead so the two-argument form can pass the monthly header.
void save_schedule(const std::string& path, const Cells& header, const std::vector<Cells>& rows);
void save_schedule(const std::string& path, const std::vector<Cells>& rows) {
  save_schedule(path, schedule_header, rows);
}

// What a reader shows for a saved row: an empty cell was stored as one space.
Cells as_saved(Cells row) {
  for (std::string& cell : row) {
    if (cell.empty()) cell = " ";
  }
  return row;
}

// What xlrd's script prints for a saved cell: a number cell as Python's repr ("500.0").
Cells as_read_by_xlrd(Cells row) {
  for (std::string& cell : row) {
    if (cell.empty()) {
      cell = " ";
    } else if (const std::optional<FixedNumber> number = fixed_number_from_text(cell)) {
      std::array<char, 32> text{};
      const auto written = std::to_chars(text.data(), text.data() + text.size(), number->value);
      cell.assign(text.data(), written.ptr);
      if (cell.find_first_of(".e") == std::string::npos) cell += ".0";
    }
  }
  return row;
}

// The same schedule paid quarterly: its own header and fewer rows.
const Cells quarter_header{"Quarter", "Payment", "Interest", "Principal", "Balance"};
std::vector<Cells> quarterly_rows() {
  std::vector<Cells> rows{{"2026/01/31", "", "", "", "41210.74"}};
  for (int quarter = 1; quarter <= 40; ++quarter) {
    rows.push_back({"2026/" + std::to_string(quarter), "1500.00", "3.00", "1497.00", std::to_string(quarter) + ".00"});
  }
  rows.push_back({"Total:", "60000.00", "18789.26", "41210.74", ""});
  return rows;
}

// Opens the file's LoanPayments table and writes the header and every row inside one transaction,
// which must be committed last. A failed header or commit fails the test with the file's last
// error.
void save_schedule(const std::string& path, const Cells& header, const std::vector<Cells>& rows) {
  CWorksheetFile table(path, "LoanPayments");
  table.BeginTransaction();
  ASSERT_TRUE(table.AddHeaders(header, false)) << table.LastError();
  for (const Cells& row : rows) table.AddRow(row, 0, false);
  ASSERT_TRUE(table.Commit()) << table.LastError();
}

TEST(ExternalReaders, XlrdReadsBothSheetsOfAScheduleSavedTwice) {
  const std::optional<std::string> python = python_with_xlrd();
  if (!python) GTEST_SKIP() << "python3-xlrd is not installed";
  const auto folder = testing::fresh_test_folder("xlrd_schedule");
  const std::string path = (folder / "loan.xls").string();
  const std::vector<Cells> rows = loan_schedule_rows();
  save_schedule(path, rows);
  // Saving again to the same file replaces the named sheet; the test expects the earlier schedule
  // to remain in a sheet called WorksheetBackup.
  save_schedule(path, quarter_header, quarterly_rows());

  const std::string script = std::string(ZENTIVO_WORKSHEET_TEST_SCRIPTS) + "/read_with_xlrd.py";
  const CommandResult result = run_command(*python + " " + shell_quoted(script) + " " + shell_quoted(path));
  ASSERT_EQ(result.status, 0) << result.output;
  const auto sheets = parse_sheets(result.output);
  ASSERT_EQ(sheets.size(), 2U);
  // The named sheet holds exactly the new schedule, the backup sheet exactly the old.
  const std::pair<const char*, std::pair<Cells, std::vector<Cells>>> expected[] = {
      {"LoanPayments", {quarter_header, quarterly_rows()}}, {"WorksheetBackup", {schedule_header, rows}}};
  for (std::size_t sheet = 0; sheet < 2; ++sheet) {
    const auto& [name, content] = expected[sheet];
    EXPECT_EQ(sheets[sheet].first, name);
    const std::vector<Cells>& read = sheets[sheet].second;
    // One row more than the data, because the script's first row is the header.
    ASSERT_EQ(read.size(), content.second.size() + 1) << name;
    EXPECT_EQ(read.front(), content.first) << name;
    for (std::size_t index = 0; index < content.second.size(); ++index) {
      // index + 2 is the sheet's row number, since the header is row 1.
      EXPECT_EQ(read[index + 1], as_read_by_xlrd(content.second[index])) << name << " row " << index + 2;
    }
  }
}

TEST(ExternalReaders, XlrdReadsStringsSpanningSeveralRecordsAndNumbers) {
  const std::optional<std::string> python = python_with_xlrd();
  if (!python) GTEST_SKIP() << "python3-xlrd is not installed";
  const auto folder = testing::fresh_test_folder("xlrd_long");
  const std::string path = (folder / "long.xls").string();
  std::string wide;
  // 12000 two-byte characters and 30000 one-byte ones each far exceed one record's data, so both
  // strings must run on over more than two records.
  for (int i = 0; i < 12000; ++i) wide += "ж";
  const std::string narrow(30000, 'x');
  ASSERT_TRUE(write_workbook_file(path, {{{"Long", {{wide, narrow, 1250.5}, {std::string("after")}}}}}));

  const std::string script = std::string(ZENTIVO_WORKSHEET_TEST_SCRIPTS) + "/read_with_xlrd.py";
  const CommandResult result = run_command(*python + " " + shell_quoted(script) + " " + shell_quoted(path));
  ASSERT_EQ(result.status, 0);
  const auto sheets = parse_sheets(result.output);
  ASSERT_EQ(sheets.size(), 1U);
  ASSERT_EQ(sheets[0].second.size(), 2U);
  EXPECT_TRUE(sheets[0].second[0] == (Cells{wide, narrow, "1250.5"}));
  // The shorter second row comes back padded with empty strings to the three cells of the first.
  EXPECT_EQ(sheets[0].second[1], (Cells{"after", "", ""}));
}

// Fields of one CSV line as ssconvert writes them (quotes doubled inside quoted fields).
Cells csv_fields(const std::string& line) {
  // Starts with one empty field, so an empty line yields one empty cell. Inside quotes a doubled
  // quote adds one quote; any other quote toggles quoting, and a comma outside quotes starts the
  // next field. For example, "a ""b""",c gives a "b" and c.
  Cells fields(1);
  bool in_quotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char character = line[i];
    if (in_quotes && character == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (character == '"') {
      in_quotes = !in_quotes;
    } else if (character == ',' && !in_quotes) {
      fields.emplace_back();
    } else {
      fields.back() += character;
    }
  }
  return fields;
}

TEST(ExternalReaders, GnumericConvertsEachSheetWithItsRows) {
  if (!has_ssconvert()) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  const auto folder = testing::fresh_test_folder("ssconvert_schedule");
  const std::string path = (folder / "loan.xls").string();
  const std::vector<Cells> rows = loan_schedule_rows();
  save_schedule(path, rows);
  save_schedule(path, quarter_header, quarterly_rows());

  // Cells as Gnumeric shows them, numbers in their number format.
  const std::string command = "ssconvert -T Gnumeric_stf:stf_assistant -O 'format=preserve separator=,' -S " +
                              shell_quoted(path) + " " + shell_quoted(folder / "sheet_%s.csv") + " 2>&1";
  const CommandResult result = run_command(command);
  ASSERT_EQ(result.status, 0) << result.output;
  const auto read_sheet = [&](const char* name) {
    std::istringstream csv(testing::read_file_bytes(folder / (std::string("sheet_") + name + ".csv")));
    std::vector<Cells> read;
    for (std::string line; std::getline(csv, line);) read.push_back(csv_fields(line));
    return read;
  };
  const std::vector<Cells> saved = read_sheet("LoanPayments");
  ASSERT_EQ(saved.size(), quarterly_rows().size() + 1);
  EXPECT_EQ(saved.front(), quarter_header);
  // Numbers show the decimals they were written with.
  EXPECT_EQ(saved[2], (Cells{"2026/1", "1500.00", "3.00", "1497.00", "1.00"}));
  // The Total row's empty balance cell was saved as one space and reads back so.
  EXPECT_EQ(saved.back(), (Cells{"Total:", "60000.00", "18789.26", "41210.74", " "}));

  const std::vector<Cells> backup = read_sheet("WorksheetBackup");
  ASSERT_EQ(backup.size(), rows.size() + 1);
  EXPECT_EQ(backup.front(), schedule_header);
  EXPECT_EQ(backup.back(), as_saved(rows.back()));
}

TEST(ExternalReaders, GnumericSumsTheAmountColumn) {
  if (!has_ssconvert()) GTEST_SKIP() << "Gnumeric's ssconvert is not installed";
  const auto folder = testing::fresh_test_folder("ssconvert_sum");
  const std::string path = (folder / "loan.xls").string();
  save_schedule(path, loan_schedule_rows());
  const std::string script = std::string(ZENTIVO_WORKSHEET_TEST_SCRIPTS) + "/sum_with_gnumeric.py";
  const CommandResult result =
      run_command("python3 " + shell_quoted(script) + " " + shell_quoted(path) + " LoanPayments B3:B122 2>&1");
  ASSERT_EQ(result.status, 0) << result.output;
  // stod reads the number at the start of the output, so the script must print the sum first.
  EXPECT_EQ(std::stod(result.output), 60000.0) << result.output;
}

}  // namespace
}  // namespace zentivo::worksheet
