#include "tools/numbers/prime_sieve.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "tools/numbers/number_messages.h"

namespace zentivo::tools {
namespace {

// The sieve keeps one bit per number coprime to 30: byte i holds 30i + 1,
// 30i + 7, ..., 30i + 29, and a set bit means composite.
constexpr std::array<std::uint32_t, 9> kWheel = {1, 7, 11, 13, 17, 19, 23, 29, 31};
// Small primes strike a block the size of a level-1 data cache at a time, the
// others a segment of eight blocks; primes are collected, and the progress
// report asked, block by block.
constexpr std::uint64_t kBlockBytes = 32768;
constexpr std::uint64_t kSegmentBytes = 8 * kBlockBytes;

// The primes struck out by repeating patterns instead of one by one: the first pattern is
// copied into a segment, the others laid over it. Each pattern repeats every product of
// its primes bytes; all of them together take about 170 KB.
struct PatternGroup {
  std::array<std::uint32_t, 4> primes;  // 0 ends the group
  std::uint64_t bytes;
};
constexpr std::array<PatternGroup, 4> kPatternGroups = {{
    {{7, 11, 13, 17}, 7 * 11 * 13 * 17},
    {{19, 23, 29, 0}, 19 * 23 * 29},
    {{31, 37, 41, 0}, 31 * 37 * 41},
    {{43, 47, 53, 0}, 43 * 47 * 53},
}};
// The sieving primes start above the patterns' primes.
constexpr std::uint32_t kFirstSievingPrime = 19;
constexpr std::uint32_t kLastPatternPrime = 53;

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

// For each residue mod 30, the wheel index of the next number coprime to 30.
constexpr std::array<std::uint8_t, 30> makeNextWheelIndex() {
  std::array<std::uint8_t, 30> next{};
  for (std::uint32_t residue = 0; residue < 30; ++residue) {
    std::uint8_t w = 0;
    while (kWheel[w] < residue) ++w;
    next[residue] = w;
  }
  return next;
}
constexpr auto kNextWheelIndex = makeNextWheelIndex();

// The first multiple p * m at or after the number `from` with m >= p and m
// coprime to 30: its byte and the wheel index of m.
struct FirstMultiple {
  std::uint64_t byte;
  int wheelIndex;
};

FirstMultiple firstMultiple(std::uint64_t prime, std::uint64_t from) {
  // A floating quotient, corrected, spares a slow integer division per prime.
  auto m = static_cast<std::uint64_t>(static_cast<double>(from + prime - 1) / static_cast<double>(prime));
  while (m * prime < from) ++m;
  while (m > 0 && (m - 1) * prime >= from) --m;
  m = std::max(prime, m);
  const int w = kNextWheelIndex[m % 30];
  return {prime * (m - m % 30 + kWheel[w]) / 30, w};
}

// A prime below the block size: each of its eight bits recurs every p bytes,
// so it is struck as eight strided runs.
struct SmallSievingPrime {
  std::uint32_t prime;
  std::array<std::uint32_t, 8> next;  // the byte of each run, from the block start
  std::array<std::uint8_t, 8> bit;
};

// A prime from the block size up: it waits in the bucket of the segment of its
// next multiple and walks its wheel from there.
struct LargeSievingPrime {
  std::uint32_t quotient;  // p / 30
  std::uint32_t byte;      // the next multiple's byte within its segment
  std::uint8_t residue;    // the wheel index of p % 30
  std::uint8_t wheelIndex;
};

// The large primes of a bucket, in chunks that go back to a shared free list
// once struck, so the buckets never move or grow their storage.
struct BucketChunk {
  static constexpr std::size_t kCapacity = 1024;
  std::array<LargeSievingPrime, kCapacity> primes;
  std::size_t size = 0;
  BucketChunk* next = nullptr;  // the chunk behind this one in its bucket
};

// The sieve from a first byte onwards, one segment after the other.
class WheelSieve {
 public:
  // `primes` ascending, each at least kFirstSievingPrime; they must outlive the sieve.
  WheelSieve(std::uint64_t firstByte, std::span<const std::uint64_t> primes)
      : firstByte_(firstByte), primes_(primes), waiting_(primes.size()), segment_(kSegmentBytes) {
    buildPatterns();
    const std::uint64_t largest = primes.empty() ? 0 : primes.back();
    // A next multiple lies less than 7p / 30 bytes ahead (6p / 30 once walking).
    buckets_.assign(std::bit_ceil((7 * largest / 30 + 1) / kSegmentBytes + 2), nullptr);
    const std::uint64_t from = 30 * firstByte;
    for (std::size_t i = 0; i < primes.size(); ++i) {
      const auto prime = primes[i];
      if (prime <= kLastPatternPrime) continue;  // in a pattern
      const auto first = firstMultiple(prime, from);
      const int r = residueIndex(prime);
      if (prime < kBlockBytes) {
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
        continue;
      }
      // Only a first multiple p * p lies beyond the buckets' reach, and then
      // that of every larger prime too: those wait, in order.
      if ((first.byte - firstByte) / kSegmentBytes >= buckets_.size()) {
        waiting_ = i;
        break;
      }
      addLarge(prime, first);
    }
  }

  // Sieves the next segment, of `length` bytes; bits left clear are primes.
  void sieveNext(std::uint64_t length) {
    if (sieved_) ++segmentIndex_;
    sieved_ = true;
    layPatterns(length);
    std::fill(segment_.begin() + static_cast<std::ptrdiff_t>(length), segment_.end(), 0xff);
    // The patterns' primes themselves (bytes 0 and 1); 1 is never collected, the list starting at 7.
    for (const auto& group : kPatternGroups) {
      for (const auto prime : group.primes) {
        const std::uint64_t byte = prime / 30;
        if (prime == 0 || byte < segmentByte() || byte >= segmentByte() + length) continue;
        segment_[byte - segmentByte()] &= static_cast<std::uint8_t>(~(1u << wheelIndexOf(prime % 30)));
      }
    }
    for (std::uint64_t block = 0; block < length; block += kBlockBytes) {
      strikeSmall(segment_.data() + block, static_cast<std::uint32_t>(std::min(kBlockBytes, length - block)));
    }
    strikeLarge();
  }

  // Appends the primes in [first, last] of the block at `blockByte` in the segment.
  void collect(std::uint64_t blockByte, std::uint64_t first, std::uint64_t last,
               std::vector<std::uint64_t>& primes) const {
    const std::uint64_t base = 30 * (segmentByte() + blockByte);
    const bool whollyInside = first <= base && base + 30 * kBlockBytes - 1 <= last;
    for (std::uint64_t word = 0; word < kBlockBytes / 8; ++word) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, segment_.data() + blockByte + 8 * word, 8);
      bits = ~bits;
      const std::uint64_t wordBase = base + 240 * word;
      for (; bits != 0; bits &= bits - 1) {
        const std::uint64_t number = wordBase + kBitNumbers[std::countr_zero(bits)];
        if (whollyInside || (number >= first && number <= last)) primes.push_back(number);
      }
    }
  }

 private:
  std::uint64_t segmentByte() const { return firstByte_ + segmentIndex_ * kSegmentBytes; }

  void buildPatterns() {
    for (std::size_t g = 0; g < kPatternGroups.size(); ++g) {
      const PatternGroup& group = kPatternGroups[g];
      std::vector<std::uint8_t>& pattern = patterns_[g];
      pattern.assign(group.bytes, 0);
      for (const auto prime : group.primes) {
        if (prime == 0) break;
        const int r = residueIndex(prime);
        // From the prime itself (m = 1), cleared again in the segment that holds it. The
        // multiples p * m of p = 30q + r lie in the bytes q * m + r * m / 30.
        std::uint64_t byte = prime / 30;
        for (int w = 0; byte < group.bytes; w = (w + 1) & 7) {
          pattern[byte] |= kWheelSteps[r][w].bit;
          byte += prime / 30 * kWheelSteps[r][w].gap + kWheelSteps[r][w].extra;
        }
      }
    }
  }

  // to[i] |= from[i], eight bytes at a time.
  static void orBytes(std::uint8_t* to, const std::uint8_t* from, std::uint64_t count) {
    std::uint64_t i = 0;
    for (; i + 8 <= count; i += 8) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, to + i, 8);
      std::memcpy(&b, from + i, 8);
      a |= b;
      std::memcpy(to + i, &a, 8);
    }
    for (; i < count; ++i) to[i] |= from[i];
  }

  // The first pattern copied, the others laid over it, each from the segment's place in it.
  void layPatterns(std::uint64_t length) {
    std::uint8_t* const segment = segment_.data();
    for (std::size_t g = 0; g < kPatternGroups.size(); ++g) {
      const std::uint8_t* const pattern = patterns_[g].data();
      const std::uint64_t bytes = kPatternGroups[g].bytes;
      std::uint64_t offset = segmentByte() % bytes;
      for (std::uint64_t done = 0; done < length;) {
        const std::uint64_t chunk = std::min(length - done, bytes - offset);
        if (g == 0) {
          std::memcpy(segment + done, pattern + offset, chunk);
        } else {
          orBytes(segment + done, pattern + offset, chunk);
        }
        done += chunk;
        offset = 0;
      }
    }
  }

  // Strikes the small primes from the block, the next in order, of `end` bytes.
  void strikeSmall(std::uint8_t* block, std::uint32_t end) {
    for (auto& small : small_) {
      const std::uint32_t prime = small.prime;
      const std::array<std::uint32_t, 8> next = small.next;
      const std::array<std::uint8_t, 8> bit = small.bit;
      // The eight runs side by side while the furthest is inside, then each to the end.
      const std::uint32_t furthest = *std::max_element(next.begin(), next.end());
      std::uint32_t shift = 0;
      for (; furthest + shift < end; shift += prime) {
        block[next[0] + shift] |= bit[0];
        block[next[1] + shift] |= bit[1];
        block[next[2] + shift] |= bit[2];
        block[next[3] + shift] |= bit[3];
        block[next[4] + shift] |= bit[4];
        block[next[5] + shift] |= bit[5];
        block[next[6] + shift] |= bit[6];
        block[next[7] + shift] |= bit[7];
      }
      for (int run = 0; run < 8; ++run) {
        std::uint32_t byte = next[run] + shift;
        for (; byte < end; byte += prime) block[byte] |= bit[run];
        small.next[run] = byte - end;
      }
    }
  }

  void addToBucket(std::uint64_t segment, const LargeSievingPrime& prime) {
    BucketChunk*& head = buckets_[segment & (buckets_.size() - 1)];
    if (head == nullptr || head->size == BucketChunk::kCapacity) {
      BucketChunk* chunk = nullptr;
      if (freeChunks_.empty()) {
        chunk = chunks_.emplace_back(std::make_unique<BucketChunk>()).get();
      } else {
        chunk = freeChunks_.back();
        freeChunks_.pop_back();
      }
      chunk->size = 0;
      chunk->next = head;
      head = chunk;
    }
    head->primes[head->size++] = prime;
  }

  void addLarge(std::uint64_t prime, const FirstMultiple& first) {
    const std::uint64_t offset = first.byte - firstByte_;
    addToBucket(offset / kSegmentBytes,
                {static_cast<std::uint32_t>(prime / 30), static_cast<std::uint32_t>(offset % kSegmentBytes),
                 static_cast<std::uint8_t>(residueIndex(prime)), static_cast<std::uint8_t>(first.wheelIndex)});
  }

  void strikeLarge() {
    for (; waiting_ < primes_.size(); ++waiting_) {
      const auto first = firstMultiple(primes_[waiting_], 30 * firstByte_);
      if ((first.byte - firstByte_) / kSegmentBytes > segmentIndex_) break;
      addLarge(primes_[waiting_], first);
    }
    std::uint8_t* const segment = segment_.data();
    BucketChunk* chunk = std::exchange(buckets_[segmentIndex_ & (buckets_.size() - 1)], nullptr);
    // Each prime moves on to a later segment's bucket, never back into this one.
    while (chunk != nullptr) {
      for (std::size_t i = 0; i < chunk->size; ++i) {
        const LargeSievingPrime large = chunk->primes[i];
        std::uint32_t byte = large.byte;
        int w = large.wheelIndex;
        const auto& steps = kWheelSteps[large.residue];
        do {
          segment[byte] |= steps[w].bit;
          byte += large.quotient * steps[w].gap + steps[w].extra;
          w = (w + 1) & 7;
        } while (byte < kSegmentBytes);
        addToBucket(segmentIndex_ + byte / kSegmentBytes,
                    {large.quotient, static_cast<std::uint32_t>(byte % kSegmentBytes), large.residue,
                     static_cast<std::uint8_t>(w)});
      }
      freeChunks_.push_back(chunk);
      chunk = chunk->next;
    }
  }

  std::uint64_t firstByte_;
  std::span<const std::uint64_t> primes_;
  std::size_t waiting_;  // the first prime not yet in a bucket
  std::uint64_t segmentIndex_ = 0;
  bool sieved_ = false;
  std::vector<std::uint8_t> segment_;
  std::array<std::vector<std::uint8_t>, kPatternGroups.size()> patterns_;
  std::vector<SmallSievingPrime> small_;
  std::vector<BucketChunk*> buckets_;  // the newest chunk of each segment's bucket, round the ring
  std::vector<std::unique_ptr<BucketChunk>> chunks_;
  std::vector<BucketChunk*> freeChunks_;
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

// Hands the primes of [first, last] above 5 to `take` block by block (the
// vector is reused after); false when stopped by the report or by `take`.
template <typename Take>
bool sieveBlocks(std::uint64_t first, std::uint64_t last, std::span<const std::uint64_t> sievingPrimes,
                 const ProgressReport& progress, Take take) {
  const std::uint64_t firstByte = first / 30;
  const std::uint64_t lastByte = last / 30;
  const std::uint64_t totalBytes = lastByte - firstByte + 1;
  WheelSieve sieve(firstByte, sievingPrimes);
  std::vector<std::uint64_t> block;
  for (std::uint64_t done = 0; done < totalBytes; done += kBlockBytes) {
    if (!keepGoing(progress, static_cast<double>(done) / static_cast<double>(totalBytes))) return false;
    if (done % kSegmentBytes == 0) sieve.sieveNext(std::min(kSegmentBytes, totalBytes - done));
    block.clear();
    sieve.collect(done % kSegmentBytes, first, last, block);
    if (!take(block)) return false;
  }
  return true;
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
  return sieveBlocks(first, last, sievingPrimes, progress, [&primes](std::vector<std::uint64_t>& block) {
    primes.insert(primes.end(), block.begin(), block.end());
    return true;
  });
}

}  // namespace

std::vector<std::uint64_t> sievingPrimesFor(std::uint64_t last) { return sievingPrimesUpTo(squareRootFloor(last)); }

bool forEachPrimeBetween(std::uint64_t first, std::uint64_t last, const PrimeBlockSink& take,
                         const ProgressReport& progress) {
  if (last < 2 || first > last) return true;
  return forEachPrimeBetween(first, last, sievingPrimesFor(last), take, progress);
}

bool forEachPrimeBetween(std::uint64_t first, std::uint64_t last, const std::vector<std::uint64_t>& sievingPrimes,
                         const PrimeBlockSink& take, const ProgressReport& progress) {
  if (last < 2 || first > last) return true;
  std::vector<std::uint64_t> small;
  for (const std::uint64_t prime : {2, 3, 5}) {
    if (first <= prime && prime <= last) small.push_back(prime);
  }
  if (!small.empty() && !take(small)) return false;
  first = std::max<std::uint64_t>(first, 7);
  if (first > last) return true;
  // Only the primes up to the square root of this range's last number strike.
  const auto needed = std::upper_bound(sievingPrimes.begin(), sievingPrimes.end(), squareRootFloor(last));
  const std::span<const std::uint64_t> striking(sievingPrimes.data(),
                                                static_cast<std::size_t>(needed - sievingPrimes.begin()));
  if (!sieveBlocks(first, last, striking, progress,
                   [&take](std::vector<std::uint64_t>& block) { return block.empty() || take(block); })) {
    return false;
  }
  keepGoing(progress, 1.0);
  return true;
}

PrimeList primesBetween(std::uint64_t first, std::uint64_t last, const ProgressReport& progress) {
  PrimeList list;
  if (last < 2 || first > last) return list;
  list.primes.reserve(expectedCount(first, last));
  list.stopped = !forEachPrimeBetween(
      first, last,
      [&list](std::span<const std::uint64_t> block) {
        list.primes.insert(list.primes.end(), block.begin(), block.end());
        return true;
      },
      progress);
  return list;
}

std::variant<PrimeRange, calculators::Refusal> primeRange(double first, double last) {
  if (last > kPrimeListLimit || first > kPrimeListLimit) return calculators::Refusal{std::string(messages::kTooLarge)};
  if (std::trunc(last) <= std::trunc(first)) return calculators::Refusal{std::string(messages::kFinalMustBeLarger)};
  // Numbers below 2 hold no primes; the list starts at 0 at the lowest.
  const double from = std::max(0.0, std::trunc(first));
  const double to = std::max(0.0, std::trunc(last));
  return PrimeRange{static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to)};
}

}  // namespace zentivo::tools
