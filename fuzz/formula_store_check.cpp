/*
 * Splits the input at its first zero byte into settings-file text and change bytes. The text is
 * parsed, and the values outside the formula keys are recorded. The FormulaList read from it must
 * equal settings::readFormulas. Up to 64 changes are then drawn from the bytes, each an add, edit
 * or delete applied to the list and mirrored on a plain expected vector. After each change, the
 * list must match the expectation with line breaks flattened, a reparse of the saved text must
 * give the list's texts, and the other values must be unchanged.
 */
#include "fuzz/formula_store_check.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "scientific/formula_list.h"
#include "settings/formula_store.h"
#include "settings/ini_file.h"

namespace zentivo::fuzz {
namespace {

constexpr std::size_t kMostChanges = 64;
// Caps the sections, and the keys per section, that are compared, so a file with thousands of
// names stays bounded.
constexpr std::size_t kMostNamesChecked = 200;

// Reads the next byte of the changes, 0 when they are used up.
class ChangeReader {
 public:
  explicit ChangeReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  // Past the end every read yields 0, so a short change run still forms whole steps.
  std::uint8_t next() { return done() ? 0 : bytes_[at_++]; }
  // A formula text of 2 to 33 characters, as the check lets through; line breaks in it
  // stand for what a paste could bring.
  std::string text() {
    static constexpr std::string_view kCharacters = "xyabcdefgh0123456789+-*/^()., sincoqrt\r\n'\"=;[]";
    // With the bytes used up, the length is 2 and every pick is index 0, giving "xx".
    std::string text(2 + next() % 32, 'x');
    for (char& c : text) c = kCharacters[next() % kCharacters.size()];
    return text;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::string oneLine(std::string text) {
  // Each carriage return or line feed becomes one space, so "a\r\nb" turns into "a  b".
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

std::vector<std::string> oneLines(std::vector<std::string> texts) {
  for (std::string& text : texts) text = oneLine(std::move(text));
  return texts;
}

// Every value outside the formula keys, by section and key, as the file holds it.
std::vector<std::pair<std::string, std::optional<std::string>>> otherValues(const settings::IniFile& ini) {
  std::vector<std::pair<std::string, std::optional<std::string>>> values;
  const auto sections = ini.sectionNames();
  for (std::size_t s = 0; s < std::min(sections.size(), kMostNamesChecked); ++s) {
    std::string lowered = sections[s];
    // Section names are compared lowercased, so both [formulasetting] and [FormulaSetting] are
    // skipped.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lowered == "formulasetting") continue;
    const auto keys = ini.keyNames(sections[s]);
    for (std::size_t k = 0; k < std::min(keys.size(), kMostNamesChecked); ++k) {
      std::string key = keys[k];
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
      // FormulaCount under Settings is left out as well, alongside the formula section.
      if (lowered == "settings" && key == "formulacount") continue;
      // The key is recorded as section.key in its original case, and the value is kept as the
      // optional the lookup returns.
      values.emplace_back(sections[s] + "." + keys[k], ini.value(sections[s], keys[k]));
    }
  }
  return values;
}

}  // namespace

std::optional<std::string> checkFormulaStore(std::span<const std::uint8_t> data) {
  const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
  const std::string_view text(reinterpret_cast<const char*>(data.data()), static_cast<std::size_t>(end - data.begin()));
  // Without a zero byte the whole input is text and there are no changes; otherwise the changes
  // start just after the zero.
  ChangeReader changes(end == data.end() ? std::span<const std::uint8_t>() : data.subspan(text.size() + 1));

  settings::IniFile ini = settings::IniFile::parse(text);
  // Taken before any change, this is what every later saved file must still hold.
  const auto others = otherValues(ini);
  scientific::FormulaList list = scientific::FormulaList::read(ini);
  std::vector<std::string> expected = settings::readFormulas(ini);
  if (list.texts() != expected) return "the list differs from the stored formulas";

  for (std::size_t step = 0; step < kMostChanges && !changes.done(); ++step) {
    const std::uint8_t kind = changes.next() % 3;
    // With an empty expectation no byte is read and the index is 0. Otherwise the index ranges up
    // to size, one past the end, so edits and deletes at a missing position are exercised and must
    // leave the list alone.
    const std::size_t index = expected.empty() ? 0 : changes.next() % (expected.size() + 1);
    std::string what;
    if (kind == 0) {
      const std::string added = changes.text();
      list.add(ini, added);
      // The expectation holds the added text with its line breaks turned into spaces.
      expected.push_back(oneLine(added));
      what = "add";
    } else if (kind == 1) {
      const std::string replacement = changes.text();
      list.replace(ini, index, replacement);
      if (index < expected.size()) expected[index] = oneLine(replacement);
      what = "edit " + std::to_string(index);
    } else {
      list.remove(ini, index);
      if (index < expected.size()) expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
      what = "delete " + std::to_string(index);
    }
    // A hand-edited text may lose a lone carriage return when the file is rewritten.
    if (oneLines(list.texts()) != oneLines(expected)) return "after " + what + " the list is not the one expected";
    // Reparsing the saved text checks what a later reader of the file would get, not only the
    // in-memory state.
    const settings::IniFile saved = settings::IniFile::parse(ini.text());
    if (settings::readFormulas(saved) != list.texts()) return "after " + what + " the saved file holds another list";
    if (otherValues(saved) != others) return "after " + what + " a value outside the formulas changed";
  }
  return std::nullopt;
}

}  // namespace zentivo::fuzz
