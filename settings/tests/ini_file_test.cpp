#include "settings/ini_file.h"
#include "settings/suite_directory.h"

#include <gtest/gtest.h>

#include <fstream>

using zentivo::settings::IniFile;

TEST(IniFile, ReadsValuesIgnoringCaseAndSpaces) {
  const IniFile ini = IniFile::parse("; comment\r\n[Settings]\r\nTaxCount = 2\r\n[Tax1]\r\nName=GST\r\nRate=\"5.5\"\r\n");
  EXPECT_EQ(ini.getInt("settings", "taxcount", 0), 2);
  EXPECT_EQ(ini.getString("TAX1", "name"), "GST");
  EXPECT_EQ(ini.getString("Tax1", "Rate"), "5.5");
  EXPECT_FALSE(ini.value("Tax2", "Name"));
  EXPECT_EQ(ini.getString("Tax2", "Name", "none"), "none");
}

TEST(IniFile, IntegerReadingTakesTheLeadingNumber) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"12", 12},       {"-7", -7},          {"12abc", 12},         {"abc", 0},
               {"", 0},          {"+3", 3},           {"2000000000", 2000000000}, {"99999999999999999999", 2147483647},
               {"-99999999999999999999", -2147483647 - 1}};
  for (const auto& c : cases) {
    const IniFile ini = IniFile::parse(std::string("[S]\nK=") + c.text + "\n");
    EXPECT_EQ(ini.getInt("S", "K", 42), c.expected) << c.text;
  }
  EXPECT_EQ(IniFile::parse("[S]\n").getInt("S", "K", 42), 42);
}

TEST(IniFile, RewriteKeepsCommentsOrderAndLineEnds) {
  IniFile ini = IniFile::parse("; keep me\r\n[Settings]\r\nDecimPrecision=3\r\nOther=x\r\n\r\n[Tax1]\r\nName=A\r\n");
  ini.setInt("Settings", "DecimPrecision", 5);
  ini.set("Settings", "New", "1");
  ini.set("Tax2", "Name", "B");
  EXPECT_EQ(ini.text(),
            "; keep me\r\n[Settings]\r\nDecimPrecision=5\r\nOther=x\r\nNew=1\r\n\r\n[Tax1]\r\nName=A\r\n[Tax2]\r\nName=B\r\n");
}

TEST(IniFile, RemovesKeysAndSections) {
  IniFile ini = IniFile::parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
  ini.remove("A", "x");
  ini.removeSection("b");
  EXPECT_EQ(ini.text(), "[A]\ny=2\n");
  EXPECT_EQ(ini.sectionNames(), std::vector<std::string>{"A"});
  EXPECT_EQ(ini.keyNames("A"), std::vector<std::string>{"y"});
}

TEST(IniFile, SavesAndLoadsThroughTheSuiteDirectory) {
  const auto path = zentivo::settings::suiteFile("sub/ini_roundtrip.ini");
  IniFile ini;
  ini.set("Settings", "UseSpeakLanguageName", "1033");
  ASSERT_TRUE(ini.save(path));
  EXPECT_EQ(IniFile::load(path).getInt("Settings", "UseSpeakLanguageName", 0), 1033);
  EXPECT_EQ(IniFile::load(path.string() + ".missing").sectionNames().size(), 0u);
}

TEST(IniFile, AValueWithLineBreaksStaysOnItsLine) {
  IniFile ini = IniFile::parse("[Tax1]\r\nName=A\r\n");
  ini.set("Tax1", "Name", "GST\r\n[Tax2]\nName=injected");
  const IniFile reread = IniFile::parse(ini.text());
  EXPECT_EQ(reread.sectionNames(), std::vector<std::string>{"Tax1"});
  EXPECT_EQ(reread.getString("Tax1", "Name"), "GST  [Tax2] Name=injected");
}
