// tolvarin: the headless commands, run here on the register code alone; the window is
// handed over to the window program, which alone loads Qt.
#include <algorithm>
#include <csignal>
#include <iostream>
#include <string_view>

#include "apps/front/window_program.h"
#include "register/cli/commands.h"

namespace {

// Printed only as part of the full `tolvarin --help`, ahead of the three command usages.
constexpr std::string_view kWindowUsage =
    "usage: tolvarin\n"
    "       with no arguments, opens the register window; when one is already open\n"
    "       on this settings file, it is brought forward instead\n";
// Each command usage is printed alone for `tolvarin COMMAND --help`, and all of them together for
// `tolvarin --help`.
constexpr std::string_view kKeysUsage =
    "usage: tolvarin keys [--settings FILE] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--training on|off]\n"
    "                     [--sales-folder DIR] TOKEN...\n";
constexpr std::string_view kSettingsUsage =
    "usage: tolvarin settings show [--settings FILE]\n"
    "       tolvarin settings set --password N [--settings FILE] name=value...\n"
    "       tolvarin settings export FILE --password N [--settings FILE]\n"
    "       tolvarin settings import FILE --password N [--settings FILE]\n";
constexpr std::string_view kJournalUsage =
    "usage: tolvarin journal list [--day YYYY-MM-DD] [--settings FILE | --journal FILE]\n"
    "       tolvarin journal show N [--settings FILE | --journal FILE]\n"
    "       tolvarin journal export FILE [--day YYYY-MM-DD] [--settings FILE | --journal FILE]\n";

// Looks at every argument, so `tolvarin keys 5 --help` also prints usage instead of running keys.
bool asksForHelp(const tolvarin::cli::Arguments& args) {
  return std::find(args.begin(), args.end(), "--help") != args.end();
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1) {
    const std::string_view command = argv[1];
    // The command's arguments exclude both the program name and the command word itself.
    const tolvarin::cli::Arguments args(argv + 2, argv + argc);
    // Requiring argc == 2 accepts --version only on its own; `tolvarin --version x` falls through
    // to the unknown-command error.
    if (command == "--version" && argc == 2) {
      std::cout << "tolvarin " << TOLVARIN_VERSION << '\n';
      return 0;
    }
    if (command == "--help" && argc == 2) {
      std::cout << kWindowUsage << "usage: tolvarin --help | --version\n       tolvarin COMMAND --help\n\n"
                << kKeysUsage << kSettingsUsage << kJournalUsage;
      return 0;
    }
    // Help is checked before dispatch, so asking for it never runs the command or touches its
    // files.
    if ((command == "keys" || command == "settings" || command == "journal") && asksForHelp(args)) {
      std::cout << (command == "keys" ? kKeysUsage : command == "settings" ? kSettingsUsage : kJournalUsage);
      return 0;
    }
    if (command == "keys") return tolvarin::cli::runKeysCommand(args, std::cout, std::cerr);
    if (command == "settings") return tolvarin::cli::runSettingsCommand(args, std::cout, std::cerr);
    if (command == "journal") return tolvarin::cli::runJournalCommand(args, std::cout, std::cerr);
    // Any other first argument, including a misspelt option, ends here with kUsageError.
    std::cerr << "tolvarin: unknown command \"" << command << "\"; use tolvarin keys|settings|journal\n";
    return tolvarin::cli::kUsageError;
  }
  // With no arguments, the process becomes the window program; this branch is reached only if the
  // exec fails for a reason other than a missing program.
  if (const auto problem = zentivo::front::execWindowProgram("tolvarin-window", argv)) {
    std::cerr << "tolvarin: cannot start the window: " << *problem << '\n';
    return 1;
  }
  // A nullopt result means the build installed no window program, so only the headless commands
  // remain.
  std::cerr << "tolvarin: built without the register window; use tolvarin keys|settings\n";
  return 1;
}
