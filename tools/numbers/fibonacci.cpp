/*
 * Computes Fibonacci numbers counted so that position 1 is 0. It gives one number in 64 bits, one
 * exactly in 128 bits as decimal digits, and a sequence from two seeds that grows until it passes
 * kSumBound. fibonacciText guards fibonacciDigits, refusing positions past the exact range and
 * position zero.
 */
#include "tools/numbers/fibonacci.h"

#include "tools/numbers/number_messages.h"

namespace zentivo::tools {

std::int64_t fibonacciNumber(int n) {
  std::int64_t before = 0;
  std::int64_t current = 0;
  for (int k = 1; k <= n; ++k) {
    // Seeding 1 at k == 2 lets the loop start from two zeros: n=1 gives 0, n=2 gives 1, n=3 gives
    // 0+1=1.
    const std::int64_t next = k == 2 ? 1 : before + current;
    before = current;
    current = next;
  }
  return current;
}

namespace {

__extension__ using Unsigned128 = unsigned __int128;

std::string digitsOf(Unsigned128 value) {
  std::string digits;
  do {
    // Digits are prepended, and the do-while makes a value of 0 give "0" rather than an empty
    // string.
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return digits;
}

}  // namespace

std::string fibonacciDigits(int n) {
  Unsigned128 before = 1;  // the number before the first, so that the second is 0 + 1
  Unsigned128 current = 0;
  for (int k = 2; k <= n; ++k) {
    const Unsigned128 next = before + current;
    before = current;
    current = next;
  }
  return digitsOf(current);
}

std::variant<std::string, calculators::Refusal> fibonacciText(int n) {
  // The upper bound is checked first, then zero, and only then does a negative n get "-1".
  if (n > kLastFibonacciPosition) return calculators::Refusal{std::string(messages::kFibonacciBeyondExact)};
  if (n == 0) return calculators::Refusal{std::string(messages::kNoZerothFibonacci)};
  if (n < 0) return std::string("-1");
  return fibonacciDigits(n);
}

std::variant<std::vector<std::int64_t>, calculators::Refusal> fibonacciSequence(int first, int second) {
  if (second <= first) return calculators::Refusal{std::string(messages::kFinalMustBeLarger)};
  std::vector<std::int64_t> sequence{first, second};
  // Both terms stay within the bound, so their sum never overflows.
  while (sequence.back() <= kSumBound && sequence.back() >= -kSumBound) {
    const std::size_t size = sequence.size();
    // Each new term is the sum of the last two. Seeds 0 and 1 give 0, 1, 1, 2, 3, ..., and the
    // last element is the first one past plus or minus kSumBound.
    sequence.push_back(sequence[size - 2] + sequence[size - 1]);
  }
  return sequence;
}

std::vector<std::string> fibonacciCells(const std::vector<std::int64_t>& sequence) {
  std::vector<std::string> cells;
  for (std::size_t k = 0; k < sequence.size(); ++k) {
    cells.push_back(std::to_string(sequence[k]));
  }
  return cells;
}

}  // namespace zentivo::tools
