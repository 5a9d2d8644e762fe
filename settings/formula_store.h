#pragma once
// The user formulas in CalculatorSetting.ini: [Settings] "FormulaCount" and the texts
// under [FormulaSetting] "Formula1", "Formula2", ... by position in the list.
#include "settings/ini_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::settings {

inline constexpr std::size_t kLongestFormula = 1024;

struct StoredFormula {
  std::size_t position;  // the N of its "FormulaN" key
  std::string text;
};

// The list as the formula panel loads it: positions 1 to "FormulaCount", each text cut to
// kLongestFormula characters, texts shorter than 2 characters left out.
std::vector<StoredFormula> readStoredFormulas(const IniFile& ini);
// The same, texts only.
std::vector<std::string> readFormulas(const IniFile& ini);

// position counts from 1. The text reads back as written: one with blanks at an end or in a
// pair of quotes is stored inside quotes.
void writeFormula(IniFile& ini, std::size_t position, std::string_view text);
void writeFormulaCount(IniFile& ini, std::size_t count);
// After the item at removedIndex (from 0) left the list: the new count and every
// position from the removed one to the end. The old last key stays in the file.
void writeFormulasAfterRemoval(IniFile& ini, const std::vector<std::string>& remaining, std::size_t removedIndex);

}  // namespace zentivo::settings
