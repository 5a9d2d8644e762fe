/*
 * Writes every named setting as a name=value line under one section header, and reads such text
 * back into a copy of base. Both go through namedSettings, whose entries point into the settings
 * object they were made from, so a write through an entry changes that copy. A read returns
 * settings only when every line is valid and every name appears exactly once; otherwise it returns
 * the first problem found.
 */
#include "register/programming_file.h"

#include <map>
#include <vector>

#include "register/setting_names.h"
#include "register/whole_number_field.h"

namespace tolvarin::cli {
namespace {

// Strips spaces, tabs and carriage returns at both ends, so CRLF text reads like LF text; a line
// of blanks alone becomes empty.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string lineError(std::size_t line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

}  // namespace

std::string programmingText(const RegisterSettings& settings) {
  RegisterSettings copy = settings;
  std::string text = "; tolvarin programming: every setting but the totals\n[";
  text += kProgrammingSection;
  text += "]\n";
  for (const NamedValue& named : namedSettings(copy)) text += named.name + "=" + std::to_string(*named.value) + "\n";
  return text;
}

ProgrammingRead readProgramming(std::string_view text, const RegisterSettings& base) {
  RegisterSettings settings = base;
  std::vector<NamedValue> named = namedSettings(settings);
  // std::less<> lets string_view names be looked up without building a string.
  std::map<std::string, NamedValue*, std::less<>> byName;
  for (NamedValue& value : named) byName[value.name] = &value;
  // Each name read maps to its line, so a repeat can say where the name was first set.
  std::map<std::string, std::size_t, std::less<>> seen;
  bool inSection = false;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // Only [Programming] is accepted here; the header may appear again, and any other section
      // ends the read.
      if (line != "[" + std::string(kProgrammingSection) + "]") {
        return {std::nullopt, lineError(lineNumber, "unknown section " + std::string(line))};
      }
      inSection = true;
      continue;
    }
    if (!inSection) return {std::nullopt, lineError(lineNumber, "a setting before [Programming]")};
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return {std::nullopt, lineError(lineNumber, "not name=value")};
    const std::string_view name = trimmed(line.substr(0, equals));
    const auto found = byName.find(name);
    if (found == byName.end()) return {std::nullopt, lineError(lineNumber, "unknown setting \"" + std::string(name) + "\"")};
    if (const auto before = seen.find(name); before != seen.end()) {
      return {std::nullopt, lineError(lineNumber, std::string(name) + " is set again (first on line " +
                                                      std::to_string(before->second) + ")")};
    }
    NamedValue& target = *found->second;
    // The value is the trimmed text after the first '='; text that is not a whole number, or one
    // outside the range, refuses the whole backup.
    const auto value = parseWholeNumber(std::string(trimmed(line.substr(equals + 1))));
    // A register never given its passwords keeps 0 in their place; its backup holds that.
    const bool unsetPassword = target.secret && value == 0;
    if (!value || (!unsetPassword && (*value < target.lowest || *value > target.highest))) {
      return {std::nullopt, lineError(lineNumber, target.name + " takes a whole number from " +
                                                      std::to_string(target.lowest) + " to " +
                                                      std::to_string(target.highest))};
    }
    *target.value = *value;
    seen.emplace(std::string(name), lineNumber);
  }
  // This runs after the last line, so a missing name is reported without a line number.
  for (const NamedValue& value : named) {
    if (!seen.contains(value.name)) return {std::nullopt, value.name + " is missing"};
  }
  return {settings, {}};
}

}  // namespace tolvarin::cli
