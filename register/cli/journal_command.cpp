// tolvarin journal list [--day YYYY-MM-DD] [--settings FILE | --journal FILE]
// tolvarin journal show N [--settings FILE | --journal FILE]
// tolvarin journal export FILE [--day YYYY-MM-DD] [--settings FILE | --journal FILE]
// Reads the journal (never changes it): list prints one line per receipt, show prints a
// receipt as it was printed, export writes every line as CSV.
#include <ostream>
#include <regex>

#include "register/cli/command_options.h"
#include "register/cli/commands.h"
#include "register/journal.h"
#include "register/journal_export.h"
#include "register/regular_file.h"
#include "settings/atomic_file.h"

namespace tolvarin::cli {
namespace {

// --journal wins when given; otherwise the journal is taken to sit beside the settings file, so
// --settings is not used for the journal when both are given.
std::filesystem::path journalPath(const CommandLine& commandLine) {
  if (const auto found = commandLine.options.find("journal"); found != commandLine.options.end()) return found->second;
  return journalPathBeside(settingsPath(commandLine));
}

bool isDay(const std::string& text) {
  // Only the shape is checked: month 01..12 and day 01..31, so "2025-02-31" still passes.
  static const std::regex day(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]))");
  return std::regex_match(text, day);
}

std::optional<std::int64_t> receiptNumber(const std::string& text) {
  // At most 18 digits keeps the value below the int64 limit (eighteen nines is under 9.2e18), so
  // std::stoll cannot throw; "0" and leading zeros are accepted.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(text);
}

}  // namespace

// Everything on the command line is validated before the journal is opened, so a usage error
// (kUsageError) never touches the file; open and read failures give kRefused.
int runJournalCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string what = args.empty() ? std::string() : args.front();
  if (what != "list" && what != "show" && what != "export") {
    err << "tolvarin journal: say list, show or export\n";
    return kUsageError;
  }
  const std::string name = "tolvarin journal " + what + ": ";
  // show picks one receipt by number, so --day given to show is refused as an unknown option.
  const std::set<std::string> allowed =
      what == "show" ? std::set<std::string>{"settings", "journal"} : std::set<std::string>{"settings", "journal", "day"};
  const ParsedCommandLine parsed = parseCommandLine(Arguments(args.begin() + 1, args.end()), allowed);
  if (!parsed.commandLine) {
    err << name << parsed.error << '\n';
    return kUsageError;
  }
  const CommandLine& commandLine = *parsed.commandLine;
  // list takes no words; show takes the receipt number and export the output file.
  const std::size_t wordsWanted = what == "list" ? 0 : 1;
  if (commandLine.words.size() != wordsWanted) {
    err << name << (what == "list" ? "takes no words" : what == "show" ? "say which receipt (its number)" : "say which file")
        << '\n';
    return kUsageError;
  }
  JournalQuery query;
  if (const auto day = commandLine.options.find("day"); day != commandLine.options.end()) {
    if (!isDay(day->second)) {
      err << name << "--day wants YYYY-MM-DD, not \"" << day->second << "\"\n";
      return kUsageError;
    }
    query.date = day->second;
  }
  std::optional<std::int64_t> number;
  if (what == "show") {
    number = receiptNumber(commandLine.words.front());
    if (!number) {
      err << name << "\"" << commandLine.words.front() << "\" is not a receipt number\n";
      return kUsageError;
    }
  }
  if (what == "export" && commandLine.words.front().empty()) {
    err << name << "the file name is empty\n";
    return kUsageError;
  }

  const std::filesystem::path path = journalPath(commandLine);
  // When the open succeeds without a journal, show reports no such receipt, list prints nothing
  // and export writes a CSV of no entries.
  Journal::Opened opened = Journal::openForReading(path);
  if (opened.error) {
    err << name << *opened.error << '\n';
    return kRefused;
  }
  try {
    if (what == "show") {
      const auto entry = opened.journal ? opened.journal->entry(*number) : std::nullopt;
      if (!entry) {
        err << name << "the journal holds no receipt " << *number << '\n';
        return kRefused;
      }
      out << journalReceiptText(*entry, false);
      return kSuccess;
    }
    std::vector<JournalEntry> entries = opened.journal ? opened.journal->list(query) : std::vector<JournalEntry>{};
    if (what == "list") {
      for (const JournalEntry& entry : entries) out << journalListLine(entry) << '\n';
      return kSuccess;
    }
    // The listed entries are replaced by entry(number), the form show prints, before the CSV is
    // built; with no journal the list is empty, so this loop never dereferences it.
    for (JournalEntry& entry : entries) entry = *opened.journal->entry(entry.number);
    const std::filesystem::path file = commandLine.words.front();
    int errorNumber = 0;
    // On failure errorNumber carries the error number that couldNotWriteMessage turns into text.
    if (!zentivo::settings::writeFileAtomically(file, journalCsv(entries), nullptr, &errorNumber)) {
      err << name << couldNotWriteMessage(file, errorNumber) << '\n';
      return kRefused;
    }
    return kSuccess;
  } catch (const SqliteError& error) {
    err << name << "The journal " << path.string() << " cannot be read: " << error.what() << '\n';
    return kRefused;
  }
}

}  // namespace tolvarin::cli
