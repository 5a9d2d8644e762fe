#pragma once
// "Click here to see if entered number is 'prime' ...": the answer text for a
// typed number, or the refusal of a number above the tool's limit.
#include <cstdint>
#include <string>
#include <variant>

#include "calculators/calculator.h"

namespace zentivo::tools {

inline constexpr double kPrimeCheckLimit = 2.14e15;

// The smallest divisor from 2 up of n (n itself when n is prime), for
// 2 <= n <= kPrimeCheckLimit: the divisor a walk d = 2, 3, 4, ... stops at,
// found by trial division up to the cube root and, above it, a strong-probable-
// prime test and Pollard's rho.
std::uint64_t smallestDivisor(std::uint64_t n);

// Deterministic for every 64-bit n.
bool isPrime(std::uint64_t n);

std::variant<std::string, calculators::Refusal> primeCheckText(double input);

}  // namespace zentivo::tools
