// The list-file check on seeded random files: numbers, separators and noise, and a few
// around the size cap.
#include <gtest/gtest.h>

#include <random>

#include "calculators/list_file.h"
#include "fuzz/fuzz_checks.h"

namespace zentivo::fuzz {
namespace {

constexpr std::uint32_t kSeed = 20261214;

TEST(SeededFuzz, ListFilesMutatedAndRandom) {
  // Covers CRLF and LF endings, empty comma fields, an exponent, trailing letters, negative zero,
  // nan and inf.
  const std::string sample = "-1000\r\n500.25\n,700,,\n1e3\n  12abc \n-0\n\n3.5e-2,nan,inf\n";
  const std::string alphabet = "0123456789.,-+eE \r\n\tx";
  std::mt19937 random(kSeed);
  for (int round = 0; round < 2000; ++round) {
    std::string text = sample;
    const int edits = static_cast<int>(random() % 16);
    for (int i = 0; i < edits; ++i) {
      const std::size_t at = random() % (text.size() + 1);
      // Half the edits insert an alphabet character, the rest overwrite one with any byte; at may
      // equal the size, so an insert can append.
      if (random() % 2 == 0) text.insert(at, 1, alphabet[random() % alphabet.size()]);
      else if (at < text.size()) text[at] = static_cast<char>(random());
    }
    if (round % 10 == 0) {
      text.assign(random() % 600, '\0');
      for (char& c : text) c = alphabet[random() % alphabet.size()];
    }
    const auto broken = checkListFile(text);
    ASSERT_FALSE(broken) << "round " << round << ": " << *broken;
  }
  // One file exactly at kMaxListFileBytes and one a byte over, so both sides of the cap are
  // checked; each is all '9' or all ',', drawn separately per size.
  for (const std::size_t size : {calculators::kMaxListFileBytes, calculators::kMaxListFileBytes + 1}) {
    const auto broken = checkListFile(std::string(size, random() % 2 ? '9' : ','));
    ASSERT_FALSE(broken) << size << ": " << *broken;
  }
}

}  // namespace
}  // namespace zentivo::fuzz
