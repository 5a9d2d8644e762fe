// The fuzz harnesses' checks on seeded random inputs, so every CI run covers them
// without clang; a failing round names its seed and round to replay.
#include "fuzz/fuzz_checks.h"

#include <gtest/gtest.h>

#include <random>

#include "register/register_key.h"
#include "register/settings_file.h"

namespace zentivo::fuzz {
namespace {

// The generator is seeded with this constant, so every run draws the same mutations and a failing
// round can be replayed by its number.
constexpr std::uint32_t kSeed = 20261213;

// Builds a well-formed register file: the encoded settings block, the encoded totals block, then
// one byte of 1; the settings carry extreme values such as a preset of -1 and a tax rate of
// 2000000000.
std::vector<std::uint8_t> sampleRegisterFile(std::int32_t departmentOneCount) {
  tolvarin::RegisterSettings settings;
  settings.operateMode = 0;
  settings.departmentStatus = {0, 1, 2, 3, 4, 5, 6, 7};
  settings.departmentPreset = {100, -1, 0, 5, 6, 7, 8, 9};
  settings.plu[1] = {1, 0, 150};
  settings.taxRates = {550, 700, 0, 2000000000};
  tolvarin::TotalsRecord totals;
  totals.departments[0] = {2000000000, departmentOneCount};
  auto bytes = tolvarin::encodeSettingsBlock(settings);
  const auto block = tolvarin::encodeTotalsBlock(totals);
  bytes.insert(bytes.end(), block.begin(), block.end());
  bytes.push_back(1);
  return bytes;
}

TEST(SeededFuzz, RegisterFilesWithFlippedBytesAndRandomKeys) {
  std::mt19937 random(kSeed);
  for (int round = 0; round < 1500; ++round) {
    // Odd rounds start department one three below kMostDepartmentOneCount, so a few appended
    // Department1 keys reach the limit; even rounds start it at 5.
    auto data = sampleRegisterFile(round % 2 ? tolvarin::kMostDepartmentOneCount - 3 : 5);
    const int flips = static_cast<int>(random() % 8);
    // Up to seven bytes get random values at random positions; a position may be drawn twice.
    for (int i = 0; i < flips; ++i) data[random() % data.size()] = static_cast<std::uint8_t>(random());
    // Every fifth round then cuts the file to a random shorter length, possibly zero.
    if (round % 5 == 0) data.resize(random() % data.size());
    const std::size_t keys = random() % 300;
    for (std::size_t i = 0; i < keys; ++i) {
      // Department 1 often, so its count meets the limit.
      data.push_back(random() % 3 == 0 ? static_cast<std::uint8_t>(tolvarin::RegisterKey::Department1)
                                       : static_cast<std::uint8_t>(random()));
    }
    // A set result is the first broken check's text; the assertion stops the test and prints the
    // round to replay.
    const auto broken = checkRegisterFile(data);
    ASSERT_FALSE(broken) << "round " << round << ": " << *broken;
  }
}

TEST(SeededFuzz, IniTextsMutatedAndRandom) {
  const std::string sample =
      "; Zentivo\r\n[Settings]\r\nDecimPrecision=3\r\nTaxCount=3\r\nFormulaCount=2\r\n\r\n[Tax1]\r\nEnable=1\r\n"
      "Name=GST\r\nRate=5.5\r\nTopTax=Yes\r\n[tax2]\r\nname = \"PST\"\r\n[Tax3]\r\nRate=x\r\n[Formulas]\r\n"
      "Formula1=2*x\r\nFormula2=sin(y)\r\n[Options]\r\nTapeOn=1\r\n";
  // Mostly the characters of INI syntax and of the section and key names, so random edits often
  // form new sections, keys and comments.
  const std::string alphabet = "[]=;#\r\n \t\"'TaxSettingsFormula0123456789";
  std::mt19937 random(kSeed + 1);
  for (int round = 0; round < 3000; ++round) {
    std::string text = sample;
    const int edits = static_cast<int>(random() % 12);
    for (int i = 0; i < edits; ++i) {
      // at may equal the size, so an insert can append; erase and overwrite act only inside the
      // text.
      const std::size_t at = random() % (text.size() + 1);
      switch (random() % 3) {
        case 0: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        case 1:
          if (at < text.size()) text.erase(at, 1 + random() % 8);
          break;
        default:
          if (at < text.size()) text[at] = static_cast<char>(random());
      }
    }
    if (round % 10 == 0) {
      // Every tenth round throws the edits away for up to 399 alphabet characters.
      text.assign(random() % 400, '\0');
      for (char& c : text) c = alphabet[random() % alphabet.size()];
    }
    const auto broken = checkIniText(text);
    ASSERT_FALSE(broken) << "round " << round << ": " << *broken;
  }
}

}  // namespace
}  // namespace zentivo::fuzz
