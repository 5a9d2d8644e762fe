/*
 * Writes a SavedRun as text and reads it back: a heading line, one "name=value" line per register
 * or setting, a "keys" line, then one line per RunStep. The fields() table drives both directions,
 * so writing and reading always go through the same entries in the same order. readRunFile rejects
 * the whole text on the first line that does not match. openRunFile reads the file beside a tape,
 * replays it into the engine with restoreRun and keeps it only when the engine's tape is the end
 * of the opened tape text.
 */
#include "core/run_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <vector>

#include "core/tape_file.h"
#include "settings/regular_file.h"

namespace zentivo::core {
namespace {

// The first line must equal this exactly, or readRunFile gives none.
constexpr std::string_view kHeading = "zentivo tape keys 1";
constexpr std::string_view kKeysLine = "keys";
// Key files larger than 16 MiB are not opened.
constexpr std::size_t kMaxRunFileBytes = 16 * 1024 * 1024;

// Texts are kept on one line: "%", CR and LF are written as %25, %0D and %0A.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '%') out += "%25";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else if (c == '|') out += "%7C";
    else out += c;
  }
  return out;
}

// Any "%" that is not followed by one of the four upper-case codes gives none: "a%25b" reads as
// "a%b", while "%41", "%0d" or a cut-off "%2" fail.
std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const std::string_view code = text.substr(i + 1, 2);
    if (code == "25") out += '%';
    else if (code == "0D") out += '\r';
    else if (code == "0A") out += '\n';
    else if (code == "7C") out += '|';
    else return std::nullopt;
    // Skips the two code characters just read.
    i += 2;
  }
  return out;
}

std::string number(double value) {
  char buffer[64];
  // Seventeen significant digits are enough for the text to read back as the same double.
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

std::optional<double> readDouble(std::string_view text) {
  // The copy supplies the terminating NUL that strtod needs and a string_view does not guarantee.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The whole text must be the number: "" and "1.5x" give none.
  if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

std::optional<int> readInt(std::string_view text) {
  int value = 0;
  // from_chars takes no leading "+" or blanks, so "+3" and "3 " give none.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// One register: its name, how it is written and how it is read back.
struct Field {
  std::string_view name;
  // write gives the text after "name="; read parses it into the run and returns false to reject
  // the file.
  std::function<std::string(const SavedRun&)> write;
  std::function<bool(SavedRun&, std::string_view)> read;
};

// The pointer to member lets one function serve every text register; the value is escaped so it
// stays on its line.
Field textField(std::string_view name, std::string EngineRegisters::*member) {
  return {name, [member](const SavedRun& run) { return escaped(run.start.*member); },
          [member](SavedRun& run, std::string_view value) {
            auto text = unescaped(value);
            if (text) run.start.*member = std::move(*text);
            return text.has_value();
          }};
}

Field flagField(std::string_view name, bool EngineRegisters::*member) {
  return {name, [member](const SavedRun& run) { return std::string(run.start.*member ? "1" : "0"); },
          [member](SavedRun& run, std::string_view value) {
            run.start.*member = value == "1";
            // Any value other than "1" or "0" rejects the file.
            return value == "1" || value == "0";
          }};
}

Field numberField(std::string_view name, double EngineRegisters::*member) {
  return {name, [member](const SavedRun& run) { return number(run.start.*member); },
          [member](SavedRun& run, std::string_view value) {
            const auto read = readDouble(value);
            if (read) run.start.*member = *read;
            return read.has_value();
          }};
}

Field countField(std::string_view name, int EngineRegisters::*member) {
  return {name, [member](const SavedRun& run) { return std::to_string(run.start.*member); },
          [member](SavedRun& run, std::string_view value) {
            const auto read = readInt(value);
            if (read) run.start.*member = *read;
            return read.has_value();
          }};
}

template <typename Get, typename Set>
Field settingField(std::string_view name, Get get, Set set) {
  return {name, [get](const SavedRun& run) { return std::to_string(get(run.settings)); },
          [set](SavedRun& run, std::string_view value) {
            const auto read = readInt(value);
            if (read) set(run.settings, *read);
            return read.has_value();
          }};
}

const std::vector<Field>& fields() {
  // The order of this table is the order of the file's lines, and readRunFile checks each name in
  // turn, so a file written with a different table fails to read. Built once, on the first call.
  static const std::vector<Field> all = {
      settingField("emulation", [](const EngineSettings& s) { return static_cast<int>(s.emulation); },
                   [](EngineSettings& s, int v) { s.emulation = static_cast<EmulationMode>(std::clamp(v, 0, 2)); }),
      settingField("percentMode", [](const EngineSettings& s) { return s.percentMode; },
                   [](EngineSettings& s, int v) { s.percentMode = std::clamp(v, 0, 4); }),
      settingField("precisionCode", [](const EngineSettings& s) { return s.precisionCode; },
                   [](EngineSettings& s, int v) { s.precisionCode = std::clamp(v, 0, 6); }),
      settingField("numbering", [](const EngineSettings& s) { return s.numbering ? 1 : 0; },
                   [](EngineSettings& s, int v) { s.numbering = v != 0; }),
      settingField("average", [](const EngineSettings& s) { return s.average ? 1 : 0; },
                   [](EngineSettings& s, int v) { s.average = v != 0; }),
      {"tapeLiveLine", [](const SavedRun& run) { return escaped(run.start.tape_.text()); },
       [](SavedRun& run, std::string_view value) {
         auto text = unescaped(value);
         if (text) run.start.tape_.setText(std::move(*text));
         return text.has_value();
       }},
      {"tapeCounters",
       [](const SavedRun& run) {
         const Tape& tape = run.start.tape_;
         // Three space-separated parts: the item counter, the long-line counter and the
         // printed-items flag, such as "3 0 1".
         return std::to_string(tape.itemCounter()) + " " + std::to_string(tape.longLineCounter()) + " " +
                (tape.hasPrintedItems() ? "1" : "0");
       },
       [](SavedRun& run, std::string_view value) {
         const auto first = value.find(' ');
         const auto second = value.find(' ', first == std::string_view::npos ? first : first + 1);
         if (first == std::string_view::npos || second == std::string_view::npos) return false;
         const auto items = readInt(value.substr(0, first));
         const auto longLines = readInt(value.substr(first + 1, second - first - 1));
         if (!items || !longLines) return false;
         // Only a third part of exactly "1" restores the flag as set.
         run.start.tape_.restoreCounters(*items, *longLines, value.substr(second + 1) == "1");
         return true;
       }},
      textField("entry", &EngineRegisters::entry_),
      textField("display", &EngineRegisters::display_),
      flagField("newNumber", &EngineRegisters::newNumber_),
      flagField("valueEntered", &EngineRegisters::valueEntered_),
      flagField("point", &EngineRegisters::point_),
      numberField("accumulator", &EngineRegisters::accumulator_),
      numberField("operand", &EngineRegisters::operand_),
      {"pending", [](const SavedRun& run) { return std::to_string(static_cast<int>(run.start.pending_)); },
       [](SavedRun& run, std::string_view value) {
         const auto read = readInt(value);
         // Kept as the PendingOp integer code.
         if (read) run.start.pending_ = static_cast<PendingOp>(*read);
         return read.has_value();
       }},
      flagField("chainStart", &EngineRegisters::chainStart_),
      flagField("operatorJustPressed", &EngineRegisters::operatorJustPressed_),
      flagField("afterPercent", &EngineRegisters::afterPercent_),
      flagField("resultShown", &EngineRegisters::resultShown_),
      countField("repeatCount", &EngineRegisters::repeatCount_),
      countField("equalsCount", &EngineRegisters::equalsCount_),
      textField("repeatText", &EngineRegisters::repeatText_),
      textField("signKeyEntry", &EngineRegisters::signKeyEntry_),
      numberField("runningSubtotal", &EngineRegisters::runningSubtotal_),
      numberField("runningGrandTotal", &EngineRegisters::runningGrandTotal_),
      numberField("totalRegister", &EngineRegisters::totalRegister_),
      numberField("grandTotalRegister", &EngineRegisters::grandTotalRegister_),
      numberField("memory", &EngineRegisters::memory_),
      numberField("lastAnswer", &EngineRegisters::lastAnswer_),
      numberField("lastResult", &EngineRegisters::lastResult_),
      flagField("automaticDecimal", &EngineRegisters::automaticDecimal_),
      countField("deleteCount", &EngineRegisters::deleteCount_),
      flagField("itemPlaceTaken", &EngineRegisters::itemPlaceTaken_),
      flagField("percentLineOpen", &EngineRegisters::percentLineOpen_),
      textField("sellPriceText", &EngineRegisters::sellPriceText_),
      textField("costPriceText", &EngineRegisters::costPriceText_),
      textField("marginCostText", &EngineRegisters::marginCostText_),
  };
  return all;
}

// A key: its name or "typed" and the entry text, "failed" when it ended in a message,
// and a correction as "was|value|mark|inserted".
std::string stepLine(const RunStep& step) {
  // A pasted "12.5" corrected from "10." with the mark "+" is written "typed|12.5|was|10.|+|0"; a
  // failed key step is its key name followed by "|failed".
  std::string line = step.typed.empty() ? std::string(keyName(step.key)) : "typed|" + escaped(step.typed);
  if (step.failed) line += "|failed";
  if (step.correction)
    line += "|was|" + escaped(step.correction->value) + "|" + escaped(step.correction->mark) + "|" +
            (step.correction->inserted ? "1" : "0");
  return line;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  // Always gives at least one part: "" gives one empty part, "a||b" gives "a", "" and "b", and a
  // trailing separator gives an empty last part.
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const auto at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

std::optional<RunStep> readStep(std::string_view line) {
  const auto parts = split(line, '|');
  RunStep step;
  std::size_t next = 1;
  // parts[0] always exists because split never returns an empty list.
  if (parts[0] == "typed") {
    if (parts.size() < 2) return std::nullopt;
    auto typed = unescaped(parts[1]);
    // An empty typed text would read back as a key step, so it is rejected.
    if (!typed || typed->empty()) return std::nullopt;
    step.typed = std::move(*typed);
    next = 2;
  } else {
    const auto key = keyFromName(parts[0]);
    if (!key) return std::nullopt;
    step.key = *key;
  }
  // The failed flag, when present, comes before the correction.
  if (next < parts.size() && parts[next] == "failed") {
    step.failed = true;
    ++next;
  }
  if (next < parts.size()) {
    // A correction must be exactly the last four parts; anything else after the key rejects the
    // line.
    if (parts[next] != "was" || next + 4 != parts.size()) return std::nullopt;
    auto value = unescaped(parts[next + 1]);
    auto mark = unescaped(parts[next + 2]);
    if (!value || !mark) return std::nullopt;
    step.correction = Correction{std::move(*value), std::move(*mark), parts[next + 3] == "1"};
  }
  return step;
}

}  // namespace

std::filesystem::path runFilePath(const std::filesystem::path& tapePath) {
  // The suffix is appended to the whole file name, so "tape.txt" becomes "tape.txt.keys".
  std::filesystem::path path = tapePath;
  path += std::string(kRunFileSuffix);
  return path;
}

std::string runFileText(const SavedRun& run) {
  // Every line, the last included, ends in "\n".
  std::string text = std::string(kHeading) + "\n";
  for (const Field& field : fields()) text += std::string(field.name) + "=" + field.write(run) + "\n";
  text += std::string(kKeysLine) + "\n";
  for (const RunStep& step : run.steps) text += stepLine(step) + "\n";
  return text;
}

std::optional<SavedRun> readRunFile(std::string_view text) {
  std::vector<std::string_view> lines = split(text, '\n');
  for (auto& line : lines)
    if (line.ends_with('\r')) line.remove_suffix(1);
  if (lines.empty() || lines[0] != kHeading) return std::nullopt;
  SavedRun run;
  std::size_t at = 1;
  // Each field must be the very next line with its exact name; a missing, extra or reordered line
  // gives none.
  for (const Field& field : fields()) {
    if (at >= lines.size()) return std::nullopt;
    const std::string_view line = lines[at++];
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || line.substr(0, equals) != field.name) return std::nullopt;
    if (!field.read(run, line.substr(equals + 1))) return std::nullopt;
  }
  if (at >= lines.size() || lines[at++] != kKeysLine) return std::nullopt;
  for (; at < lines.size(); ++at) {
    // Blank lines among the steps are skipped, among them the empty part after the final newline.
    if (lines[at].empty()) continue;
    auto step = readStep(lines[at]);
    if (!step) return std::nullopt;
    run.steps.push_back(std::move(*step));
  }
  // A run with no steps gives none.
  if (run.steps.empty()) return std::nullopt;
  return run;
}

std::optional<std::string> saveRunFile(const std::filesystem::path& tapePath, const std::optional<SavedRun>& run) {
  const std::filesystem::path path = runFilePath(tapePath);
  if (!run) {
    std::error_code ignored;
    // Removal is skipped when settings::notRegularFileProblem reports anything for the path, and a
    // failed removal is ignored.
    if (!settings::notRegularFileProblem(path)) std::filesystem::remove(path, ignored);
    return std::nullopt;
  }
  return saveTapeFile(path, runFileText(*run));
}

std::optional<SavedRun> openRunFile(const std::filesystem::path& tapePath, std::string_view tapeText,
                                    CalculatorEngine& engine) {
  const std::filesystem::path path = runFilePath(tapePath);
  std::error_code error;
  // The checks run in order: the file exists and is regular, is small enough, opens, parses,
  // replays, and then matches the tape.
  if (!std::filesystem::exists(path, error) || settings::notRegularFileProblem(path)) return std::nullopt;
  if (std::filesystem::file_size(path, error) > kMaxRunFileBytes || error) return std::nullopt;
  const OpenedTapeFile opened = openTapeFile(path);
  if (!opened.text) return std::nullopt;
  auto run = readRunFile(*opened.text);
  // restoreRun replays the run into the engine; any result from it that tests true gives none.
  if (!run || engine.restoreRun(*run)) return std::nullopt;
  // The file's text must still end with the run's lines.
  std::string lines;
  for (const char c : engine.tape().text())
    if (c != '\r') lines += c;
  std::string_view text = tapeText;
  while (text.ends_with('\n') && !lines.ends_with('\n')) text.remove_suffix(1);
  if (!text.ends_with(lines)) return std::nullopt;
  return run;
}

}  // namespace zentivo::core
