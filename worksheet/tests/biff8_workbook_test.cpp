/*
 * Checks the BIFF8 workbook stream both by its bytes and by writing and reading files. records_of
 * cuts the stream into records, each a four-byte little-endian header (type, data length) followed
 * by its data. It keeps each record's start so tests can match stream positions stored inside
 * other records. Two tests check that sheet positions and the string-table index point at real
 * records and that no record's data exceeds the limit. The parameterized and date tests write a
 * file, read it back with read_workbook_file and compare sheets and cells.
 */
#include "worksheet/biff8_workbook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "worksheet/tests/test_folder.h"
#include "worksheet/workbook_io.h"

namespace zentivo::worksheet {
namespace {

// Type comes from the header, position is the offset of the header in the stream, and data is the
// bytes after the header.
struct Record {
  std::uint16_t type;
  std::size_t position;
  std::string data;
};

std::uint16_t u16_at(const std::string& bytes, std::size_t position) {
  // The low byte comes first. Casting to unsigned char stops bytes above 0x7F from being
  // sign-extended into the high bits.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[position]) |
                                    (static_cast<unsigned char>(bytes[position + 1]) << 8));
}

std::uint32_t u32_at(const std::string& bytes, std::size_t position) {
  return u16_at(bytes, position) | (static_cast<std::uint32_t>(u16_at(bytes, position + 2)) << 16);
}

std::vector<Record> records_of(const std::string& stream) {
  std::vector<Record> records;
  std::size_t position = 0;
  // Stops once fewer than four bytes remain. A final record whose length runs past the end is cut
  // short by substr but still pushes position past the size, which the expectation below reports.
  while (position + 4 <= stream.size()) {
    const std::uint16_t length = u16_at(stream, position + 2);
    records.push_back({u16_at(stream, position), position, stream.substr(position + 4, length)});
    position += 4 + length;
  }
  EXPECT_EQ(position, stream.size()) << "the last record runs past the stream";
  return records;
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Many distinct strings, some wide, so the string table needs CONTINUE records.
SheetTable many_strings_sheet(std::size_t rows) {
  SheetTable sheet{"Many", {}};
  // Each row adds two distinct strings and a number; row 2, for instance, gives "row 2", "Zahlung
  // €2" and 3.0.
  for (std::size_t row = 0; row < rows; ++row) {
    sheet.rows.push_back({std::string("row ") + std::to_string(row), std::string("Zahlung €") + std::to_string(row),
                          static_cast<double>(row) * 1.5});
  }
  return sheet;
}

TEST(Biff8Workbook, SheetPositionsPointAtTheirWorksheetBof) {
  // Three sheets, the last with no rows, so even an empty sheet must get a position and a BOF of
  // its own.
  const Workbook workbook{{many_strings_sheet(400), {"Second", {{std::string("a")}}}, {"Empty", {}}}};
  const std::string stream = build_biff8_workbook_stream(workbook);
  const std::vector<Record> records = records_of(stream);

  std::vector<std::string> names;
  for (const Record& record : records) {
    if (record.type != 0x0085) continue;
    // The first four data bytes give the stream offset of the sheet's BOF. In that BOF the kind
    // sits at offset 6, after the four-byte header and the two-byte version.
    const std::uint32_t position = u32_at(record.data, 0);
    ASSERT_LT(position + 8, stream.size());
    EXPECT_EQ(u16_at(stream, position), 0x0809) << "no BOF at the sheet position";
    EXPECT_EQ(u16_at(stream, position + 6), 0x0010) << "BOF is not a worksheet";
    // Byte 6 holds the name's character count and the name starts at byte 8; for these ASCII names
    // the count equals the byte count. The names, collected in record order, must match the
    // workbook's sheet order.
    names.push_back(record.data.substr(8, static_cast<unsigned char>(record.data[6])));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Many", "Second", "Empty"}));
}

TEST(Biff8Workbook, LongTablesStayWithinTheRecordLimitAndTheIndexFindsEachBucket) {
  SheetTable sheet = many_strings_sheet(3000);
  // The extra row adds two strings of 20000 characters each, far beyond the 8224-byte data limit
  // checked below, so each must run on through several records.
  sheet.rows.push_back({repeated("x", 20000), repeated("ж", 20000), 0.0});
  const std::string stream = build_biff8_workbook_stream({{sheet}});
  const std::vector<Record> records = records_of(stream);

  std::size_t continue_records = 0;
  for (const Record& record : records) {
    EXPECT_LE(record.data.size(), 8224U);
    if (record.type == 0x003C) ++continue_records;
  }
  EXPECT_GT(continue_records, 5U);

  // Each EXTSST entry names the record holding a bucket's first string and the string's offset.
  const auto extsst = std::find_if(records.begin(), records.end(), [](const Record& r) { return r.type == 0x00FF; });
  ASSERT_NE(extsst, records.end());
  // The data is a two-byte field followed by eight-byte entries: a four-byte stream position, a
  // two-byte offset, and two bytes not read here.
  const std::size_t entries = (extsst->data.size() - 2) / 8;
  EXPECT_LE(entries, 128U);
  for (std::size_t entry = 0; entry < entries; ++entry) {
    const std::uint32_t string_position = u32_at(extsst->data, 2 + entry * 8);
    const std::uint16_t offset = u16_at(extsst->data, 6 + entry * 8);
    const auto holder = std::find_if(records.begin(), records.end(),
                                     [&](const Record& r) { return r.position == string_position - offset; });
    ASSERT_NE(holder, records.end()) << "entry " << entry;
    EXPECT_TRUE(holder->type == 0x00FC || holder->type == 0x003C);
  }
}

struct RoundTripCase {
  const char* title;
  Workbook workbook;
};

// Prints only the title in test names and failure messages, instead of a dump of the workbook.
void PrintTo(const RoundTripCase& round_trip, std::ostream* out) { *out << round_trip.title; }

class Biff8RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(Biff8RoundTrip, FreexlReadsBackEverySheetAndCell) {
  const auto folder = testing::fresh_test_folder(std::string("round_trip_") + GetParam().title);
  const std::string path = (folder / "book.xls").string();
  ASSERT_TRUE(write_workbook_file(path, GetParam().workbook));

  const std::optional<Workbook> read = read_workbook_file(path);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->sheets.size(), GetParam().workbook.sheets.size());
  for (std::size_t index = 0; index < read->sheets.size(); ++index) {
    EXPECT_EQ(read->sheets[index].name, GetParam().workbook.sheets[index].name);
    EXPECT_TRUE(read->sheets[index].rows == GetParam().workbook.sheets[index].rows) << read->sheets[index].name;
  }
}

// The name generator uses each title as the test name, so titles must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Workbooks, Biff8RoundTrip,
    ::testing::Values(
        RoundTripCase{"tiny", {{{"LoanPayments", {{std::string("Month"), std::string("Payment")},
                                                  {std::string("2026/01/31"), std::string("500.00")}}}}}},
        RoundTripCase{"numbers_and_blanks",
                      {{{"Mixed", {{1.0, std::string(), -2.25}, {std::string(), 1e300, std::string("x")}}}}}},
        RoundTripCase{"non_ascii", {{{"Données", {{std::string("café"), std::string("€ 12"), std::string("日本語")},
                                                   {std::string("😀 smile"), std::string("ÿ"), std::string("ā")}}}}}},
        RoundTripCase{"dates", {{{"Dates", {{DateCell{"2026-01-31", DateStyle::date},
                                                 DateCell{"06:30:15", DateStyle::time},
                                                 DateCell{"2024-02-29 23:59:59", DateStyle::date_time}}}}}}},
        RoundTripCase{"quotes", {{{"Quotes", {{std::string("it's"), std::string("say \"hi\""),
                                                std::string("a\",;.?\"b"), std::string("'); DROP TABLE x; --")}}}}}},
        // A string that runs on into the next record. freexl misreads strings that span
        // three records; the external readers test covers those.
        RoundTripCase{"long_strings", {{{"Long", {{repeated("x", 6000), repeated("ж", 3000)}}}}}},
        RoundTripCase{"many_sheets", {{many_strings_sheet(3000), {"Second", {{std::string("a")}}}}}}),
    [](const ::testing::TestParamInfo<RoundTripCase>& test) { return std::string(test.param.title); });

// The cell reader shows a time past one day without its days and a date without the
// time its format hides; the numbers read back are the stored ones all the same.
TEST(Biff8Workbook, DateCellsReadBackWithTheNumbersTheyStore) {
  const auto folder = testing::fresh_test_folder("stored_date_numbers");
  const std::string path = (folder / "book.xls").string();
  // 1 + 12.5/24 is about 1.5208 days, a duration of 36:30, while its text shows only 12:30:00.
  // date_time likewise carries 14:30 behind a text that shows only the date.
  const double long_time = 1 + 12.5 / 24;           // 36:30:00
  const double date_time = 46083 + 14.5 / 24;       // 2026-03-02 14:30
  const Workbook written{{{"Times", {{DateCell{"12:30:00", DateStyle::time, long_time},
                                      DateCell{"2026-03-02", DateStyle::date, date_time}, 7.25, 3.0}}}}};
  ASSERT_TRUE(write_workbook_file(path, written));
  const std::optional<Workbook> read = read_workbook_file(path);
  ASSERT_TRUE(read.has_value());
  const SheetRow& row = read->sheets.at(0).rows.at(0);
  ASSERT_EQ(row.size(), 4u);
  ASSERT_TRUE(std::holds_alternative<DateCell>(row[0]));
  // Exact equality: the stored number must come back unchanged, not rebuilt from the displayed
  // text.
  EXPECT_EQ(std::get<DateCell>(row[0]).serial, long_time);
  ASSERT_TRUE(std::holds_alternative<DateCell>(row[1]));
  EXPECT_EQ(std::get<DateCell>(row[1]).serial, date_time);
  EXPECT_EQ(row[2], CellValue(7.25));
  EXPECT_EQ(row[3], CellValue(3.0));
  // Written again, they keep the same numbers.
  ASSERT_TRUE(write_workbook_file(path, *read));
  const std::optional<Workbook> again = read_workbook_file(path);
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(again->sheets.at(0).rows == read->sheets.at(0).rows);
}

}  // namespace
}  // namespace zentivo::worksheet
