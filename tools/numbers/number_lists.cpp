/*
 * Builds the number tools' lists, held by NumberList in one of three forms: a paged prime sieve,
 * raw numbers, or ready texts. size, cell and forEachCell choose the form by testing primes first
 * and then whether texts is empty, so only one form should be filled. The ...ListOf functions make
 * lists and pass refusals through. listCells then copies a list into a vector, while writeListRows
 * streams it as report rows.
 */
#include "tools/numbers/number_lists.h"

#include "tools/numbers/fibonacci.h"
#include "tools/numbers/prime_sieve.h"

namespace zentivo::tools {

std::size_t NumberList::size() const {
  if (primes) return static_cast<std::size_t>(primes->size());
  // An empty texts falls back to numbers, so an empty list of either kind reports 0.
  return texts.empty() ? numbers.size() : texts.size();
}

std::string NumberList::cell(std::size_t index) const {
  if (primes) return std::to_string(primes->at(index));
  // at() throws std::out_of_range when index is past the end of numbers or texts.
  return texts.empty() ? std::to_string(numbers.at(index)) : texts.at(index);
}

bool NumberList::forEachCell(const std::function<bool(std::string_view)>& take) const {
  if (primes) {
    // The block callback returns false as soon as take does, and forEachCell returns whatever
    // forEach returns.
    return primes->forEach([&take](std::span<const std::uint64_t> block) {
      for (const auto prime : block) {
        if (!take(std::to_string(prime))) return false;
      }
      return true;
    });
  }
  for (const auto& text : texts) {
    if (!take(text)) return false;
  }
  // A list with texts is never also read through numbers.
  if (!texts.empty()) return true;
  for (const auto number : numbers) {
    if (!take(std::to_string(number))) return false;
  }
  return true;
}

ListOutcome primeListOf(double first, double last, const ProgressReport& progress) {
  const auto range = primeRange(first, last);
  if (const auto* refusal = std::get_if<calculators::Refusal>(&range)) return *refusal;
  NumberList list;
  list.primes = PrimePages::sieve(std::get<PrimeRange>(range).first, std::get<PrimeRange>(range).last,
                                  kMostListedPrimes, progress);
  // The sieve's stop and cap flags are copied up so callers can read the status without looking
  // into primes.
  list.stopped = list.primes->stopped();
  list.capped = list.primes->capped();
  return list;
}

ListOutcome randomListOf(const RandomRange& range, std::uint32_t seed, const ProgressReport& progress) {
  // A refusal from checkRandomRange is returned before any generator is seeded.
  if (auto refusal = checkRandomRange(range)) return *refusal;
  RuntimeRandom random(seed);
  const auto drawn = randomList(range, random, progress);
  NumberList list;
  list.numbers.assign(drawn.values.begin(), drawn.values.end());
  list.stopped = drawn.stopped;
  return list;
}

ListOutcome fibonacciListOf(int first, int second) {
  const auto sequence = fibonacciSequence(first, second);
  if (const auto* refusal = std::get_if<calculators::Refusal>(&sequence)) return *refusal;
  NumberList list;
  list.texts = fibonacciCells(std::get<std::vector<std::int64_t>>(sequence));
  return list;
}

std::vector<std::string> listCells(const NumberList& list) {
  std::vector<std::string> cells;
  // For a prime list, size() is the count the sieve found, so the reserve fits every form.
  cells.reserve(list.size());
  list.forEachCell([&cells](std::string_view cell) {
    cells.emplace_back(cell);
    return true;
  });
  return cells;
}

bool writeListRows(const NumberList& list, std::size_t columns, int cellWidth, std::string_view lineEnd,
                   const TextSink& sink) {
  RowsReportWriter writer(columns, cellWidth, lineEnd, sink);
  // && short-circuits: finish runs only when every cell was accepted, so after a failed piece no
  // final row end is sent.
  return list.forEachCell([&writer](std::string_view cell) { return writer.add(cell); }) && writer.finish();
}

std::string cappedListText(std::uint64_t most) {
  return "The list stops at " + std::to_string(most) + " numbers, the most it holds.";
}

}  // namespace zentivo::tools
