/*
 * Checks FormulaList against an IniFile. Formula texts live as Formula1..FormulaN under
 * [FormulaSetting], with their number in FormulaCount under [Settings]. Every change must leave
 * other sections and keys as written, and damaged or hand-edited files must load without breaking
 * later additions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scientific/formula_list.h"
#include "settings/ini_file.h"

namespace zentivo::scientific {
namespace {

using settings::IniFile;
using Texts = std::vector<std::string>;

// Formula1 has spaces around "=" yet loads as "a+b". The [Tax1] section and DecimPrecision must
// come through every change unchanged.
constexpr const char* kThree =
    "[Settings]\r\nDecimPrecision=2\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1 = a+b\r\nFormula2=c+d\r\n"
    "Formula3=e+f\r\n[Tax1]\r\nName=GST\r\n";

TEST(FormulaList, EditingTheSecondOfThreeRewritesOnlyItsKey) {
  IniFile ini = IniFile::parse(kThree);
  FormulaList list = FormulaList::read(ini);
  // Index 1 is the second formula; only the Formula2 line changes, and Formula1 keeps its spacing.
  list.replace(ini, 1, "SIN(x)*y");
  EXPECT_EQ(ini.text(),
            "[Settings]\r\nDecimPrecision=2\r\nFormulaCount=3\r\n[FormulaSetting]\r\nFormula1 = a+b\r\n"
            "Formula2=SIN(x)*y\r\nFormula3=e+f\r\n[Tax1]\r\nName=GST\r\n");
  EXPECT_EQ(list.texts(), (Texts{"a+b", "SIN(x)*y", "e+f"}));
}

TEST(FormulaList, DeletingTheFirstOfThreeLeavesTheOldLastKey) {
  IniFile ini = IniFile::parse(kThree);
  FormulaList list = FormulaList::read(ini);
  // The later texts shift up and the count drops to 2. The stale Formula3 line stays in the file,
  // but the next read ignores it because of the count.
  list.remove(ini, 0);
  EXPECT_EQ(ini.text(),
            "[Settings]\r\nDecimPrecision=2\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=c+d\r\nFormula2=e+f\r\n"
            "Formula3=e+f\r\n[Tax1]\r\nName=GST\r\n");
  EXPECT_EQ(FormulaList::read(ini).texts(), (Texts{"c+d", "e+f"}));
}

TEST(FormulaList, AddingWritesTheNextKeyAndTheCount) {
  IniFile ini = IniFile::parse(kThree);
  FormulaList list = FormulaList::read(ini);
  list.add(ini, "g*h");
  EXPECT_EQ(ini.getString("FormulaSetting", "Formula4"), "g*h");
  EXPECT_EQ(ini.getInt("Settings", "FormulaCount", 0), 4);
  EXPECT_EQ(FormulaList::read(ini).texts(), (Texts{"a+b", "c+d", "e+f", "g*h"}));
}

TEST(FormulaList, AddingToAnEmptyFileCreatesBothSections) {
  IniFile ini;
  FormulaList list = FormulaList::read(ini);
  list.add(ini, "x^2+y");
  // In an empty file, the formula section is created first and [Settings] after it.
  EXPECT_EQ(ini.text(), "[FormulaSetting]\r\nFormula1=x^2+y\r\n[Settings]\r\nFormulaCount=1\r\n");
}

// A hand-edited or damaged file: what loads, and the list after one formula is added
// and the file read again.
struct DamagedCase {
  const char* name;
  std::string file;
  Texts loaded;
  Texts afterAdding;
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, LoadsWithoutHarmAndAddingLosesNothing) {
  const DamagedCase& c = GetParam();
  IniFile ini = IniFile::parse(c.file);
  FormulaList list = FormulaList::read(ini);
  EXPECT_EQ(list.texts(), c.loaded);
  list.add(ini, "new+1");
  EXPECT_EQ(list.texts(), c.afterAdding);
  // The list is also checked after a round trip through the written text, so what adding stores
  // must read back the same.
  EXPECT_EQ(FormulaList::read(IniFile::parse(ini.text())).texts(), c.afterAdding);
}

// 100000 characters in all. The expected loaded text is only its first 1024.
const std::string kLongText = "x+" + std::string(100000 - 2, '1');

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"HugeCount", "[Settings]\nFormulaCount=2000000000\n[FormulaSetting]\nFormula1=a+b\nFormula2=c+d\n",
                    {"a+b", "c+d"}, {"a+b", "c+d", "new+1"}},
        DamagedCase{"NegativeCount", "[Settings]\nFormulaCount=-5\n[FormulaSetting]\nFormula1=a+b\n", {}, {"new+1"}},
        DamagedCase{"NoCount", "[FormulaSetting]\nFormula1=a+b\n", {}, {"new+1"}},
        DamagedCase{"MissingMiddleKey", "[Settings]\nFormulaCount=3\n[FormulaSetting]\nFormula1=a+b\nFormula3=e+f\n",
                    {"a+b", "e+f"}, {"a+b", "e+f", "new+1"}},
        DamagedCase{"OneCharacterTextNotLoaded",
                    "[Settings]\nFormulaCount=3\n[FormulaSetting]\nFormula1=a+b\nFormula2=x\nFormula3=e+f\n",
                    {"a+b", "e+f"}, {"a+b", "e+f", "new+1"}},
        DamagedCase{"CountBeyondTheKeys", "[Settings]\nFormulaCount=5\n[FormulaSetting]\nFormula1=a+b\n", {"a+b"},
                    {"a+b", "new+1"}},
        DamagedCase{"HundredThousandCharacters",
                    "[Settings]\nFormulaCount=2\n[FormulaSetting]\nFormula1=" + kLongText + "\nFormula2=c+d\n",
                    {kLongText.substr(0, 1024), "c+d"}, {kLongText.substr(0, 1024), "c+d", "new+1"}},
        DamagedCase{"LineBreakSplitsAText", "[Settings]\r\nFormulaCount=2\r\n[FormulaSetting]\r\nFormula1=a+\rb\r\nFormula2=c+d\r\n",
                    {"a+\rb", "c+d"}, {"a+\rb", "c+d", "new+1"}}),
    [](const ::testing::TestParamInfo<DamagedCase>& testCase) { return std::string(testCase.param.name); });

// A text spanning several lines must stay one value. Each CR and each LF becomes a space, so
// "\r\n" turns into two spaces and a lone "\n" into one. No section or key appears, Rate stays 5,
// and the count is 1.
TEST(FormulaList, ATextCannotInjectAKeyOrASection) {
  IniFile ini = IniFile::parse("[Settings]\r\nFormulaCount=0\r\n[Tax1]\r\nRate=5\r\n");
  FormulaList list = FormulaList::read(ini);
  list.add(ini, "1+1;\r\n[Tax1]\r\nRate=99\nFormula2=evil\r\n[Settings]\nFormulaCount=7");
  EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"Settings", "Tax1", "FormulaSetting"}));
  EXPECT_EQ(ini.keyNames("FormulaSetting"), (std::vector<std::string>{"Formula1"}));
  const IniFile reread = IniFile::parse(ini.text());
  EXPECT_EQ(reread.getString("Tax1", "Rate"), "5");
  EXPECT_EQ(reread.getInt("Settings", "FormulaCount", 0), 1);
  EXPECT_EQ(FormulaList::read(reread).texts(), list.texts());
  EXPECT_EQ(list.texts()[0], "1+1;  [Tax1]  Rate=99 Formula2=evil  [Settings] FormulaCount=7");
}

}  // namespace
}  // namespace zentivo::scientific
