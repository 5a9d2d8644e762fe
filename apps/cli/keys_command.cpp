// zentivo keys: runs key tokens through the calculator engine and its scientific keypad
// and prints the tape.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>

#include "apps/cli/commands.h"
#include "apps/cli/program_options.h"
#include "core/engine.h"
#include "core/engine_settings_from_profile.h"
#include "core/run_file.h"
#include "core/tape_file.h"
#include "scientific/scientific_key.h"
#include "scientific/scientific_keypad.h"
#include "settings/profile_settings.h"
#include "settings/settings_files.h"

namespace zentivo::cli {
namespace {

using core::Key;

struct SymbolKey {
  std::string_view symbol;
  Key key;
};
// Operator tokens, matched whole. A sign never joins a number token, because numberKeys accepts
// only digits and points.
constexpr std::array kSymbolKeys = {SymbolKey{"+", Key::ADD}, SymbolKey{"-", Key::SUB}, SymbolKey{"*", Key::MUL},
                                    SymbolKey{"/", Key::DIV}, SymbolKey{"=", Key::EQU}, SymbolKey{"%", Key::PERC}};

struct ModeName {
  std::string_view name;
  core::EmulationMode mode;
};
// The --mode words and the emulation each one selects.
constexpr std::array kModeNames = {ModeName{"calculator", core::EmulationMode::Calculator},
                                   ModeName{"adding", core::EmulationMode::AddingMachine},
                                   ModeName{"spreadsheet", core::EmulationMode::Spreadsheet}};

// Newlines in a message are written as the two characters \n, one message a line.
std::string escapeNewlines(std::string_view text) {
  // Every '\r' is dropped, so "a\r\nb" comes out as "a", the two characters \n, then "b".
  std::string escaped;
  for (char c : text) {
    if (c == '\n')
      escaped += "\\n";
    else if (c != '\r')
      escaped += c;
  }
  return escaped;
}

// The command line has no window: messages and reminders go to stderr as they happen,
// and the reminder takes its first answer.
class StreamHost : public core::EngineHost {
 public:
  explicit StreamHost(std::ostream& err) : err_(err) {}
  void showMessage(std::string_view text) override { err_ << "message: " << escapeNewlines(text) << '\n'; }
  // The answer is always Continue, so a scripted run never waits.
  core::ReminderAnswer showAddingMachineReminder(std::string_view) override {
    err_ << "reminder\n";
    return core::ReminderAnswer::Continue;
  }

 private:
  std::ostream& err_;
};

// A number token: digits with at most one point, at least one digit.
std::optional<std::vector<Key>> numberKeys(std::string_view token) {
  // Each character becomes one key, in order. ".5" gives DECIMAL then 5, "1.2.3" is refused at its
  // second point, and "." alone has no digit and is refused.
  std::vector<Key> keys;
  int points = 0;
  bool digit = false;
  for (char c : token) {
    if (c == '.') {
      if (++points > 1) return std::nullopt;
      keys.push_back(Key::DECIMAL);
    } else if (c >= '0' && c <= '9') {
      digit = true;
      keys.push_back(core::digitKey(c - '0'));
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return keys;
}

// One press: a key of the engine or of the scientific keypad.
using Press = std::variant<Key, scientific::ScientificCommand>;

std::optional<std::vector<Press>> tokenPresses(std::string_view token) {
  // Tried in order: number, operator symbol, engine key name, scientific command name. The first
  // match wins, so a name known to both the engine and the keypad goes to the engine.
  if (auto digits = numberKeys(token)) return std::vector<Press>(digits->begin(), digits->end());
  for (const auto& symbol : kSymbolKeys)
    if (symbol.symbol == token) return std::vector<Press>{symbol.key};
  if (auto key = core::keyFromName(token)) return std::vector<Press>{*key};
  if (auto command = scientific::scientificCommandFromName(token)) return std::vector<Press>{*command};
  return std::nullopt;
}

// The whole text must parse as an int from 0 to highest. Empty or partly numeric text fails the ec
// or end check.
std::optional<int> smallNumber(std::string_view text, int highest) {
  int value = -1;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0 || value > highest)
    return std::nullopt;
  return value;
}

// Any value from 0 to 4294967295. "4294967296" is out of range for from_chars and is refused.
std::optional<std::uint32_t> seedNumber(std::string_view text) {
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// The options the window would start with, from the suite directory's settings files.
core::EngineSettings suiteEngineSettings() { return core::engineSettingsFromProfile(settings::loadProfile()); }

// An edit of the run after its keys, and the words that asked for it (for messages).
struct KeysEdit {
  core::RunEdit edit;
  std::string words;
};

struct KeysRun {
  // Starts as the suite defaults; each option changes one setting, and later options win.
  core::EngineSettings settings;
  std::optional<std::uint32_t> seed;  // none: a different random sequence every run
  std::vector<Press> presses;
  std::optional<std::string> tapeOut;  // where to save the tape as Save Tape does
  std::vector<KeysEdit> edits;         // in the order given
};

struct MarkName {
  std::string_view symbol;
  core::PendingOp op;
};
// The symbols --mark accepts and the pending operation each one sets.
constexpr std::array kMarkNames = {MarkName{"+", core::PendingOp::Add}, MarkName{"-", core::PendingOp::Subtract},
                                   MarkName{"*", core::PendingOp::Multiply}, MarkName{"/", core::PendingOp::Divide}};

// A 1-based entry number. 0, empty text and trailing characters are refused.
std::optional<std::size_t> entryNumber(std::string_view text) {
  std::size_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

// "--change N=VALUE", "--insert N=VALUE", "--mark N=OP" and "--delete N"; the figure
// itself is checked when the edit is made, against the run.
std::optional<core::RunEdit> parseEdit(std::string_view option, std::string_view value) {
  // --delete takes N alone; the other three take N=REST, split at the first '=' with REST
  // non-empty. "--mark 3=*" marks entry 3 as a multiply. "--change 2=1.5" keeps "1.5" as text for
  // the engine to check.
  core::RunEdit edit;
  if (option == "--delete") {
    const auto number = entryNumber(value);
    if (!number) return std::nullopt;
    edit.kind = core::RunEditKind::Delete;
    edit.number = *number;
    return edit;
  }
  const auto equals = value.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const auto number = entryNumber(value.substr(0, equals));
  const std::string_view rest = value.substr(equals + 1);
  if (!number || rest.empty()) return std::nullopt;
  edit.number = *number;
  if (option == "--mark") {
    const auto found = std::find_if(kMarkNames.begin(), kMarkNames.end(), [&](const MarkName& m) { return m.symbol == rest; });
    if (found == kMarkNames.end()) return std::nullopt;
    edit.kind = core::RunEditKind::Mark;
    edit.mark = found->op;
    return edit;
  }
  // Every option that is not --mark or --delete gets here. Anything other than --change becomes an
  // insert, and isEditOption limits callers to the four edit options.
  edit.kind = option == "--change" ? core::RunEditKind::Change : core::RunEditKind::Insert;
  edit.value = std::string(rest);
  return edit;
}

bool isEditOption(std::string_view word) {
  return word == "--change" || word == "--delete" || word == "--insert" || word == "--mark";
}

std::string editOptionUsage(std::string_view word) {
  if (word == "--delete") return "zentivo keys: --delete needs the number of an entered figure (1, 2, ...)";
  if (word == "--mark") return "zentivo keys: --mark needs N=OP, OP one of + - * /";
  return "zentivo keys: " + std::string(word) + " needs N=VALUE (N counts the entered figures from 1)";
}

// Parses the whole command line first, so a bad word runs nothing.
std::variant<KeysRun, std::string> parse(const Arguments& args, const core::EngineSettings& defaults) {
  KeysRun run{.settings = defaults, .seed = std::nullopt, .presses = {}, .tapeOut = std::nullopt, .edits = {}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    // Takes the next word as the value, whatever it is, and advances i past it. Returns nullopt
    // when no words are left.
    const auto optionValue = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= args.size()) return std::nullopt;
      return std::string_view(args[++i]);
    };
    if (word == "--mode") {
      const auto value = optionValue();
      const auto found = std::find_if(kModeNames.begin(), kModeNames.end(),
                                      [&](const ModeName& m) { return value && m.name == *value; });
      if (found == kModeNames.end()) return "zentivo keys: --mode needs calculator, adding or spreadsheet";
      run.settings.emulation = found->mode;
    } else if (word == "--precision" || word == "--percent") {
      const bool precision = word == "--precision";
      const auto value = optionValue();
      // --precision allows 0 to 6 and --percent 0 to 4, so "--precision 7" is refused.
      const auto number = value ? smallNumber(*value, precision ? 6 : 4) : std::nullopt;
      if (!number) return "zentivo keys: " + std::string(word) + (precision ? " needs 0 to 6" : " needs 0 to 4");
      (precision ? run.settings.precisionCode : run.settings.percentMode) = *number;
    } else if (word == "--numbering") {
      run.settings.numbering = true;
    } else if (word == "--average") {
      run.settings.average = true;
    } else if (word == "--seed") {
      const auto value = optionValue();
      run.seed = value ? seedNumber(*value) : std::nullopt;
      if (!run.seed) return "zentivo keys: --seed needs a number from 0 to 4294967295";
    } else if (word == "--tape-out") {
      const auto value = optionValue();
      if (!value || value->empty()) return "zentivo keys: --tape-out needs a file name";
      run.tapeOut = std::string(*value);
    } else if (isEditOption(word)) {
      const auto value = optionValue();
      const auto edit = value ? parseEdit(word, *value) : std::nullopt;
      if (!edit) return editOptionUsage(word);
      // value is set here, because parseEdit ran only when there was a value.
      run.edits.push_back({*edit, std::string(word) + " " + std::string(*value)});
    } else if (word.starts_with("--")) {
      return "zentivo keys: unknown option '" + std::string(word) + "'";
    } else if (auto presses = tokenPresses(word)) {
      run.presses.insert(run.presses.end(), presses->begin(), presses->end());
    } else {
      return "zentivo keys: unknown token '" + std::string(word) + "'";
    }
  }
  return run;
}

// Drops only a '\r' directly followed by '\n', turning CRLF into LF. A lone '\r' stays.
std::string withoutCarriageReturns(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
  return plain;
}

}  // namespace

int runKeysCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (asksForHelp(args)) {
    out << keysUsage();
    return 0;
  }
  // The whole command line is parsed before the engine exists, so a bad word presses no key.
  auto parsed = parse(args, suiteEngineSettings());
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    err << *error << '\n' << keysUsage();
    return kUsageError;
  }
  const auto& run = std::get<KeysRun>(parsed);
  // Problems in the suite's settings files are reported but do not stop the run.
  for (const std::string& problem : settings::settingsFileProblems()) err << "zentivo keys: " << problem << '\n';

  StreamHost host(err);
  core::CalculatorEngine engine(host, run.settings);
  // With --seed the random numbers repeat from run to run; without it they are unpredictable.
  scientific::ScientificKeypad keypad(engine, host,
                                      run.seed ? scientific::RandomNumbers(*run.seed)
                                               : scientific::RandomNumbers::unpredictable());
  // Presses go in command-line order: engine keys to the engine, scientific commands to the keypad
  // built on that same engine.
  for (const Press& press : run.presses) {
    if (const auto* key = std::get_if<Key>(&press))
      engine.press(*key);
    else
      keypad.press(std::get<scientific::ScientificCommand>(press));
  }

  // The edits are made on the run as the window makes them; a refused one changes nothing.
  int status = 0;
  // Every edit is tried, even after one is refused, and any refusal makes the status 1.
  for (const KeysEdit& edit : run.edits) {
    if (const auto refused = engine.editRun(edit.edit)) {
      err << "zentivo keys: " << edit.words << ": " << escapeNewlines(*refused) << '\n';
      status = 1;
    }
  }

  // The tape, with its CRLF made LF, is the only thing on out. Display and memory go to err.
  out << withoutCarriageReturns(engine.tape().text());
  out.flush();
  err << "display: " << escapeNewlines(engine.display()) << '\n';
  err << "memory: " << escapeNewlines(engine.memoryWindowText()) << '\n';
  // The tape file is written first, and a failure there skips the run file. Either failure returns
  // 1, whatever the edits' status was.
  if (run.tapeOut) {
    if (const auto error = core::saveTapeFile(*run.tapeOut, engine.tape().copyAll())) {
      err << "zentivo keys: " << *error << '\n';
      return 1;
    }
    // As Save Tape: the run's keys beside the text, so the window can correct it after Open Tape.
    if (const auto error = core::saveRunFile(*run.tapeOut, engine.savedRun())) {
      err << "zentivo keys: " << *error << '\n';
      return 1;
    }
  }
  return status;
}

}  // namespace zentivo::cli
