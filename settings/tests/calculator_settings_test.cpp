/*
 * These tests check reading and saving calculator settings and the numbered formula list held in
 * an IniFile. Reading falls back to defaults for missing or out-of-range values.
 * saveCalculatorSettings rewrites only its own keys and keeps a user's other sections, key order
 * and CRLF line ends. The formula store reads only the keys from Formula1 up to FormulaCount and
 * cuts long texts to kLongestFormula. Its writers rewrite single keys in place.
 */
#include "settings/calculator_settings.h"
#include "settings/formula_store.h"
#include "settings/settings_files.h"
#include "settings/tests/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zentivo::settings {
namespace {

using CalculatorSettingFile = test_support::PrivateSuiteHome;

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CalculatorSettings, PrecisionOutsideZeroToSixStartsFloating) {
  const struct {
    const char* stored;
    int expected;
  } cases[] = {{"0", 0}, {"3", 3}, {"6", 6}, {"7", 0}, {"9", 0}, {"-1", 0}, {"2147483647", 0}, {"abc", 0}, {"4x", 4}};
  for (const auto& c : cases) {
    const IniFile ini = IniFile::parse(std::string("[Settings]\r\nDecimPrecision=") + c.stored + "\r\n");
    EXPECT_EQ(readCalculatorSettings(ini).decimPrecision, c.expected) << c.stored;
  }
}

TEST(CalculatorSettings, MissingKeysGiveTheDefaults) {
  const CalculatorSettings settings = readCalculatorSettings(IniFile::parse("[Settings]\r\nTaxCount=1\r\n"));
  EXPECT_EQ(settings.decimPrecision, 0);
  // A missing key gives 0 for precision and 1033 for the language.
  EXPECT_EQ(settings.speakLanguage, 1033);
}

TEST_F(CalculatorSettingFile, SavingKeepsTaxesFormulasAndLineEndsOfAUsersFile) {
  const std::string before =
      "[Settings]\r\nDecimPrecision=2\r\nTaxCount=1\r\nFormulaCount=1\r\nUseSpeakLanguageName=1033\r\n"
      "[Tax1]\r\nEnable=1\r\nName=GST\r\nRate=5\r\nTopTax=No\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\n";
  std::ofstream(calculatorSettingPath(), std::ios::binary) << before;
  // {3, 1036} sets decimPrecision then speakLanguage, in aggregate order.
  ASSERT_TRUE(saveCalculatorSettings({3, 1036}));
  EXPECT_EQ(fileText(calculatorSettingPath()),
            "[Settings]\r\nDecimPrecision=3\r\nTaxCount=1\r\nFormulaCount=1\r\nUseSpeakLanguageName=1036\r\n"
            "[Tax1]\r\nEnable=1\r\nName=GST\r\nRate=5\r\nTopTax=No\r\n[FormulaSetting]\r\nFormula1=x^2+y\r\n");
  EXPECT_EQ(loadCalculatorSettings(), (CalculatorSettings{3, 1036}));
}

TEST(FormulaStore, LoadsInOrderAndLeavesOutShortTexts) {
  const IniFile ini = IniFile::parse(
      "[Settings]\r\nFormulaCount=4\r\n[FormulaSetting]\r\nFormula2=x\r\nFormula1=x^2+y\r\nFormula3=sin(a)*b\r\n"
      "Formula5=beyond the count\r\n");
  // The result follows the position number, not the line order. Formula2 "x" is left out, Formula4
  // is absent, and Formula5 lies beyond the count of 4.
  EXPECT_EQ(readFormulas(ini), (std::vector<std::string>{"x^2+y", "sin(a)*b"}));
}

TEST(FormulaStore, ReadsOnlyTheKeysTheCountNames) {
  const struct {
    const char* count;
    std::vector<std::string> expected;
  } cases[] = {
      {"0", {}},
      {"-3", {}},
      {"", {}},
      {"2000000000", {"a+b", "c*d"}},  // must not walk two billion positions
  };
  for (const auto& c : cases) {
    const IniFile ini = IniFile::parse(std::string("[Settings]\nFormulaCount=") + c.count +
                                       "\n[FormulaSetting]\nFormula1=a+b\nFormula01=not a position\nFormula7=c*d\n");
    EXPECT_EQ(readFormulas(ini), c.expected) << c.count;
  }
}

TEST(FormulaStore, LongTextsAreCut) {
  const std::string longText(3000, 'x');
  const IniFile ini = IniFile::parse("[Settings]\nFormulaCount=1\n[FormulaSetting]\nFormula1=" + longText + "\n");
  ASSERT_EQ(readFormulas(ini).size(), 1u);
  // A 3000-character text is cut to exactly kLongestFormula characters.
  EXPECT_EQ(readFormulas(ini)[0].size(), kLongestFormula);
}

TEST(FormulaStore, RemovingTheFirstOfThreeLeavesTheOldLastKey) {
  IniFile ini = IniFile::parse(
      "[Settings]\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1=a+b\r\nFormula2=c+d\r\nFormula3=e+f\r\n");
  // Removing position 0 rewrites Formula1, Formula2 and the count but leaves the old Formula3
  // line. readFormulas skips it because the count is now 2.
  writeFormulasAfterRemoval(ini, {"c+d", "e+f"}, 0);
  EXPECT_EQ(ini.text(),
            "[Settings]\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=c+d\r\nFormula2=e+f\r\nFormula3=e+f\r\n");
  EXPECT_EQ(readFormulas(ini), (std::vector<std::string>{"c+d", "e+f"}));
}

TEST(FormulaStore, EditingTheSecondRewritesOnlyItsKey) {
  IniFile ini = IniFile::parse("[FormulaSetting]\nFormula1=a+b\nFormula2=c+d\nFormula3=e+f\n");
  // Only the Formula2 line changes. Line order and the LF line ends stay as they were.
  writeFormula(ini, 2, "x*y");
  EXPECT_EQ(ini.text(), "[FormulaSetting]\nFormula1=a+b\nFormula2=x*y\nFormula3=e+f\n");
}

TEST(FormulaStore, AddingAppendsTheKeyAndTheCount) {
  IniFile ini;
  writeFormula(ini, 1, "x^2");
  // Both calls are needed, because readFormulas reads only up to FormulaCount, so a key without
  // its count would stay invisible.
  writeFormulaCount(ini, 1);
  EXPECT_EQ(readFormulas(ini), std::vector<std::string>{"x^2"});
  EXPECT_EQ(ini.getInt("Settings", "FormulaCount", -1), 1);
}

}  // namespace
}  // namespace zentivo::settings
