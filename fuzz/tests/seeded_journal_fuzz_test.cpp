// The journal harness's check on seeded random damage to a real journal file.
#include <gtest/gtest.h>

#include <random>

#include "fuzz/journal_file_check.h"
#include "testing/test_home.h"

namespace zentivo::fuzz {
namespace {

constexpr std::uint32_t kSeed = 20261213;

TEST(SeededFuzz, JournalFilesWithFlippedBytesAndCuts) {
  const std::filesystem::path folder = test_support::testHome() / "journal-fuzz";
  const std::string sample = sampleJournalBytes(folder / "sample");
  ASSERT_GT(sample.size(), 4096u);
  std::mt19937 random(kSeed + 3);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::uint8_t> data(sample.begin(), sample.end());
    switch (round % 4) {
      case 0: data.resize(random() % data.size()); break;  // cut anywhere
      case 1:
        for (int i = static_cast<int>(random() % 8); i >= 0; --i) data[random() % data.size()] ^= 1u << (random() % 8);
        break;
      case 2:  // flips in the header and the schema page, where a reader is most exposed
        for (int i = static_cast<int>(random() % 4); i >= 0; --i) data[random() % 4096] = static_cast<std::uint8_t>(random());
        break;
      default:
        for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
    }
    const auto broken = checkJournalFile(data, folder / "round");
    ASSERT_FALSE(broken) << "round " << round << ": " << *broken;
  }
}

}  // namespace
}  // namespace zentivo::fuzz
