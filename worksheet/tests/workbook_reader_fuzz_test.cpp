// Mutated workbooks for the .xls reader: every case ends without a crash, and what is
// read stays within what the file can account for. The same check runs longer under
// libFuzzer (fuzz/workbook_reader_fuzzer.cpp) when built with clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "worksheet/biff8_bytes.h"
#include "worksheet/biff8_workbook.h"
#include "worksheet/compound_file.h"
#include "worksheet/tests/test_folder.h"
#include "worksheet/workbook_io.h"
#include "worksheet/workbook_size_check.h"
#include "worksheet/worksheet_file.h"

namespace zentivo::worksheet {
namespace {

constexpr std::uint32_t kSeed = 20261213;  // fixed, so a failure can be replayed

std::string sampleStream() {
  SheetTable schedule{"LoanPayments", {{std::string("Month"), std::string("Payment")}}};
  for (int row = 1; row <= 40; ++row) {
    schedule.rows.push_back({std::string("2026/") + std::to_string(row), FixedNumber{500.0 + row, 2}, 0.25 * row});
  }
  const SheetTable other{"Budget", {{std::string("Rent"), 1250.5, DateCell{"2026-01-31", DateStyle::date}}}};
  return build_biff8_workbook_stream({{schedule, other}});
}

std::size_t cellsRead(const Workbook& workbook) {
  std::size_t cells = 0;
  for (const SheetTable& sheet : workbook.sheets) {
    for (const SheetRow& row : sheet.rows) cells += row.size();
  }
  return cells;
}

// One of: flipped bytes, a record length changed, the stream cut short, a DIMENSIONS
// record inflated.
std::string mutated(std::string stream, std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> position(0, stream.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  switch (random() % 4) {
    case 0:
      for (int flips = 1 + static_cast<int>(random() % 8); flips > 0; --flips) {
        stream[position(random)] = static_cast<char>(byte(random));
      }
      break;
    case 1: {
      std::size_t at = 0;
      for (std::size_t skip = random() % 60; skip > 0 && at + 4 <= stream.size(); --skip) {
        at += 4 + (static_cast<unsigned char>(stream[at + 2]) | (static_cast<unsigned char>(stream[at + 3]) << 8));
      }
      if (at + 4 <= stream.size()) {
        stream[at + 2] = static_cast<char>(byte(random));
        stream[at + 3] = static_cast<char>(byte(random));
      }
      break;
    }
    case 2:
      stream.resize(position(random));
      break;
    default:
      for (std::size_t at = 0; at + 18 <= stream.size(); ++at) {
        if (stream[at] == '\x00' && stream[at + 1] == '\x02' && stream[at + 2] == '\x0E' && stream[at + 3] == '\x00') {
          stream[at + 8 + (random() % 4)] = static_cast<char>(byte(random));
          stream[at + 14 + (random() % 2)] = static_cast<char>(byte(random));
        }
      }
  }
  return stream;
}

TEST(WorkbookReaderFuzz, MutatedStreamsAreReadWithinBoundsOrRefused) {
  const auto path = (testing::fresh_test_folder("reader_fuzz") / "book.xls").string();
  const std::string sample = sampleStream();
  std::mt19937 random(kSeed);
  int read = 0;
  for (int round = 0; round < 400; ++round) {
    const std::string stream = mutated(sample, random);
    ASSERT_TRUE(write_compound_file(path, stream));
    if (const auto workbook = read_workbook_file(path)) {
      ++read;
      ASSERT_LE(cellsRead(*workbook), free_declared_cells + declared_cells_per_stream_byte * stream.size()) << round;
    }
  }
  EXPECT_GT(read, 0);  // the mutations leave some files readable, so the reader is reached
}

TEST(WorkbookReaderFuzz, RandomFilesAreRefused) {
  const auto path = (testing::fresh_test_folder("reader_fuzz_random") / "book.xls").string();
  std::mt19937 random(kSeed + 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 5000, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    if (round % 2 == 0 && bytes.size() >= 8) bytes.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    testing::write_file_bytes(path, bytes);
    EXPECT_FALSE(read_workbook_file(path).has_value()) << round;
  }
}

// A 12 KB workbook the fuzzer found on which libfreexl reads an unmapped address: it is
// refused, and a save into it leaves it as it was.
TEST(WorkbookReaderFuzz, AWorkbookThatCrashesFreexlIsRefusedAndKept) {
  const std::filesystem::path found =
      std::filesystem::path(ZENTIVO_WORKSHEET_TEST_SCRIPTS) / "fuzz_cases" / "freexl_segv.xls";
  const auto path = testing::fresh_test_folder("reader_fuzz_found") / "book.xls";
  std::filesystem::copy_file(found, path);
  const std::string old_bytes = testing::read_file_bytes(path);
  EXPECT_FALSE(read_workbook_file(path.string()).has_value());

  CWorksheetFile table(path.string(), "LoanPayments");
  table.BeginTransaction();
  table.AddHeaders({"Month", "Payment"}, false);
  EXPECT_FALSE(table.Commit());
  EXPECT_EQ(testing::read_file_bytes(path), old_bytes);
}

}  // namespace
}  // namespace zentivo::worksheet
