#include "tools/numbers/prime_sieve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include "tools/numbers/number_messages.h"

namespace zentivo::tools {
namespace {

// The sieve keeps one bit per number coprime to 30: byte i holds 30i + 1,
// 30i + 7, ..., 30i + 29, and a set bit means composite.
constexpr std::array<std::uint32_t, 9> kWheel = {1, 7, 11, 13, 17, 19, 23, 29, 31};
constexpr std::uint64_t kSegmentBytes = 32768;  // the size of a level-1 data cache

// The primes struck out by copying a repeating pattern instead of one by one.
constexpr std::array<std::uint32_t, 4> kPatternPrimes = {7, 11, 13, 17};
constexpr std::uint64_t kPatternBytes = 7 * 11 * 13 * 17;
constexpr std::uint32_t kFirstSievingPrime = 19;

constexpr int wheelIndexOf(std::uint32_t residue) {
  for (int i = 0; i < 8; ++i) {
    if (kWheel[i] == residue) return i;
  }
  return -1;
}

// Walking the multiples p * m of a prime p = 30q + r over the m coprime to 30,
// from the m of residue kWheel[w] to the next: the bit struck and the step in
// bytes, q * gap + extra.
struct WheelStep {
  std::uint8_t bit;
  std::uint8_t gap;
  std::uint8_t extra;
};

constexpr std::array<std::array<WheelStep, 8>, 8> makeWheelSteps() {
  std::array<std::array<WheelStep, 8>, 8> steps{};
  for (int r = 0; r < 8; ++r) {
    for (int w = 0; w < 8; ++w) {
      const std::uint32_t residue = kWheel[r] % 30;
      steps[r][w].bit = static_cast<std::uint8_t>(1u << wheelIndexOf(residue * kWheel[w] % 30));
      steps[r][w].gap = static_cast<std::uint8_t>(kWheel[w + 1] - kWheel[w]);
      steps[r][w].extra = static_cast<std::uint8_t>(residue * kWheel[w + 1] / 30 - residue * kWheel[w] / 30);
    }
  }
  return steps;
}
constexpr auto kWheelSteps = makeWheelSteps();

// The number of each bit of a 64-bit word of the sieve, from the word's first number.
constexpr std::array<std::uint8_t, 64> makeBitNumbers() {
  std::array<std::uint8_t, 64> numbers{};
  for (int bit = 0; bit < 64; ++bit) numbers[bit] = static_cast<std::uint8_t>(30 * (bit / 8) + kWheel[bit % 8]);
  return numbers;
}
constexpr auto kBitNumbers = makeBitNumbers();

int residueIndex(std::uint64_t prime) { return wheelIndexOf(static_cast<std::uint32_t>(prime % 30)); }

// The first multiple p * m at or after the number `from` with m >= p and m
// coprime to 30: its byte and the wheel index of m.
struct FirstMultiple {
  std::uint64_t byte;
  int wheelIndex;
};

FirstMultiple firstMultiple(std::uint64_t prime, std::uint64_t from) {
  const std::uint64_t m = std::max(prime, (from + prime - 1) / prime);
  int w = 0;
  while (kWheel[w] < m % 30) ++w;
  const std::uint64_t wheelM = m / 30 * 30 + kWheel[w];
  return {prime * wheelM / 30, w};
}

// A prime below the segment size: each of its eight bits recurs every p bytes,
// so it is struck as eight strided runs.
struct SmallSievingPrime {
  std::uint32_t prime;
  std::array<std::uint32_t, 8> next;  // the byte of each run, from the segment start
  std::array<std::uint8_t, 8> bit;
};

// A larger prime strikes a segment a few times at most; it walks its wheel.
struct LargeSievingPrime {
  std::uint64_t next;  // the byte of the next multiple, from the segment start
  std::uint32_t quotient;  // p / 30
  std::uint8_t residue;    // the wheel index of p % 30
  std::uint8_t wheelIndex;
};

class WheelSieve {
 public:
  // Sieves the numbers of the bytes from firstByte onwards with the given
  // primes (each at least kFirstSievingPrime).
  WheelSieve(std::uint64_t firstByte, const std::vector<std::uint64_t>& primes) : segmentByte_(firstByte) {
    buildPattern();
    const std::uint64_t from = 30 * firstByte;
    const auto smallCount = static_cast<std::size_t>(std::lower_bound(primes.begin(), primes.end(), kSegmentBytes) - primes.begin());
    small_.reserve(smallCount);
    large_.reserve(primes.size() - smallCount);
    for (const auto prime : primes) {
      const auto first = firstMultiple(prime, from);
      const int r = residueIndex(prime);
      if (prime < kSegmentBytes) {
        SmallSievingPrime small{static_cast<std::uint32_t>(prime), {}, {}};
        std::uint64_t byte = first.byte;
        int w = first.wheelIndex;
        for (int run = 0; run < 8; ++run) {
          const auto& step = kWheelSteps[r][w];
          small.next[run] = static_cast<std::uint32_t>(byte - firstByte);
          small.bit[run] = step.bit;
          byte += prime / 30 * step.gap + step.extra;
          w = (w + 1) & 7;
        }
        small_.push_back(small);
      } else {
        large_.push_back({first.byte - firstByte, static_cast<std::uint32_t>(prime / 30), static_cast<std::uint8_t>(r),
                          static_cast<std::uint8_t>(first.wheelIndex)});
      }
    }
  }

  // Sieves the next `length` bytes into the segment; bits left clear are primes.
  void sieveNext(std::uint64_t length) {
    copyPattern(length);
    std::fill(segment_.begin() + static_cast<std::ptrdiff_t>(length), segment_.end(), 0xff);
    if (segmentByte_ == 0) {
      segment_[0] |= 1;  // 1 is not a prime
      for (const auto prime : kPatternPrimes) segment_[0] &= static_cast<std::uint8_t>(~(1u << wheelIndexOf(prime)));
    }
    strikeSmall(length);
    strikeLarge(length);
  }

  // Appends the primes of the segment in [first, last] and moves to the next segment.
  void collect(std::uint64_t first, std::uint64_t last, std::vector<std::uint64_t>& primes) {
    const std::uint64_t base = 30 * segmentByte_;
    for (std::uint64_t word = 0; word < kSegmentBytes / 8; ++word) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, segment_.data() + 8 * word, 8);
      bits = ~bits;
      const std::uint64_t wordBase = base + 240 * word;
      while (bits != 0) {
        const std::uint64_t number = wordBase + kBitNumbers[std::countr_zero(bits)];
        if (number >= first && number <= last) primes.push_back(number);
        bits &= bits - 1;
      }
    }
    segmentByte_ += kSegmentBytes;
  }

 private:
  void buildPattern() {
    pattern_.assign(kPatternBytes, 0);
    for (const auto prime : kPatternPrimes) {
      const int r = residueIndex(prime);
      // From the prime itself (m = 1), cleared again in the first segment.
      std::uint64_t byte = 0;
      for (int w = 0; byte < kPatternBytes; w = (w + 1) & 7) {
        pattern_[byte] |= kWheelSteps[r][w].bit;
        byte += prime / 30 * kWheelSteps[r][w].gap + kWheelSteps[r][w].extra;
      }
    }
  }

  void copyPattern(std::uint64_t length) {
    std::uint64_t offset = segmentByte_ % kPatternBytes;
    for (std::uint64_t done = 0; done < length;) {
      const std::uint64_t chunk = std::min(length - done, kPatternBytes - offset);
      std::memcpy(segment_.data() + done, pattern_.data() + offset, chunk);
      done += chunk;
      offset = 0;
    }
  }

  void strikeSmall(std::uint64_t length) {
    std::uint8_t* const segment = segment_.data();
    const auto end = static_cast<std::uint32_t>(length);
    for (auto& small : small_) {
      const std::uint32_t prime = small.prime;
      for (int run = 0; run < 8; ++run) {
        const std::uint8_t bit = small.bit[run];
        std::uint32_t byte = small.next[run];
        for (; byte < end; byte += prime) segment[byte] |= bit;
        small.next[run] = byte - end;
      }
    }
  }

  void strikeLarge(std::uint64_t length) {
    std::uint8_t* const segment = segment_.data();
    for (auto& large : large_) {
      std::uint64_t byte = large.next;
      int w = large.wheelIndex;
      const auto& steps = kWheelSteps[large.residue];
      while (byte < length) {
        segment[byte] |= steps[w].bit;
        byte += std::uint64_t{large.quotient} * steps[w].gap + steps[w].extra;
        w = (w + 1) & 7;
      }
      large.next = byte - length;
      large.wheelIndex = static_cast<std::uint8_t>(w);
    }
  }

  std::uint64_t segmentByte_;
  std::array<std::uint8_t, kSegmentBytes> segment_{};
  std::vector<std::uint8_t> pattern_;
  std::vector<SmallSievingPrime> small_;
  std::vector<LargeSievingPrime> large_;
};

std::uint64_t squareRootFloor(std::uint64_t n) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// The primes from kFirstSievingPrime up to limit, by a plain sieve.
std::vector<std::uint64_t> plainSievingPrimes(std::uint64_t limit) {
  std::vector<std::uint64_t> primes;
  std::vector<bool> composite(limit + 1, false);
  for (std::uint64_t n = 2; n <= limit; ++n) {
    if (composite[n]) continue;
    if (n >= kFirstSievingPrime) primes.push_back(n);
    for (std::uint64_t j = n * n; j <= limit; j += n) composite[j] = true;
  }
  return primes;
}

// About the number of primes in [first, last], a little above, to reserve the
// list once: the count up to last, or the density at first over the range.
std::size_t expectedCount(std::uint64_t first, std::uint64_t last) {
  constexpr double kMostReserved = 1 << 22;
  const double top = std::max(static_cast<double>(last), 17.0);
  const double upToLast = top / std::log(top) * (1 + 1.2762 / std::log(top));
  const double bottom = std::max(static_cast<double>(first), 17.0);
  const double overRange = static_cast<double>(last - first + 1) / std::max(1.0, std::log(bottom) - 1.2);
  return static_cast<std::size_t>(std::min({upToLast, overRange, kMostReserved}) + 64);
}

bool sieveInto(std::uint64_t first, std::uint64_t last, const std::vector<std::uint64_t>& sievingPrimes,
               const ProgressReport& progress, std::vector<std::uint64_t>& primes);

// The primes from kFirstSievingPrime up to limit: a plain sieve when small,
// else this sieve once more.
std::vector<std::uint64_t> sievingPrimesUpTo(std::uint64_t limit) {
  constexpr std::uint64_t kPlainLimit = 1 << 16;
  if (limit < kPlainLimit) return plainSievingPrimes(limit);
  std::vector<std::uint64_t> primes;
  primes.reserve(expectedCount(kFirstSievingPrime, limit));
  sieveInto(kFirstSievingPrime, limit, plainSievingPrimes(squareRootFloor(limit)), {}, primes);
  return primes;
}

// Appends the primes of [first, last] above 5; false when stopped.
bool sieveInto(std::uint64_t first, std::uint64_t last, const std::vector<std::uint64_t>& sievingPrimes,
               const ProgressReport& progress, std::vector<std::uint64_t>& primes) {
  const std::uint64_t firstByte = first / 30;
  const std::uint64_t lastByte = last / 30;
  const std::uint64_t totalBytes = lastByte - firstByte + 1;
  auto sieve = std::make_unique<WheelSieve>(firstByte, sievingPrimes);
  for (std::uint64_t done = 0; done < totalBytes; done += kSegmentBytes) {
    if (!keepGoing(progress, static_cast<double>(done) / static_cast<double>(totalBytes))) return false;
    sieve->sieveNext(std::min(kSegmentBytes, totalBytes - done));
    sieve->collect(first, last, primes);
  }
  return true;
}

}  // namespace

PrimeList primesBetween(std::uint64_t first, std::uint64_t last, const ProgressReport& progress) {
  PrimeList list;
  if (last < 2 || first > last) return list;
  list.primes.reserve(expectedCount(first, last));
  for (const std::uint64_t prime : {2, 3, 5}) {
    if (first <= prime && prime <= last) list.primes.push_back(prime);
  }
  first = std::max<std::uint64_t>(first, 7);
  if (first > last) return list;
  if (!sieveInto(first, last, sievingPrimesUpTo(squareRootFloor(last)), progress, list.primes)) {
    list.stopped = true;
    return list;
  }
  keepGoing(progress, 1.0);
  return list;
}

std::variant<PrimeRange, financial::Refusal> primeRange(double first, double last) {
  if (last > kPrimeListLimit || first > kPrimeListLimit) return financial::Refusal{std::string(messages::kTooLarge)};
  if (std::trunc(last) <= std::trunc(first)) return financial::Refusal{std::string(messages::kFinalMustBeLarger)};
  // Numbers below 2 hold no primes; the list starts at 0 at the lowest.
  const double from = std::max(0.0, std::trunc(first));
  const double to = std::max(0.0, std::trunc(last));
  return PrimeRange{static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to)};
}

}  // namespace zentivo::tools
