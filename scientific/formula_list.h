#pragma once
// The stored user formulas as the panel and `zentivo formula` see them, and the keys of
// CalculatorSetting.ini that each change writes: a new formula its own key and the
// count, an edit only its key, a removal the count and every key from its position on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_file.h"

namespace zentivo::scientific {

class FormulaList {
 public:
  static FormulaList read(const settings::IniFile& ini);

  const std::vector<std::string>& texts() const { return texts_; }
  std::size_t size() const { return texts_.size(); }

  // Each change writes its keys into ini. Line breaks in a text become blanks, as the file
  // holds them. When the file's keys skip positions (a damaged or hand-edited file), the
  // first change writes the whole list from position 1, so no stored text is overwritten
  // by another position's.
  void add(settings::IniFile& ini, std::string_view text);
  void replace(settings::IniFile& ini, std::size_t index, std::string_view text);
  void remove(settings::IniFile& ini, std::size_t index);

 private:
  void writeAll(settings::IniFile& ini);

  std::vector<std::string> texts_;
  bool positionsInStep_ = true;  // texts_[i] is the file's key for position i + 1
};

}  // namespace zentivo::scientific
