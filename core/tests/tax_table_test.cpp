/*
 * Checks reading and writing the tax table kept in the calculator's INI file. [Settings] TaxCount
 * bounds which [TaxN] sections are read, in index order. Enable and TopTax map to flags, and
 * missing keys take defaults. The rest of the file survives a write. Rate texts are validated and
 * the suite file is found through the suite directory.
 */
#include "core/tax_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "settings/suite_directory.h"

namespace zentivo::core {
namespace {

using settings::IniFile;

// Sections are read by index, not by file order, so [Tax1] becomes the first entry even though it
// appears after [Tax2].
TEST(TaxTable, ReadsRecordsInOrder) {
  const IniFile ini = IniFile::parse(
      "[Settings]\r\nTaxCount=2\r\n[Tax2]\r\nEnable=1\r\nName=PST\r\nRate=10\r\nTopTax=Yes\r\n"
      "[Tax1]\r\nEnable=0\r\nName=GST\r\nRate=5.5\r\nTopTax=No\r\n");
  const TaxTable table = readTaxTable(ini);
  EXPECT_EQ(table.declaredCount, 2);
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[0].index, 1);
  EXPECT_FALSE(table.entries[0].record.enabled);
  EXPECT_EQ(table.entries[0].record.name, "GST");
  EXPECT_EQ(table.entries[0].record.rateText, "5.5");
  EXPECT_FALSE(table.entries[0].record.onTopOfTaxes);
  EXPECT_EQ(table.entries[1].index, 2);
  EXPECT_TRUE(table.entries[1].record.enabled);
  EXPECT_TRUE(table.entries[1].record.onTopOfTaxes);
}

// A record without Enable is disabled and has rate "0". Without a TaxCount no record is read at
// all.
TEST(TaxTable, MissingValuesTakeTheirDefaults) {
  const TaxTable table = readTaxTable(IniFile::parse("[Settings]\nTaxCount=1\n[Tax1]\nName=X\n"));
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_FALSE(table.entries[0].record.enabled);
  EXPECT_EQ(table.entries[0].record.rateText, "0");
  EXPECT_TRUE(readTaxTable(IniFile::parse("[Tax1]\nName=X\nEnable=1\n")).entries.empty());  // no TaxCount
}

// Only [Tax1] and [Tax7] qualify. [Tax01], [TaxX] and the over-long index are not read, and a
// negative count reads nothing.
TEST(TaxTable, HandEditedCountsStayBounded) {
  // Two billion records declared, two present: only the present ones are read.
  const TaxTable huge = readTaxTable(IniFile::parse(
      "[Settings]\nTaxCount=2000000000\n[Tax1]\nEnable=1\nName=A\nRate=x\n[Tax7]\nEnable=1\nName=B\nRate=1\n"
      "[Tax01]\nName=C\n[TaxX]\nName=D\n[Tax99999999999999]\nName=E\n"));
  EXPECT_EQ(huge.declaredCount, 2000000000);
  ASSERT_EQ(huge.entries.size(), 2u);
  EXPECT_EQ(huge.entries[1].index, 7);
  // Records beyond the count are not part of the table.
  EXPECT_EQ(readTaxTable(IniFile::parse("[Settings]\nTaxCount=1\n[Tax1]\nName=A\n[Tax2]\nName=B\n")).entries.size(), 1u);
  EXPECT_TRUE(readTaxTable(IniFile::parse("[Settings]\nTaxCount=-5\n[Tax1]\nName=A\n")).entries.empty());
}

// Writing sets TaxCount and the [TaxN] keys, with Enable as 1/0 and TopTax as Yes/No, while
// keeping the leading comment and the other settings.
TEST(TaxTable, WriteAndReadBack) {
  IniFile ini = IniFile::parse("; taxes\r\n[Settings]\r\nDecimPrecision=3\r\n");
  writeTaxTable(ini, {{.enabled = true, .name = "GST", .rateText = "5", .onTopOfTaxes = false},
                      {.enabled = false, .name = "PST", .rateText = "7.25", .onTopOfTaxes = true}});
  EXPECT_EQ(ini.getString("Settings", "TaxCount"), "2");
  EXPECT_EQ(ini.getString("Tax1", "Enable"), "1");
  EXPECT_EQ(ini.getString("Tax1", "TopTax"), "No");
  EXPECT_EQ(ini.getString("Tax2", "Enable"), "0");
  EXPECT_EQ(ini.getString("Tax2", "TopTax"), "Yes");
  EXPECT_EQ(ini.getString("Settings", "DecimPrecision"), "3");
  EXPECT_TRUE(ini.text().starts_with("; taxes\r\n"));
  const TaxTable table = readTaxTable(IniFile::parse(ini.text()));
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[1].record.rateText, "7.25");
  EXPECT_FALSE(table.entries[1].record.enabled);
}

// Valid rates are empty or plain digits with at most one point, at either end; a sign, a percent,
// a leading space or an exponent is refused.
TEST(TaxTable, RateValidation) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"", true},     {"7.25", true}, {"5", true},   {"5.5.1", false}, {"-5", false},
               {"5%", false},  {" 5", false},  {"1e3", false}, {".5", true},     {"5.", true}};
  for (const auto& c : cases) EXPECT_EQ(isValidTaxRate(c.text), c.valid) << c.text;
}

// Writes the real suite settings file and removes it again, after which readSuiteTaxTable returns
// an empty table.
TEST(TaxTable, SuiteTableComesFromTheSuiteDirectory) {
  ASSERT_TRUE(settings::ensureSuiteDirectory());
  {
    std::ofstream file(settings::suiteFile(kCalculatorSettingsFile), std::ios::binary);
    file << "[Settings]\r\nTaxCount=1\r\n[Tax1]\r\nEnable=1\r\nName=VAT\r\nRate=20\r\nTopTax=No\r\n";
  }
  const TaxTable table = readSuiteTaxTable();
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_EQ(table.entries[0].record.name, "VAT");
  std::filesystem::remove(settings::suiteFile(kCalculatorSettingsFile));
  EXPECT_TRUE(readSuiteTaxTable().entries.empty());
}

}  // namespace
}  // namespace zentivo::core
