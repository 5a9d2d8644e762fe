// tolvarin: the headless commands, run here on the register code alone; the window is
// handed over to the window program, which alone loads Qt.
#include <algorithm>
#include <csignal>
#include <iostream>
#include <string_view>

#include "apps/front/window_program.h"
#include "register/cli/commands.h"

namespace {

constexpr std::string_view kWindowUsage =
    "usage: tolvarin\n"
    "       with no arguments, opens the register window; when one is already open\n"
    "       on this settings file, it is brought forward instead\n";
constexpr std::string_view kKeysUsage =
    "usage: tolvarin keys [--settings FILE] [--clock \"YYYY-MM-DD HH:MM:SS\"] TOKEN...\n";
constexpr std::string_view kSettingsUsage =
    "usage: tolvarin settings show [--settings FILE]\n"
    "       tolvarin settings set --password N [--settings FILE] name=value...\n";

bool asksForHelp(const tolvarin::cli::Arguments& args) {
  return std::find(args.begin(), args.end(), "--help") != args.end();
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1) {
    const std::string_view command = argv[1];
    const tolvarin::cli::Arguments args(argv + 2, argv + argc);
    if (command == "--version" && argc == 2) {
      std::cout << "tolvarin " << TOLVARIN_VERSION << '\n';
      return 0;
    }
    if (command == "--help" && argc == 2) {
      std::cout << kWindowUsage << "usage: tolvarin --help | --version\n       tolvarin COMMAND --help\n\n"
                << kKeysUsage << kSettingsUsage;
      return 0;
    }
    if ((command == "keys" || command == "settings") && asksForHelp(args)) {
      std::cout << (command == "keys" ? kKeysUsage : kSettingsUsage);
      return 0;
    }
    if (command == "keys") return tolvarin::cli::runKeysCommand(args, std::cout, std::cerr);
    if (command == "settings") return tolvarin::cli::runSettingsCommand(args, std::cout, std::cerr);
    std::cerr << "tolvarin: unknown command \"" << command << "\"; use tolvarin keys|settings\n";
    return tolvarin::cli::kUsageError;
  }
  if (const auto problem = zentivo::front::execWindowProgram("tolvarin-window", argv)) {
    std::cerr << "tolvarin: cannot start the window: " << *problem << '\n';
    return 1;
  }
  std::cerr << "tolvarin: built without the register window; use tolvarin keys|settings\n";
  return 1;
}
