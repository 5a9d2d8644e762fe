#include "tools/numbers/number_lists.h"

#include "tools/numbers/fibonacci.h"
#include "tools/numbers/prime_sieve.h"

namespace zentivo::tools {

std::string NumberList::cell(std::size_t index) const {
  return texts.empty() ? std::to_string(numbers.at(index)) : texts.at(index);
}

ListOutcome primeListOf(double first, double last, const ProgressReport& progress) {
  const auto range = primeRange(first, last);
  if (const auto* refusal = std::get_if<financial::Refusal>(&range)) return *refusal;
  auto primes = primesBetween(std::get<PrimeRange>(range).first, std::get<PrimeRange>(range).last, progress);
  NumberList list;
  list.numbers = std::move(primes.primes);
  list.stopped = primes.stopped;
  return list;
}

ListOutcome randomListOf(const RandomRange& range, std::uint32_t seed, const ProgressReport& progress) {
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
  if (const auto* refusal = std::get_if<financial::Refusal>(&sequence)) return *refusal;
  NumberList list;
  list.texts = fibonacciCells(std::get<std::vector<std::int64_t>>(sequence));
  return list;
}

std::vector<std::string> listCells(const NumberList& list) {
  if (!list.texts.empty()) return list.texts;
  std::vector<std::string> cells;
  cells.reserve(list.numbers.size());
  for (const auto number : list.numbers) cells.push_back(std::to_string(number));
  return cells;
}

}  // namespace zentivo::tools
