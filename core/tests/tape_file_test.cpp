// Tape files: saved as Copy All copies, kept on a failed save, refused when not a tape;
// the CSV rows a spreadsheet reads.
#include "core/tape_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/tests/test_files.h"

#include "core/engine.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

namespace fs = std::filesystem;

// Each test gets its own emptied folder under "tape_file_tests", so files left by an earlier run
// cannot change what open or save sees.
fs::path freshFolder(const std::string& name) { return test_files::freshFolder("tape_file_tests", name); }
using test_files::readBytes;

// Writes bytes exactly as given, in binary mode, so the refused-file cases keep their NULs and
// bare bytes.
void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

// Both LF and CRLF line ends are saved as CRLF, and UTF-8 text passes through. Opening turns the
// CRLF ends back into LF.
TEST(TapeFile, SavesCrlfTextAndOpensItAgain) {
  const fs::path path = freshFolder("round_trip") / "tape.txt";
  ASSERT_EQ(saveTapeFile(path, "12.\n+  3.\r\nInvoice 42 \u00e9\n"), std::nullopt);
  EXPECT_EQ(readBytes(path), "12.\r\n+  3.\r\nInvoice 42 \u00e9\r\n");
  // The save goes through a ".saving" file beside the target; it must be gone once the save
  // succeeds.
  EXPECT_FALSE(fs::exists(path.string() + ".saving"));
  const OpenedTapeFile opened = openTapeFile(path);
  ASSERT_TRUE(opened.text) << opened.error;
  EXPECT_EQ(*opened.text, "12.\n+  3.\nInvoice 42 \u00e9\n");
}

TEST(TapeFile, AFailedSaveKeepsTheOldFile) {
  const fs::path folder = freshFolder("failed_save");
  const fs::path path = folder / "tape.txt";
  writeBytes(path, "old\r\n");
  // A folder where the temporary file would go makes the save fail.
  fs::create_directories(path.string() + ".saving");
  // saveTapeFile returns an error message on failure and nothing on success.
  const auto error = saveTapeFile(path, "new\n");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("cannot be saved"), std::string::npos);
  // The old content must be left byte for byte when the temporary file cannot be written.
  EXPECT_EQ(readBytes(path), "old\r\n");
}

// One refused file: its folder name, its raw bytes, and a phrase the error message must contain.
struct RefusedCase {
  const char* name;
  std::string bytes;
  const char* reason;
};

class RefusedTapeFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTapeFile, OpensWithAClearMessage) {
  const fs::path path = freshFolder(GetParam().name) / "file";
  writeBytes(path, GetParam().bytes);
  const OpenedTapeFile opened = openTapeFile(path);
  EXPECT_FALSE(opened.text);
  EXPECT_NE(opened.error.find(GetParam().reason), std::string::npos) << opened.error;
}

// The four refused files are: bytes with NULs, a single byte that is not valid UTF-8, a file one
// byte over kMaxTapeFileBytes, and a line one character over kMaxTapeLineLength.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedTapeFile,
    ::testing::Values(RefusedCase{"Binary", std::string("PK\x03\x04\0\0", 6), "not a text file"},
                      RefusedCase{"InvalidUtf8", "caf\xe9\r\n", "not a text file"},
                      RefusedCase{"Huge", std::string(kMaxTapeFileBytes + 1, '1'), "too large"},
                      RefusedCase{"LongLine", std::string(kMaxTapeLineLength + 1, '7') + "\r\n", "too long"}),
    [](const ::testing::TestParamInfo<RefusedCase>& testCase) { return std::string(testCase.param.name); });

// A path that does not exist gives no text and a "cannot be read" message.
TEST(TapeFile, AMissingFileIsRefused) {
  const OpenedTapeFile opened = openTapeFile(freshFolder("missing") / "none.txt");
  EXPECT_FALSE(opened.text);
  EXPECT_NE(opened.error.find("cannot be read"), std::string::npos);
}

// Each tape line becomes one CSV row, starting with its line number. "#n" goes to the number
// column and the operator to mark. A label goes to label, and its value loses grouping and a
// trailing point, so "1,200." becomes 1200. Any other line is a note, quoted when it holds a
// comma. The empty last line still gives row 6.
TEST(TapeCsv, OneRowPerLineWithPlainNumbersAndNotes) {
  const std::string csv = tapeCsv(
      "#1                 1,200.\n#2              +  30.5\nInvoice 42, paid\n----\nRunning SubTotal  count=2   1,230.5\n\n");
  EXPECT_EQ(csv,
            "line,number,mark,label,value,note\r\n"
            "1,1,,,1200,\r\n"
            "2,2,+,,30.5,\r\n"
            "3,,,,,\"Invoice 42, paid\"\r\n"
            "4,,,,,----\r\n"
            "5,,,Running SubTotal  count=2,1230.5,\r\n"
            "6,,,,,\r\n");
}

TEST(TapeCsv, ItemValuesSumToTheTotal) {
  testing::RecordingHost host;
  CalculatorEngine engine(host, {.numbering = true}, [] { return TaxTable{}; });
  testing::pressKeys(engine, "1200 + 30.5 - 0.25 + 7 = =");
  const std::string csv = tapeCsv(engine.tape().text());
  double items = 0;
  double total = 0;
  std::istringstream rows(csv);
  std::string row;
  std::getline(rows, row);  // header
  while (std::getline(rows, row)) {
    std::vector<std::string> cells;
    // Drops the '\r' of the CRLF row end before splitting the cells.
    std::stringstream cellStream(row.substr(0, row.size() - 1));
    for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
    // Pads short rows to six cells so every column index below can be read.
    cells.resize(6);
    const double value = cells[4].empty() ? 0 : std::stod(cells[4]);
    // Numbered items are added with their mark's sign: 1200 + 30.5 − 0.25 + 7 = 1237.25, which
    // must equal the Total row.
    if (cells[3].starts_with("Total")) total = value;
    else if (!cells[1].empty()) items += cells[2] == "-" ? -value : value;
  }
  EXPECT_DOUBLE_EQ(items, 1237.25);
  EXPECT_DOUBLE_EQ(total, 1237.25);
}

}  // namespace
}  // namespace zentivo::core
