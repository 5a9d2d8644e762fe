// The formula store harness's check on seeded random inputs: damaged settings files, then
// random adds, edits and deletes.
#include "fuzz/formula_store_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zentivo::fuzz {
namespace {

constexpr std::uint32_t kSeed = 20261213;

TEST(SeededFuzz, FormulaStoresMutatedThenChanged) {
  // The sample mixes section case, quoting, a zero-padded key, numbers out of order and a second
  // formula section, so mutations start from awkward files.
  const std::string sample =
      "[Settings]\r\nDecimPrecision=3\r\nTaxCount=1\r\nFormulaCount=4\r\n[Tax1]\r\nName=GST\r\nRate=5\r\n"
      "[FormulaSetting]\r\nFormula1=x^2+y\r\nformula3= 'sin(a)' \r\nFormula4=\"\"e+1\"\"\r\nFormula04=b\r\n"
      "Formula9=c*d\r\n[formulasetting]\r\nFormula2=late\r\n";
  // Inserted characters come from this set, so edits tend to make or break section headers, keys
  // and quotes.
  const std::string alphabet = "[]=;\r\n \t\"'FormulaCountSetting0123456789x+";
  // A fixed seed makes every round reproducible, and the round number in a failure identifies its
  // input.
  std::mt19937 random(kSeed + 2);
  for (int round = 0; round < 2000; ++round) {
    std::string text = sample;
    const int edits = static_cast<int>(random() % 10);
    for (int i = 0; i < edits; ++i) {
      // The position may equal the size, so an insert can append, while an erase there is skipped.
      const std::size_t at = random() % (text.size() + 1);
      if (random() % 2) text.insert(at, 1, alphabet[random() % alphabet.size()]);
      else if (at < text.size()) text.erase(at, 1 + random() % 6);
    }
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // Any zero in the text becomes a space, so the only zero is the separator pushed next.
    std::replace(data.begin(), data.end(), std::uint8_t{0}, std::uint8_t{' '});
    data.push_back(0);
    // Each step takes a kind byte, an index byte when the list is non-empty, and a length byte and
    // text bytes for adds and edits.
    const std::size_t changes = random() % 400;
    for (std::size_t i = 0; i < changes; ++i) data.push_back(static_cast<std::uint8_t>(random()));
    const auto broken = checkFormulaStore(data);
    ASSERT_FALSE(broken) << "round " << round << ": " << *broken;
  }
}

}  // namespace
}  // namespace zentivo::fuzz
