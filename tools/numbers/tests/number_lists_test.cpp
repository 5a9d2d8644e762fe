// Lists of any length without holding them whole, and report rows that keep
// their numbers apart.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/numbers/number_lists.h"
#include "tools/numbers/number_messages.h"
#include "tools/numbers/prime_check.h"
#include "tools/numbers/tests/peak_memory.h"

namespace zentivo::tools {
namespace {

using test_support::kMegabyte;

// Compares PrimePages with primesBetween over a range starting at zero, a tiny range, a range
// around a billion and a range around a trillion.
TEST(PrimePages, ReadsEveryPrimeAcrossPagesInAnyOrder) {
  const std::pair<std::uint64_t, std::uint64_t> ranges[] = {
      {0, 100000}, {1, 2}, {999999900, 1000000100}, {1000000000000, 1000000200000}};
  for (const auto& [first, last] : ranges) {
    const auto whole = primesBetween(first, last).primes;
    const auto pages = PrimePages::sieve(first, last, kMostListedPrimes);
    ASSERT_EQ(pages.size(), whole.size()) << first;
    // None of these ranges reaches kMostListedPrimes, so the pages are neither capped nor stopped.
    EXPECT_FALSE(pages.stopped() || pages.capped());
    // Backwards, so that each page is sieved again after others were read.
    for (std::size_t k = whole.size(); k-- > 0;) ASSERT_EQ(pages.at(k), whole[k]) << k;
    std::vector<std::uint64_t> streamed;
    // forEach hands the primes over a block at a time; returning true asks for the next block.
    pages.forEach([&streamed](std::span<const std::uint64_t> block) {
      streamed.insert(streamed.end(), block.begin(), block.end());
      return true;
    });
    EXPECT_EQ(streamed, whole);
  }
}

TEST(PrimePages, StopsAtTheMostPrimesAndSaysSo) {
  // The cap of 1000 is reached long before 1000000, so the list holds exactly the first 1000
  // primes.
  const auto pages = PrimePages::sieve(1, 1000000, 1000);
  EXPECT_EQ(pages.size(), 1000u);
  EXPECT_TRUE(pages.capped());
  EXPECT_FALSE(pages.stopped());
  EXPECT_EQ(pages.at(999), 7919u);  // the 1000th prime
  EXPECT_EQ(cappedListText(1000), "The list stops at 1000 numbers, the most it holds.");
}

TEST(PrimeList, OneToABillionInLittleMemory) {
  test_support::resetPeakMemory();
  const std::uint64_t before = test_support::peakMemoryBytes();
  // 50847534 primes held as 8-byte values would need about 407 MB, so staying under 64 MB shows
  // the list is not held whole.
  const auto outcome = primeListOf(1, 1e9);
  const auto& list = std::get<NumberList>(outcome);
  EXPECT_EQ(list.size(), 50847534u);
  EXPECT_EQ(list.cell(0), "2");
  EXPECT_EQ(list.cell(list.size() - 1), "999999937");
  // The cell in the middle of the list must be the text of the same prime that primes->at returns.
  EXPECT_EQ(list.cell(25000000), std::to_string(list.primes->at(25000000)));
  EXPECT_TRUE(isPrime(list.primes->at(25000000)));
  EXPECT_LT(test_support::peakMemoryBytes() - before, 64 * kMegabyte);
}

TEST(PrimeList, WritesTheRowsOfAHundredMillionInLittleMemory) {
  const auto list = std::get<NumberList>(primeListOf(1, 1e8));
  // The peak is reset after the list is built, so only the writing of the rows is measured.
  test_support::resetPeakMemory();
  const std::uint64_t before = test_support::peakMemoryBytes();
  std::uint64_t bytes = 0;
  std::string lastPiece;
  EXPECT_TRUE(writeListRows(list, 10, 10, "\r\n", [&](std::string_view piece) {
    bytes += piece.size();
    lastPiece = piece;
    return true;
  }));
  // 5761455 primes of up to 9 digits, ten 10-character cells a row.
  EXPECT_EQ(bytes, 5761455u * 10 + (5761455u + 9) / 10 * 2);
  // The last 12 bytes are one 10-character cell holding the right-aligned prime, then the line
  // end.
  EXPECT_EQ(lastPiece.substr(lastPiece.size() - 12), "  99999989\r\n");
  EXPECT_LT(test_support::peakMemoryBytes() - before, 16 * kMegabyte);
}

struct RowsCase {
  const char* name;
  std::vector<std::string> cells;
  std::size_t columns;
  int cellWidth;
  std::string report;
};

class RowsReportWidths : public testing::TestWithParam<RowsCase> {};

TEST_P(RowsReportWidths, KeepEveryNumberApart) {
  const auto& c = GetParam();
  const std::string report = rowsReport(c.cells, c.columns, c.cellWidth, "\n");
  EXPECT_EQ(report, c.report);
  // Whatever the widths, the words of the report are the cells.
  std::istringstream words(report);
  std::vector<std::string> read;
  for (std::string word; words >> word;) read.push_back(word);
  EXPECT_EQ(read, c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowsReportWidths,
    testing::Values(
        RowsCase{"NineDigitsAsBefore", {"999999937", "7"}, 10, 10, " 999999937         7\n"},
        RowsCase{"TenDigitsOneSpaceApart",
                 {"999999937", "1000000007", "1000000009", "1000000021"},
                 10,
                 10,
                 " 999999937 1000000007 1000000009 1000000021\n"},
        RowsCase{"RowsOfTwo", {"1000000007", "1000000009", "1000000021"}, 2, 10,
                 " 1000000007 1000000009\n 1000000021\n"},
        RowsCase{"FifteenDigits", {"2139999999999997", "3"}, 10, 10, " 2139999999999997         3\n"},
        RowsCase{"TwentyWide", {"7540113804746346429", "-1844674407370955160"}, 4, 20,
                 " 7540113804746346429 -1844674407370955160\n"},
        RowsCase{"ThirtyNineDigits", {"332825110087067562321196029789634457848", "1"}, 4, 20,
                 " 332825110087067562321196029789634457848                   1\n"}),
    [](const testing::TestParamInfo<RowsCase>& test) { return std::string(test.param.name); });

struct RandomCountCase {
  int smallest;
  int largest;
  int most;
};

TEST(RandomList, CountAboveTheMostIsRefusedOnTheCountField) {
  // A narrow range keeps few draws, so it holds fewer numbers.
  const RandomCountCase cases[] = {{0, 32767, 1000000}, {0, 100, 1000000}, {-50, 50, 1000000},
                                   {5, 6, 65536},       {0, 1, 65536},       {-9, 0, 32768}};
  for (const auto& c : cases) {
    const int most = std::min(c.most, kMostRandomNumbers);
    EXPECT_EQ(mostRandomNumbers({0, c.smallest, c.largest}), most) << c.smallest << ".." << c.largest;
    // Exactly the cap is accepted, and one more is refused on field 0 with a message that names
    // the cap.
    EXPECT_FALSE(checkRandomRange({most, c.smallest, c.largest}).has_value());
    const auto refusal = checkRandomRange({most + 1, c.smallest, c.largest});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message, messages::tooManyRandomNumbers(most));
    EXPECT_EQ(refusal->field, std::optional<std::size_t>(0));
  }
  EXPECT_TRUE(std::holds_alternative<calculators::Refusal>(randomListOf({2147483647, 0, 100}, 1)));
  // The full range keeps every draw, so the list reaches the most numbers it can hold.
  const auto full = randomListOf({kMostRandomNumbers, 0, 32767}, 1);
  EXPECT_EQ(std::get<NumberList>(full).size(), static_cast<std::size_t>(kMostRandomNumbers));
}

}  // namespace
}  // namespace zentivo::tools
