/*
 * Builds the usage text of each command and answers the two program-wide options. Each usage
 * function returns a string literal, so the views it hands out stay valid for the whole run.
 * runProgramOption prints either the version or a short header followed by every command's usage.
 * asksForHelp lets a command look for its own "--help" among its arguments.
 */
#include "apps/cli/program_options.h"

#include <algorithm>
#include <ostream>

namespace zentivo::cli {

std::string_view keysUsage() {
  return "usage: zentivo keys [--mode calculator|adding|spreadsheet] [--precision 0-6] [--percent 0-4] "
         "[--numbering] [--average] [--seed N] [--tape-out FILE] TOKEN...\n"
         "       [--change N=VALUE] [--delete N] [--insert N=VALUE] [--mark N=OP]  (each may be given more than once)\n"
         "       after the keys, the N-th entered figure takes VALUE, is deleted, gets VALUE inserted before it,\n"
         "       or gets the mark OP (+ - * /); the run is replayed and a corrected line ends in \"\u2039\"\n";
}

std::string_view evalUsage() { return "usage: zentivo eval [--angle deg|rad|grad] [--exact] EXPR...\n"; }

std::string_view calcUsage() {
  return "usage: zentivo calc --list\n"
         "       zentivo calc --list ID\n"
         "       zentivo calc ID [field=value ...] [--compounding NAME] [--series NAME] [--GROUP NAME] [--save FILE]\n"
         "       a list field takes list=v1,v2,... or list=@FILE (one value per line, @- for standard input)\n";
}

std::string_view formulaUsage() {
  return "usage: zentivo formula list\n"
         "       zentivo formula add TEXT\n"
         "       zentivo formula edit N TEXT\n"
         "       zentivo formula delete N\n"
         "       zentivo formula check TEXT\n"
         "       zentivo formula run N|TEXT [X=v] [Y=v] [A=v] ... [H=v] [--angle deg|rad|grad]\n";
}

std::string_view speakUsage() { return "usage: zentivo speak [--language ID] [--dry-run] [--tape FILE | TEXT...]\n"; }

// Only the words before the first "--" are searched, so {"1", "--", "--help"} gives false while
// {"--help", "--"} gives true; with no "--" the whole list is searched.
bool asksForHelp(const Arguments& args) {
  // Words after "--" are operands (an expression may be anything).
  const auto end = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end, "--help") != end;
}

std::optional<int> runProgramOption(const Arguments& args, std::string_view version, std::ostream& out) {
  // Only a single argument is handled here; "--help" alongside any other word, or an empty list,
  // returns none and leaves the arguments to the caller.
  if (args.size() != 1) return std::nullopt;
  if (args[0] == "--version") {
    out << "zentivo " << version << '\n';
    return 0;
  }
  if (args[0] != "--help") return std::nullopt;
  // The header comes first, then the usage of every command in the order keys, eval, calc,
  // formula, speak, each already ending in a newline.
  out << "usage: zentivo [-h]            the calculator window (-h: start in the tray)\n"
         "       zentivo --help | --version\n"
         "       zentivo COMMAND --help  the usage of one command\n\n"
      << keysUsage() << evalUsage() << calcUsage() << formulaUsage() << speakUsage();
  return 0;
}

}  // namespace zentivo::cli
