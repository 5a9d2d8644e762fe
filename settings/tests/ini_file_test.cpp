/*
 * These tests check IniFile. Lookups ignore case and surrounding spaces, and integer reads take
 * the leading number and saturate at the int limits. Edits keep comments, key order and line ends,
 * and removal and saving through the suite directory both work. A test compares the lookup index
 * with a slow scan of the text through random edits, and another checks that files over
 * kMostIniFileBytes are refused with a message.
 */
#include "settings/ini_file.h"
#include "settings/suite_directory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

using zentivo::settings::IniFile;

TEST(IniFile, ReadsValuesIgnoringCaseAndSpaces) {
  // Spaces around "=" and matching quotes are stripped, and section and key names match in any
  // case.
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
  // A new key goes after the section's last key and before its blank line. A new section is
  // appended at the end, using the file's CRLF line ends.
  EXPECT_EQ(ini.text(),
            "; keep me\r\n[Settings]\r\nDecimPrecision=5\r\nOther=x\r\nNew=1\r\n\r\n[Tax1]\r\nName=A\r\n[Tax2]\r\nName=B\r\n");
}

TEST(IniFile, RemovesKeysAndSections) {
  IniFile ini = IniFile::parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
  ini.remove("A", "x");
  // Section names match in any case, so "b" removes [B].
  ini.removeSection("b");
  EXPECT_EQ(ini.text(), "[A]\ny=2\n");
  EXPECT_EQ(ini.sectionNames(), std::vector<std::string>{"A"});
  EXPECT_EQ(ini.keyNames("A"), std::vector<std::string>{"y"});
}

TEST(IniFile, SavesAndLoadsThroughTheSuiteDirectory) {
  // The "sub" folder does not exist yet, so save must create it.
  const auto path = zentivo::settings::suiteFile("sub/ini_roundtrip.ini");
  IniFile ini;
  ini.set("Settings", "UseSpeakLanguageName", "1033");
  ASSERT_TRUE(ini.save(path));
  EXPECT_EQ(IniFile::load(path).getInt("Settings", "UseSpeakLanguageName", 0), 1033);
  // A missing file loads as an empty IniFile rather than failing.
  EXPECT_EQ(IniFile::load(path.string() + ".missing").sectionNames().size(), 0u);
}

TEST(IniFile, AValueWithLineBreaksStaysOnItsLine) {
  IniFile ini = IniFile::parse("[Tax1]\r\nName=A\r\n");
  ini.set("Tax1", "Name", "GST\r\n[Tax2]\nName=injected");
  const IniFile reread = IniFile::parse(ini.text());
  EXPECT_EQ(reread.sectionNames(), std::vector<std::string>{"Tax1"});
  // Each CR and LF in a value becomes a space, so "GST\r\n" gives two spaces and no [Tax2] section
  // appears on reading.
  EXPECT_EQ(reread.getString("Tax1", "Name"), "GST  [Tax2] Name=injected");
}

namespace ini_index {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The lookup done the slow, obvious way on the file's text: the first section of that
// name, the first key of that name in it.
std::optional<std::string> scannedValue(const std::string& text, std::string_view section, std::string_view key) {
  std::istringstream lines(text);
  std::string line;
  bool inSection = false;
  bool seenSection = false;
  while (std::getline(lines, line)) {
    const std::string_view t = trimmed(line);
    // A header seen after the wanted section ends the search, so a later section of the same name,
    // such as [a] after [A], is shadowed.
    if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
      if (seenSection) return std::nullopt;
      inSection = lower(trimmed(t.substr(1, t.find(']') - 1))) == lower(section);
      seenSection = inSection;
      continue;
    }
    if (!inSection || t.empty() || t.front() == ';' || t.front() == '#') continue;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos || lower(trimmed(t.substr(0, eq))) != lower(key)) continue;
    std::string_view v = trimmed(t.substr(eq + 1));
    // Matching single or double quotes around a value are stripped, just as IniFile strips them.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v);
  }
  return std::nullopt;
}

// Random edits and lookups: every lookup through the index agrees with the scan.
TEST(IniFileIndex, AgreesWithAPlainScanThroughRandomEdits) {
  std::mt19937 random(20261213);
  // Names that differ only in case make sections and keys collide, which tests the
  // case-insensitive index.
  const char* sections[] = {"A", "a", "Tax1", "TAX1", "Settings", "B"};
  const char* keys[] = {"K", "k", "Name", "name", "Rate", "x"};
  auto pick = [&](const auto& names) { return std::string(names[random() % std::size(names)]); };
  for (int round = 0; round < 40; ++round) {
    // [a] repeats [A], so its K stays hidden behind the first section's.
    IniFile ini = IniFile::parse("; head\n[A]\nK=1\n\n[B]\nx=2\n[a]\nK=shadowed\n");
    for (int step = 0; step < 60; ++step) {
      const std::string section = pick(sections);
      const std::string key = pick(keys);
      switch (random() % 5) {
        case 0:
        case 1: ini.set(section, key, std::to_string(step)); break;
        case 2: ini.remove(section, key); break;
        case 3:
          if (random() % 4 == 0) ini.removeSection(section);
          break;
        // Reparsing builds a fresh index, which the next checks compare with the one kept through
        // the edits.
        default: ini = IniFile::parse(ini.text()); break;
      }
      for (const char* s : sections)
        for (const char* k : keys)
          ASSERT_EQ(ini.value(s, k), scannedValue(ini.text(), s, k)) << round << ' ' << step << ' ' << s << '.' << k;
    }
  }
}

}  // namespace ini_index

// 50 000 sections read value by value: linear with the index (a scan per lookup would
// take minutes here).
TEST(IniFile, ManySectionsReadEveryValue) {
  std::string text;
  constexpr int kSections = 50000;
  // This gives 50,000 sections of one key each, so every lookup lands in a different section.
  for (int i = 1; i <= kSections; ++i) text += "[Tax" + std::to_string(i) + "]\nName=n" + std::to_string(i) + "\n";
  const IniFile ini = IniFile::parse(text);
  for (int i = 1; i <= kSections; ++i) ASSERT_EQ(ini.getString("tax" + std::to_string(i), "NAME"), "n" + std::to_string(i));
  IniFile written;
  for (int i = 1; i <= kSections; ++i) {
    // The set calls keep adding to a growing file, which checks that writes also find sections
    // through the index.
    written.set("Tax" + std::to_string(i), "Name", "n" + std::to_string(i));
    written.set("Tax" + std::to_string(i), "Rate", "1");
  }
  EXPECT_EQ(written.getString("Tax49999", "Rate"), "1");
}

TEST(IniFile, AFileOverTheCapIsNotReadAndSaysSo) {
  const auto path = zentivo::settings::suiteFile("large.ini");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The header plus kMostIniFileBytes semicolons puts the file just over the cap.
    out << "[S]\nK=1\n" << std::string(zentivo::settings::kMostIniFileBytes, ';');
  }
  std::string problem;
  const IniFile large = IniFile::load(path, &problem);
  EXPECT_FALSE(large.value("S", "K"));
  EXPECT_NE(problem.find(path.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find("1 MiB"), std::string::npos) << problem;
  // iniFileSizeProblem gives the same message that load reports.
  EXPECT_EQ(zentivo::settings::iniFileSizeProblem(path), problem);

  // Cut to exactly the cap, the file is read again, so the limit includes its own value.
  std::filesystem::resize_file(path, zentivo::settings::kMostIniFileBytes);
  problem.clear();
  EXPECT_EQ(IniFile::load(path, &problem).getInt("S", "K", 0), 1);
  EXPECT_TRUE(problem.empty());
  EXPECT_FALSE(zentivo::settings::iniFileSizeProblem(path));
  std::filesystem::remove(path);
}
