// tolvarin settings show [--settings FILE]
// tolvarin settings set --password N [--settings FILE] name=value...
// tolvarin settings export|import FILE --password N [--settings FILE]
#include <cerrno>
#include <ostream>

#include "register/cli/command_options.h"
#include "register/cli/commands.h"
#include "register/programming_file.h"
#include "register/setting_names.h"
#include "register/regular_file.h"
#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "register/master_code.h"
#include "register/password_gate.h"
#include "register/register_file_lock.h"
#include "register/settings_file.h"
#include "register/whole_number_field.h"

namespace tolvarin::cli {
namespace {

// Printed in place of a secret setting's value by show.
constexpr std::string_view kHiddenValue = "(hidden)";

// Reads without taking the register lock and prints each setting, then the totals, then
// show_shortcuts, one name=value per line; a warning goes to stderr but the values are still
// shown.
int showSettings(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
  if (!commandLine.words.empty()) {
    err << "tolvarin settings show: unexpected \"" << commandLine.words.front() << "\"\n";
    return kUsageError;
  }
  if (const auto unusable = unusableSettingsFile(commandLine)) {
    err << "tolvarin settings show: " << *unusable << '\n';
    return kRefused;
  }
  LoadedRegisterFile loaded = readRegisterFile(settingsPath(commandLine));
  if (loaded.error) {
    err << "tolvarin settings show: " << *loaded.error << '\n';
    return kRefused;
  }
  if (loaded.warning) err << "tolvarin settings show: " << *loaded.warning << '\n';
  for (const NamedValue& named : namedSettings(loaded.contents.settings)) {
    // Passwords stay in the file; printing them would hand them to anyone at the prompt.
    out << named.name << '=';
    if (named.secret) {
      out << kHiddenValue;
    } else {
      out << *named.value;
    }
    out << '\n';
  }
  // Totals are printed as stored; none of them is hidden.
  for (const NamedValue& named : namedTotals(loaded.contents.totals)) out << named.name << '=' << *named.value << '\n';
  out << "show_shortcuts=" << (loaded.contents.showShortcuts ? 1 : 0) << '\n';
  return kSuccess;
}

// Linear search by name; the pointer points into named and stays valid only while that vector is
// unchanged.
NamedValue* findNamed(std::vector<NamedValue>& named, std::string_view name) {
  for (NamedValue& value : named) {
    if (value.name == name) return &value;
  }
  return nullptr;
}

struct Assignment {
  std::string name;
  std::int32_t value;
};

// Every name=value checked against the names and their ranges, before any file is touched.
std::optional<std::vector<Assignment>> parseAssignments(const std::vector<std::string>& words, std::ostream& err) {
  // A default RegisterSettings supplies only the names and ranges, so the input is checked before
  // any file is read.
  RegisterSettings names;
  std::vector<NamedValue> named = namedSettings(names);
  std::vector<Assignment> assignments;
  for (const std::string& word : words) {
    const auto equals = word.find('=');
    if (equals == std::string::npos) {
      err << "tolvarin settings set: \"" << word << "\" is not name=value\n";
      return std::nullopt;
    }
    const std::string name = word.substr(0, equals);
    const NamedValue* target = findNamed(named, name);
    if (!target) {
      err << "tolvarin settings set: unknown setting \"" << name << "\"\n";
      return std::nullopt;
    }
    const auto value = parseWholeNumber(word.substr(equals + 1));
    // Ranges are inclusive; a name may appear twice, and since the assignments are applied in
    // order, the later value wins.
    if (!value || *value < target->lowest || *value > target->highest) {
      err << "tolvarin settings set: " << name << " takes a whole number from " << target->lowest << " to "
          << target->highest << "\n";
      return std::nullopt;
    }
    assignments.push_back({name, *value});
  }
  return assignments;
}

int setSettings(const CommandLine& commandLine, std::ostream& err) {
  const auto password = commandLine.options.find("password");
  if (password == commandLine.options.end()) {
    err << "tolvarin settings set: --password is required\n";
    return kUsageError;
  }
  // Only the password's form is checked here; whether it opens the settings is decided after the
  // file is read.
  if (!parseWholeNumber(password->second)) {
    err << "tolvarin settings set: --password wants a number, not \"" << password->second << "\"\n";
    return kUsageError;
  }
  if (commandLine.words.empty()) {
    err << "tolvarin settings set: nothing to set\n";
    return kUsageError;
  }
  const auto assignments = parseAssignments(commandLine.words, err);
  if (!assignments) return kUsageError;
  const std::filesystem::path path = settingsPath(commandLine);
  if (const auto unusable = unusableSettingsFile(commandLine)) {
    err << "tolvarin settings set: " << *unusable << '\n';
    return kRefused;
  }
  std::string iniProblem;
  // An ini problem is only a warning; the returned code is used as it is.
  const std::int32_t code = masterCode(&iniProblem);
  if (!iniProblem.empty()) err << "tolvarin settings set: " << iniProblem << '\n';
  std::string lockError;
  // The lock is taken before reading and held until return, across the read, the password check
  // and the write.
  const auto lock = lockRegisterFile(path, kRegisterLockWait, &lockError);
  if (!lock) {
    err << "tolvarin settings set: " << lockError << '\n';
    return kRefused;
  }
  LoadedRegisterFile loaded = readRegisterFile(path);
  if (loaded.error) {
    err << "tolvarin settings set: " << *loaded.error << '\n';
    return kRefused;
  }
  RegisterSettings settings = loaded.contents.settings;
  std::vector<NamedValue> named = namedSettings(settings);
  // The values are applied through the pointers namedSettings gives for the local copy settings,
  // which is what gets written; loaded.contents keeps the values as read.
  for (const Assignment& assignment : *assignments) *findNamed(named, assignment.name)->value = assignment.value;
  // The password is checked against the manager password as read, not as edited, so a set that
  // changes the manager password still needs the old one.
  const PasswordCheck check = PasswordGate(loaded.contents.settings.managerPassword, code).check(password->second);
  if (!check.accepted) {
    err << "tolvarin settings set: " << check.message << '\n';
    return kRefused;
  }
  if (loaded.totalsDamaged) {
    // The zero totals written below would otherwise be all that is left of them.
    if (const auto error = keepDamagedCopy(path)) {
      err << "tolvarin settings set: the totals in " << path.string() << " are damaged and no copy could be kept: "
          << *error << '\n';
      return kRefused;
    }
    err << "tolvarin settings set: " << *loaded.warning << " The file is kept as " << damagedCopyPath(path).string()
        << ".\n";
  }
  if (const auto error = writeSettingsFile(path, settings, loaded.contents.totals)) {
    err << "tolvarin settings set: " << *error << '\n';
    return kRefused;
  }
  return kSuccess;
}

// The password must open the settings (the manager's or the master code).
bool passwordAccepted(const std::string& command, const std::string& password, std::int32_t managerPassword,
                      std::ostream& err) {
  std::string iniProblem;
  const std::int32_t code = masterCode(&iniProblem);
  if (!iniProblem.empty()) err << command << iniProblem << '\n';
  const PasswordCheck check = PasswordGate(managerPassword, code).check(password);
  if (!check.accepted) err << command << check.message << '\n';
  return check.accepted;
}

// export: the programming of the settings file as text (passwords too: it is a backup,
// so the password is asked first). import: the text's programming into the settings file,
// its totals kept; a text that does not read whole changes nothing.
int transferProgramming(bool exporting, const CommandLine& commandLine, std::ostream& err) {
  const std::string command = std::string("tolvarin settings ") + (exporting ? "export" : "import") + ": ";
  const auto password = commandLine.options.find("password");
  if (password == commandLine.options.end()) {
    err << command << "--password is required\n";
    return kUsageError;
  }
  // Exactly one non-empty word: the backup file.
  if (commandLine.words.size() != 1 || commandLine.words.front().empty()) {
    err << command << "say which file\n";
    return kUsageError;
  }
  const std::filesystem::path backup = commandLine.words.front();
  const std::filesystem::path path = settingsPath(commandLine);
  if (const auto unusable = unusableSettingsFile(commandLine)) {
    err << command << *unusable << '\n';
    return kRefused;
  }
  std::string text;
  if (!exporting) {
    // Read before the register file is locked: a slow or refused file holds up no one.
    const RegularFileRead read = readRegularFile(backup, static_cast<std::size_t>(zentivo::settings::kMostIniFileBytes) + 1);
    if (read.missing || read.error) {
      // A missing file is reported with the message for ENOENT.
      err << command << (read.error ? *read.error : couldNotOpenMessage(backup, ENOENT)) << '\n';
      return kRefused;
    }
    if (read.bytes.size() > zentivo::settings::kMostIniFileBytes) {
      err << command << backup.string() << " is larger than 1 MiB and was not read\n";
      return kRefused;
    }
    text = read.bytes;
  }
  std::string lockError;
  const auto lock = lockRegisterFile(path, kRegisterLockWait, &lockError);
  if (!lock) {
    err << command << lockError << '\n';
    return kRefused;
  }
  LoadedRegisterFile loaded = readRegisterFile(path);
  if (loaded.error) {
    err << command << *loaded.error << '\n';
    return kRefused;
  }
  // The check comes after the lock and the read, because the manager password comes from the
  // register file.
  if (!passwordAccepted(command, password->second, loaded.contents.settings.managerPassword, err)) return kRefused;
  if (exporting) {
    int errorNumber = 0;
    if (!zentivo::settings::writeFileAtomically(backup, programmingText(loaded.contents.settings), nullptr,
                                                &errorNumber)) {
      err << command << couldNotWriteMessage(backup, errorNumber) << '\n';
      return kRefused;
    }
    return kSuccess;
  }
  // The current settings are passed in alongside the text; when the text does not read whole, no
  // settings come back and the file is left as it is.
  const ProgrammingRead programming = readProgramming(text, loaded.contents.settings);
  if (!programming.settings) {
    err << command << backup.string() << " " << programming.error << "; nothing was changed\n";
    return kRefused;
  }
  // Unlike set, import refuses on damaged totals instead of keeping a copy and writing over them;
  // a text that does not read is reported before this.
  if (loaded.totalsDamaged) {
    err << command << *loaded.warning << " Nothing was changed.\n";
    return kRefused;
  }
  if (const auto error = writeSettingsFile(path, *programming.settings, loaded.contents.totals)) {
    err << command << *error << '\n';
    return kRefused;
  }
  return kSuccess;
}

}  // namespace

int runSettingsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  // export and import take the word after them as the file, so they are dispatched before show and
  // set, with their own allowed options.
  if (!args.empty() && (args.front() == "export" || args.front() == "import")) {
    const ParsedCommandLine parsed = parseCommandLine(Arguments(args.begin() + 1, args.end()), {"settings", "password"});
    if (!parsed.commandLine) {
      err << "tolvarin settings " << args.front() << ": " << parsed.error << '\n';
      return kUsageError;
    }
    return transferProgramming(args.front() == "export", *parsed.commandLine, err);
  }
  if (args.empty() || (args.front() != "show" && args.front() != "set")) {
    err << "tolvarin settings: say show, set, export or import\n";
    return kUsageError;
  }
  const bool show = args.front() == "show";
  const Arguments rest(args.begin() + 1, args.end());
  // show allows only --settings, so --password given to show is refused as an unknown option.
  const ParsedCommandLine parsed =
      show ? parseCommandLine(rest, {"settings"}) : parseCommandLine(rest, {"settings", "password"});
  if (!parsed.commandLine) {
    err << "tolvarin settings " << args.front() << ": " << parsed.error << '\n';
    return kUsageError;
  }
  // show writes its listing to out; set writes only to err.
  return show ? showSettings(*parsed.commandLine, out, err) : setSettings(*parsed.commandLine, err);
}

}  // namespace tolvarin::cli
