/*
 * Tests utf8_to_utf16 on one-, two-, three- and four-byte characters and on malformed input, which
 * becomes U+FFFD. It also tests truncate_to_utf16_units, which keeps the longest UTF-8 prefix
 * whose UTF-16 length fits the limit without cutting a character.
 */
#include "worksheet/unicode_text.h"

#include <gtest/gtest.h>
#include "testing/case_name.h"

namespace zentivo::worksheet {
namespace {

TEST(UnicodeText, ConvertsEveryPlaneAndReplacesMalformedBytes) {
  EXPECT_EQ(utf8_to_utf16("aé€"), u"aé€");
  // U+1F600 lies outside the basic plane and becomes the surrogate pair D83D DE00.
  EXPECT_EQ(utf8_to_utf16("😀"), u"\xD83D\xDE00");
  // Only the bad byte is replaced; the bytes around it convert as usual.
  EXPECT_EQ(utf8_to_utf16("a\xFF" "b"), u"a\xFFFD" "b");
  EXPECT_EQ(utf8_to_utf16("\xC3"), u"\xFFFD");          // cut short
  EXPECT_EQ(utf8_to_utf16("\xC0\xAF"), u"\xFFFD");      // overlong "/"
  EXPECT_EQ(utf8_to_utf16("\xED\xA0\x80"), u"\xFFFD");  // encoded surrogate
}

struct TruncateCase {
  std::string text;
  std::size_t units;
  std::string kept;
};

void PrintTo(const TruncateCase& truncate, std::ostream* out) { *out << truncate.text.substr(0, 20) << " to " << truncate.units; }

class Truncate : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(Truncate, KeepsWholeCharactersWithinTheLimit) {
  EXPECT_EQ(truncate_to_utf16_units(GetParam().text, GetParam().units), GetParam().kept);
}

// "éé" cut to 1 keeps one é, since each é is one unit though two UTF-8 bytes. "a😀" needs three
// units, so a limit of 2 keeps only the a.
INSTANTIATE_TEST_SUITE_P(Texts, Truncate,
                         ::testing::Values(TruncateCase{std::string(300, 'a'), 255, std::string(255, 'a')},
                                           TruncateCase{"short", 255, "short"},
                                           TruncateCase{"éé", 1, "é"},
                                           // A character outside the basic plane takes two units.
                                           TruncateCase{"a😀", 2, "a"},
                                           TruncateCase{"a😀", 3, "a😀"}),
    [](const ::testing::TestParamInfo<TruncateCase>& testCase) { return zentivo::test_names::caseName(testCase.param.text.substr(0, 8) + " to " + std::to_string(testCase.param.units), testCase.index); });

}  // namespace
}  // namespace zentivo::worksheet
