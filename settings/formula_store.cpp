#include "settings/formula_store.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace zentivo::settings {
namespace {

constexpr std::string_view kCountSection = "Settings";
constexpr std::string_view kCountKey = "FormulaCount";
constexpr std::string_view kFormulaSection = "FormulaSetting";
constexpr std::string_view kFormulaPrefix = "Formula";

std::string formulaKey(std::size_t position) { return std::string(kFormulaPrefix) + std::to_string(position); }

// The position a key such as "Formula12" names, when it is exactly what formulaKey() makes
// (any letter case, no sign, no leading zero).
std::optional<std::size_t> positionOfKey(std::string_view key) {
  if (key.size() <= kFormulaPrefix.size() || key.size() > kFormulaPrefix.size() + 10) return std::nullopt;
  for (std::size_t i = 0; i < kFormulaPrefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(key[i])) != std::tolower(static_cast<unsigned char>(kFormulaPrefix[i])))
      return std::nullopt;
  const std::string_view digits = key.substr(kFormulaPrefix.size());
  if (digits.front() == '0') return std::nullopt;
  std::size_t position = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    position = position * 10 + static_cast<std::size_t>(c - '0');
  }
  return position;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The value that reads back as `text`: reading takes blanks off both ends and one pair of
// quotes around the value, so a text that has either is written inside a pair of quotes.
std::string storedValue(std::string_view text) {
  const bool blankAtAnEnd = !text.empty() && (isBlank(text.front()) || isBlank(text.back()));
  const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  if (!blankAtAnEnd && !quoted) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

}  // namespace

std::vector<StoredFormula> readStoredFormulas(const IniFile& ini) {
  const int count = ini.getInt(kCountSection, kCountKey, 0);
  if (count <= 0) return {};
  // Walk the keys that exist rather than every position up to the count, so a damaged
  // count of two billion costs nothing; missing positions are empty and left out anyway.
  std::vector<std::size_t> positions;
  for (const std::string& key : ini.keyNames(kFormulaSection))
    if (const auto position = positionOfKey(key); position && *position <= static_cast<std::size_t>(count))
      positions.push_back(*position);
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

  std::vector<StoredFormula> formulas;
  for (std::size_t position : positions) {
    std::string text = ini.getString(kFormulaSection, formulaKey(position));
    if (text.size() > kLongestFormula) text.resize(kLongestFormula);
    if (text.size() >= 2) formulas.push_back({position, std::move(text)});
  }
  return formulas;
}

std::vector<std::string> readFormulas(const IniFile& ini) {
  std::vector<std::string> texts;
  for (StoredFormula& formula : readStoredFormulas(ini)) texts.push_back(std::move(formula.text));
  return texts;
}

void writeFormula(IniFile& ini, std::size_t position, std::string_view text) {
  ini.set(kFormulaSection, formulaKey(position), storedValue(text));
}

void writeFormulaCount(IniFile& ini, std::size_t count) {
  ini.setInt(kCountSection, kCountKey, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
}

void writeFormulasAfterRemoval(IniFile& ini, const std::vector<std::string>& remaining, std::size_t removedIndex) {
  writeFormulaCount(ini, remaining.size());
  for (std::size_t i = removedIndex; i < remaining.size(); ++i) writeFormula(ini, i + 1, remaining[i]);
}

}  // namespace zentivo::settings
