// The tape's CSV as Gnumeric reads it: ssconvert turns the export into a Gnumeric sheet,
// whose value cells must be numbers (not text) that add up to the tape's total.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "core/engine.h"
#include "core/tape_file.h"
#include "core/tests/key_sequence.h"
#include "core/tests/recording_host.h"

namespace zentivo::core {
namespace {

namespace fs = std::filesystem;

fs::path processFolder() {
  const char* home = std::getenv("ZENTIVO_HOME");
  // CTest runs the cases as parallel processes: one folder per process.
  const fs::path folder = fs::path(home != nullptr ? home : fs::temp_directory_path().string()) /
                          ("tape-csv-gnumeric-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct SheetCell {
  int valueType = 0;  // Gnumeric's: 40 a number, 60 text
  std::string text;
};
using Sheet = std::map<std::pair<int, int>, SheetCell>;  // (row, column)

// The cells of the sheet ssconvert makes of the CSV file, or none when it fails.
Sheet gnumericSheet(const fs::path& csv) {
  const fs::path sheet = csv.parent_path() / "tape.gnumeric";
  const fs::path xml = csv.parent_path() / "tape.xml";
  const std::string command = "ssconvert '" + csv.string() + "' '" + sheet.string() + "' >/dev/null 2>&1 && gzip -dc '" +
                              sheet.string() + "' > '" + xml.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(xml);
  const std::regex cellPattern(R"re(<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)">([^<]*)</gnm:Cell>)re");
  Sheet cells;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, cellPattern))
      cells[{std::stoi(match[1]), std::stoi(match[2])}] = {std::stoi(match[3]), match[4]};
  }
  return cells;
}

TEST(TapeCsvInGnumeric, ItemValuesAreNumbersThatSumToTheTotal) {
  if (std::system("command -v ssconvert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "ssconvert (Debian package gnumeric, installed by scripts/setup) is missing";
  testing::RecordingHost host;
  CalculatorEngine engine(host, {.numbering = true}, [] { return TaxTable{}; });
  testing::pressKeys(engine, "1234.5 + 0.75 + 20 + 1000000 + 5.25 - 8 = =");
  const fs::path csv = processFolder() / "tape.csv";
  ASSERT_FALSE(saveTapeFile(csv, tapeCsv(engine.tape().text())));

  const Sheet cells = gnumericSheet(csv);
  ASSERT_FALSE(cells.empty()) << "ssconvert made no sheet of " << csv;
  constexpr int kNumber = 1, kMark = 2, kLabel = 3, kValue = 4;
  int items = 0;
  double sum = 0;
  std::optional<double> total;
  for (const auto& [at, cell] : cells) {
    if (at.first == 0 || at.second != kValue) continue;  // the heading row; other columns
    EXPECT_EQ(cell.valueType, 40) << "row " << at.first << ": \"" << cell.text << "\" is not a number";
    const double value = std::stod(cell.text);
    const auto label = cells.find({at.first, kLabel});
    if (label != cells.end() && label->second.text.starts_with("Total")) total = value;
    if (!cells.contains({at.first, kNumber})) continue;
    const auto mark = cells.find({at.first, kMark});
    sum += mark != cells.end() && mark->second.text == "-" ? -value : value;
    ++items;
  }
  EXPECT_EQ(items, 6);
  ASSERT_TRUE(total) << "no Total row";
  EXPECT_DOUBLE_EQ(*total, 1001252.5);
  EXPECT_DOUBLE_EQ(sum, *total);
}

}  // namespace
}  // namespace zentivo::core
