#pragma once
// The generated lists of the number tools, as the dialogs and the command line
// both get them: whole numbers (or, for the Fibonacci list, their texts).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculator.h"
#include "tools/numbers/number_text.h"
#include "tools/numbers/prime_pages.h"
#include "tools/numbers/random_numbers.h"
#include "tools/numbers/work_progress.h"

namespace zentivo::tools {

// The most primes a prime list holds (rows of ten a list view can scroll through).
inline constexpr std::uint64_t kMostListedPrimes = 500000000;

struct NumberList {
  std::vector<std::uint64_t> numbers;  // the values, when the list has no texts
  std::vector<std::string> texts;      // the cells as written, when they differ from the values
  std::optional<PrimePages> primes;    // a prime list, read page by page
  bool stopped = false;                // stopped on request; the list holds what was found
  bool capped = false;                 // stopped at its most numbers

  std::size_t size() const;
  std::string cell(std::size_t index) const;
  // Every cell in order, without holding them all; false when `take` stopped.
  bool forEachCell(const std::function<bool(std::string_view)>& take) const;
};

using ListOutcome = std::variant<NumberList, calculators::Refusal>;

// The typed first and last numbers of the prime list.
ListOutcome primeListOf(double first, double last, const ProgressReport& progress = {});
// The random list, drawn from a generator seeded with `seed`.
ListOutcome randomListOf(const RandomRange& range, std::uint32_t seed, const ProgressReport& progress = {});
ListOutcome fibonacciListOf(int first, int second);

// Every cell, in order.
std::vector<std::string> listCells(const NumberList& list);

// The list as report rows (see RowsReportWriter), handed out piece by piece.
bool writeListRows(const NumberList& list, std::size_t columns, int cellWidth, std::string_view lineEnd,
                   const TextSink& sink);

// The status text of a list that stopped at its most numbers.
std::string cappedListText(std::uint64_t most);

}  // namespace zentivo::tools
