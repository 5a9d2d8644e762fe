#pragma once
// The ran key's pseudo-random source and its three ranges. Seeded explicitly, so a run
// (and a test) can be repeated.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace zentivo::scientific {

enum class RandomRange {
  Decimal = 1,     // 0.0000 to 9.9999
  UpToTen = 2,     // 0 to 9
  UpToTenThousand = 3,  // 0 to 9999
};

// The Random pop-up menu: its items, their commands and the range each chooses.
struct RandomRangeItem {
  int command;
  std::string_view label;
  RandomRange range;
};
inline constexpr std::array kRandomRangeItems = {
    RandomRangeItem{32774, "0.0000 -- 9.9999", RandomRange::Decimal},
    RandomRangeItem{32775, "0  --  10", RandomRange::UpToTen},
    RandomRangeItem{32776, "0 -- 10000", RandomRange::UpToTenThousand},
};

class RandomNumbers {
 public:
  explicit RandomNumbers(std::uint32_t seed) : generator_(seed) {}
  // Seeded from the system's entropy source: a different sequence every run.
  static RandomNumbers unpredictable();

  // The next non-negative pseudo-random integer.
  std::uint32_t next() { return generator_(); }

 private:
  std::mt19937 generator_;
};

// The text the ran key shows for the range, drawing one or two numbers.
std::string randomText(RandomRange range, RandomNumbers& random);

}  // namespace zentivo::scientific
