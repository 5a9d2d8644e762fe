/*
 * Keeps the user formulas in memory and mirrors each change into the ini through the settings
 * formula store. read records whether the stored positions run 1, 2, 3 without gaps. While they
 * do, add, replace and remove write only the keys they touch. Once they do not, the first change
 * rewrites the whole list through writeAll, which sets the flag again.
 */
#include "scientific/formula_list.h"

#include "settings/formula_store.h"

namespace zentivo::scientific {
namespace {

// Each CR or LF is replaced by one blank, so "a\r\nb" becomes "a  b" and the length is unchanged.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

}  // namespace

FormulaList FormulaList::read(const settings::IniFile& ini) {
  FormulaList list;
  for (settings::StoredFormula& formula : settings::readStoredFormulas(ini)) {
    // Each stored position is compared with the next 1-based slot. Stored positions 1, 2, 4 clear
    // the flag at the third formula. The texts are still kept in the order the store returns them.
    if (formula.position != list.texts_.size() + 1) list.positionsInStep_ = false;
    list.texts_.push_back(std::move(formula.text));
  }
  return list;
}

void FormulaList::add(settings::IniFile& ini, std::string_view text) {
  texts_.push_back(oneLine(text));
  // With the flag clear, the whole list is written instead of the one new key.
  if (!positionsInStep_) return writeAll(ini);
  settings::writeFormula(ini, texts_.size(), texts_.back());
  settings::writeFormulaCount(ini, texts_.size());
}

void FormulaList::replace(settings::IniFile& ini, std::size_t index, std::string_view text) {
  // An index past the end changes nothing and writes nothing, and the same holds in remove.
  if (index >= texts_.size()) return;
  texts_[index] = oneLine(text);
  if (!positionsInStep_) return writeAll(ini);
  settings::writeFormula(ini, index + 1, texts_[index]);
  settings::writeFormulaCount(ini, texts_.size());
}

void FormulaList::remove(settings::IniFile& ini, std::size_t index) {
  if (index >= texts_.size()) return;
  // The erase comes first, so writeFormulasAfterRemoval receives the already shifted list together
  // with the position of the removal.
  texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(index));
  if (!positionsInStep_) return writeAll(ini);
  // The texts that move are written again, as one line each (see writeAll).
  for (std::size_t i = index; i < texts_.size(); ++i) texts_[i] = oneLine(texts_[i]);
  settings::writeFormulasAfterRemoval(ini, texts_, index);
}

void FormulaList::writeAll(settings::IniFile& ini) {
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    // A hand-edited text may hold a lone carriage return, which the file cannot keep.
    texts_[i] = oneLine(texts_[i]);
    settings::writeFormula(ini, i + 1, texts_[i]);
  }
  settings::writeFormulaCount(ini, texts_.size());
  // After a full write, keys 1..size match texts_, so later changes can write single keys again.
  positionsInStep_ = true;
}

}  // namespace zentivo::scientific
