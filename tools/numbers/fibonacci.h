#pragma once
// "Generate Fibonacci Numbers...": the n-th number of 0, 1, 1, 2, 3, ... and a
// sequence grown from two starting values.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::tools {

// The last position whose number fits 128 bits, so is shown exactly (0 is the first).
inline constexpr int kLastFibonacciPosition = 187;
// The bound of the sequence and of the series sums: the largest 64-bit value divided by ten.
inline constexpr std::int64_t kSumBound = 922337203685477580;

// The n-th number (the first is 0), as 64-bit whole number; n from 1 to 93.
std::int64_t fibonacciNumber(int n);

// The n-th number in decimal digits, exact; n from 1 to kLastFibonacciPosition.
std::string fibonacciDigits(int n);

// The shown text (the exact number; -1 for a negative n) or the refusal, which
// names the last position shown exactly.
std::variant<std::string, calculators::Refusal> fibonacciText(int n);

// first, second, then each next sum, ending with the first value beyond the
// bound (above it, or, for sequences that fall, below its negative).
std::variant<std::vector<std::int64_t>, calculators::Refusal> fibonacciSequence(int first, int second);

// The list cells, every one exact.
std::vector<std::string> fibonacciCells(const std::vector<std::int64_t>& sequence);

}  // namespace zentivo::tools
