/*
 * Keeps the tax records in an INI file. The record count sits in the "Settings" section, and each
 * record has its own "Tax<n>" section. Reading collects the section numbers from 1 to the count,
 * sorts them and removes duplicates, then reads each record in that order. Writing numbers the
 * records from 1 in the order given.
 */
#include "core/tax_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "settings/suite_directory.h"

namespace zentivo::core {
namespace {

constexpr std::string_view kSettingsSection = "Settings";
constexpr std::string_view kTaxCountKey = "TaxCount";
constexpr std::string_view kTaxSectionPrefix = "Tax";
constexpr std::string_view kEnableKey = "Enable";
constexpr std::string_view kNameKey = "Name";
constexpr std::string_view kRateKey = "Rate";
constexpr std::string_view kTopTaxKey = "TopTax";
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";
constexpr std::size_t kMaxNameLength = 1024;

std::string taxSection(int index) { return std::string(kTaxSectionPrefix) + std::to_string(index); }

// The record number of a section named "Tax<n>" (any case), or 0.
int taxSectionIndex(std::string_view section) {
  // At least one character must follow the prefix, so `digits` below is never empty.
  if (section.size() <= kTaxSectionPrefix.size()) return 0;
  // The prefix is compared without regard to case: "tax3" and "TAX3" both give 3.
  for (std::size_t i = 0; i < kTaxSectionPrefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(section[i])) != std::tolower(static_cast<unsigned char>(kTaxSectionPrefix[i])))
      return 0;
  const std::string_view digits = section.substr(kTaxSectionPrefix.size());
  // A leading zero is refused, so "Tax03" is not record 3.
  if (digits.front() == '0') return 0;
  int index = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole rest must parse: "Tax3a" and an index too large for int give 0. A negative number
  // parses, and readTaxTable drops it.
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return 0;
  return index;
}

}  // namespace

TaxTable readTaxTable(const settings::IniFile& ini) {
  TaxTable table;
  table.declaredCount = ini.getInt(kSettingsSection, kTaxCountKey, 0);
  // A missing, zero or negative count gives an empty table.
  if (table.declaredCount <= 0) return table;

  std::vector<int> indices;
  for (const auto& section : ini.sectionNames()) {
    const int index = taxSectionIndex(section);
    // Sections numbered above the count are ignored: count 2 with Tax1 and Tax3 reads only Tax1,
    // and the missing Tax2 simply leaves no entry.
    if (index >= 1 && index <= table.declaredCount) indices.push_back(index);
  }
  std::sort(indices.begin(), indices.end());
  // Names that differ only in case give the same number, which is read once.
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

  for (int index : indices) {
    const std::string section = taxSection(index);
    TaxRecord record;
    // Only the exact value 1 enables a record.
    record.enabled = ini.getInt(section, kEnableKey, 0) == 1;
    // Names are cut to 1024 bytes.
    record.name = ini.getString(section, kNameKey).substr(0, kMaxNameLength);
    // The rate stays as text, defaulting to "0", and is parsed only when taxes are computed.
    record.rateText = ini.getString(section, kRateKey, "0");
    // Any value other than exactly "Yes" means the tax is figured on the price alone.
    record.onTopOfTaxes = ini.getString(section, kTopTaxKey) == kYes;
    table.entries.push_back({index, std::move(record)});
  }
  return table;
}

void writeTaxTable(settings::IniFile& ini, const std::vector<TaxRecord>& records) {
  // Sections numbered above the new count are not touched here, and readTaxTable ignores any above
  // the count.
  ini.setInt(kSettingsSection, kTaxCountKey, static_cast<int>(records.size()));
  int index = 1;
  for (const auto& record : records) {
    const std::string section = taxSection(index++);
    ini.set(section, kEnableKey, record.enabled ? "1" : "0");
    ini.set(section, kNameKey, record.name);
    ini.set(section, kRateKey, record.rateText);
    ini.set(section, kTopTaxKey, record.onTopOfTaxes ? kYes : kNo);
  }
}

// Digits with at most one point pass. Empty text and a lone "." also pass.
bool isValidTaxRate(std::string_view text) {
  int points = 0;
  for (char c : text) {
    if (c == '.') {
      if (++points > 1) return false;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

TaxTable readSuiteTaxTable() {
  return readTaxTable(settings::IniFile::load(settings::suiteFile(kCalculatorSettingsFile)));
}

}  // namespace zentivo::core
