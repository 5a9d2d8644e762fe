#pragma once
// The tax table of CalculatorSetting.ini: [Settings] TaxCount and one [Tax<n>] section per
// record, in priority order.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_file.h"

namespace zentivo::core {

struct TaxRecord {
  bool enabled = false;
  std::string name;
  std::string rateText = "0";  // as stored, shown on the tape
  bool onTopOfTaxes = false;   // "Apply On Taxes": charged on the price plus earlier taxes

  bool operator==(const TaxRecord&) const = default;
};

struct TaxTable {
  // TaxCount as written in the file; the TAX key breaks the line after every record
  // but the one numbered TaxCount.
  int declaredCount = 0;
  // Records that exist in the file, numbered from 1 (index in the section name).
  struct Entry {
    int index = 0;
    TaxRecord record;
  };
  std::vector<Entry> entries;
};

inline constexpr std::string_view kCalculatorSettingsFile = "CalculatorSetting.ini";

// Reads the records numbered 1 to TaxCount. Only sections present in the file are read,
// so a hand-edited TaxCount far beyond them costs nothing.
TaxTable readTaxTable(const settings::IniFile& ini);

// Writes TaxCount and one section per record, numbered in list order.
void writeTaxTable(settings::IniFile& ini, const std::vector<TaxRecord>& records);

// The rate field of the tax input dialog: empty, or digits with at most one ".".
bool isValidTaxRate(std::string_view text);

// Where the TAX key gets its table; called at every press.
using TaxTableSource = std::function<TaxTable()>;

// Reads CalculatorSetting.ini from the suite directory.
TaxTable readSuiteTaxTable();

}  // namespace zentivo::core
