/*
 * Answers the prime check for a typed number. primeCheckText truncates the input, refuses anything
 * beyond the limit, and returns the fixed texts for a few small numbers. Otherwise smallestDivisor
 * finds the least factor. It trial-divides up to min(sqrt n, kTrialBound). Above that it needs
 * isPrime, a strong-probable-prime test over the first twelve prime bases, and rhoFactor, which
 * splits a composite left with two large prime factors. mulMod does all modular products in 128
 * bits, so nothing overflows below 2^64.
 */
#include "tools/numbers/prime_check.h"

#include <cmath>
#include <numeric>

#include "tools/numbers/number_messages.h"
#include "tools/numbers/number_text.h"

namespace zentivo::tools {
namespace {

__extension__ using Wide = unsigned __int128;

// Trial division covers every divisor up to here; 130000^3 is above the limit,
// so a number with no divisor below it has at most two prime factors.
constexpr std::uint64_t kTrialBound = 130000;

// The 128-bit product keeps a * b exact before the reduction, where 64 bits would wrap.
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  return static_cast<std::uint64_t>(static_cast<Wide>(a) * b % m);
}

// Square-and-multiply over the exponent's bits. For example, powMod(3, 5, 7) multiplies in 3 and
// then 4, giving 12 % 7 = 5, which is 243 % 7.
std::uint64_t powMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
  std::uint64_t result = 1;
  base %= m;
  while (exponent > 0) {
    if (exponent & 1) result = mulMod(result, base, m);
    base = mulMod(base, base, m);
    exponent >>= 1;
  }
  return result;
}

// isPrime calls this only for odd n above 37, so n exceeds every base. It writes n - 1 = d *
// 2^shifts and passes if base^d is 1 or n - 1, or if one of the next shifts - 1 squarings reaches
// n - 1.
bool strongProbablePrime(std::uint64_t n, std::uint64_t base) {
  std::uint64_t d = n - 1;
  int shifts = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++shifts;
  }
  std::uint64_t x = powMod(base, d, n);
  if (x == 1 || x == n - 1) return true;
  for (int k = 1; k < shifts; ++k) {
    x = mulMod(x, x, n);
    if (x == n - 1) return true;
  }
  return false;
}

// Brent's variant of Pollard's rho; a proper factor of the composite n, or n.
std::uint64_t rhoFactor(std::uint64_t n, std::uint64_t c) {
  // y follows y*y + c mod n. The differences |x - y| are multiplied into q for up to 128 steps
  // between gcds, and r doubles each round. If a block's gcd reaches n, ys replays it one step at
  // a time. The caller retries with the next c when n comes back.
  std::uint64_t y = 2, x = 2, g = 1, q = 1, ys = 2;
  const std::uint64_t block = 128;
  for (std::uint64_t r = 1; g == 1; r <<= 1) {
    x = y;
    for (std::uint64_t i = 0; i < r; ++i) y = (mulMod(y, y, n) + c) % n;
    for (std::uint64_t k = 0; k < r && g == 1; k += block) {
      ys = y;
      for (std::uint64_t i = 0; i < block && i < r - k; ++i) {
        y = (mulMod(y, y, n) + c) % n;
        q = mulMod(q, x > y ? x - y : y - x, n);
      }
      g = std::gcd(q, n);
    }
  }
  if (g == n) {
    do {
      ys = (mulMod(ys, ys, n) + c) % n;
      g = std::gcd(x > ys ? x - ys : ys - x, n);
    } while (g == 1);
  }
  return g;
}

std::uint64_t squareRootFloor(std::uint64_t n) {
  // The double root can be off by one for large n. The 128-bit squares correct it without (root +
  // 1)^2 overflowing.
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (root > 0 && static_cast<Wide>(root) * root > n) --root;
  while (static_cast<Wide>(root + 1) * (root + 1) <= n) ++root;
  return root;
}

// n stays below 2^53, so the double conversions keep every digit exact.
std::string notPrimeText(std::uint64_t d, std::uint64_t n) {
  return "No, this number is not a prime number. I was able to determine that the following number can divide into it "
         "and stopped calculating at this point :" +
         strippedFixed(static_cast<double>(d)) + " * " + strippedFixed(static_cast<double>(n / d)) + " = " +
         strippedFixed(static_cast<double>(n));
}

struct FixedAnswer {
  long long n;
  const char* text;
};
// 0 and 1 must be answered here: smallestDivisor(0) would return 2.
constexpr FixedAnswer kFixedAnswers[] = {
    {0, "'0' is not a prime number. "},
    {1, "'1' is not a prime number. ('1' is a 'unit' number. Its pattern and behavior are different than the other "
        "numbers.)"},
    {2, "Yes, '2' is a prime number, but you could have found this out by simply reading the description above."},
    {3, "Yes, '3' is a prime number but you could have found this out by simply reading the description above. However "
        "since you made the effort to enter '3' I willl tell another fact about '3' -- it is a Mersenne prime number "
        "since 2^2-1 gives '3'."},
    {7, "7 is a prime number. An interesting fact about 7 is that it is also a Mersenne prime number since 2^3-1 = 7."},
    {31, "31 is a prime number. An interesting fact about 31 is that it is also a Mersenne prime number since 2^4-1 = "
         "31."},
    {127, "127 is a prime number. An interesting fact about 127 is that it is also a Mersenne prime number since "
          "2^5-1=127."},
};

}  // namespace

bool isPrime(std::uint64_t n) {
  if (n < 2) return false;
  // A multiple of a base is prime only if it is that base. This guarantees the test below its
  // precondition.
  for (const std::uint64_t p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    if (n % p == 0) return n == p;
  }
  for (const std::uint64_t base : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    if (!strongProbablePrime(n, base)) return false;
  }
  return true;
}

std::uint64_t smallestDivisor(std::uint64_t n) {
  if (n % 2 == 0) return 2;
  const std::uint64_t root = squareRootFloor(n);
  const std::uint64_t trialEnd = root < kTrialBound ? root : kTrialBound;
  for (std::uint64_t d = 3; d <= trialEnd; d += 2) {
    if (n % d == 0) return d;
  }
  // With no divisor up to sqrt n, n is prime. Past the trial bound only a prime or a product of
  // two large primes remains.
  if (root <= kTrialBound || isPrime(n)) return n;
  // Exactly two prime factors, both above the trial bound: the smaller one.
  for (std::uint64_t c = 1;; ++c) {
    const std::uint64_t factor = rhoFactor(n, c);
    // Both factors are prime here, so the smaller of the pair is the smallest divisor.
    if (factor != n) return std::min(factor, n / factor);
  }
}

std::variant<std::string, calculators::Refusal> primeCheckText(double input) {
  // Far below 0 the number would not even fit a whole number.
  if (input > kPrimeCheckLimit || input < -kPrimeCheckLimit) {
    return calculators::Refusal{std::string(messages::kTooLarge)};
  }
  // The cast truncates toward zero: 7.9 gives 7, the Mersenne text, and -7.5 gives -7.
  const auto n = static_cast<long long>(input);
  for (const auto& [fixed, text] : kFixedAnswers) {
    if (n == fixed) return std::string(text);
  }
  // Below 0 nothing is prime (the divisor walk would find nothing to try).
  if (n < 0) return "'" + std::to_string(n) + "' is not a prime number. ";
  const auto value = static_cast<std::uint64_t>(n);
  const std::uint64_t d = smallestDivisor(value);
  if (d == value) return std::string("Yes, this number is a prime number.");
  return notPrimeText(d, value);
}

}  // namespace zentivo::tools
