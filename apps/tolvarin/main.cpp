// tolvarin: the cash register window, or a headless command when the first argument names one.
#include <csignal>
#include <iostream>
#include <string_view>

#include "register/cli/commands.h"

int main(int argc, char** argv) {
  // A write past the file-size limit then fails and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1) {
    const std::string_view command = argv[1];
    const tolvarin::cli::Arguments args(argv + 2, argv + argc);
    if (command == "keys") return tolvarin::cli::runKeysCommand(args, std::cout, std::cerr);
    if (command == "settings") return tolvarin::cli::runSettingsCommand(args, std::cout, std::cerr);
    std::cerr << "tolvarin: unknown command \"" << command << "\"; use tolvarin keys|settings\n";
    return tolvarin::cli::kUsageError;
  }
  std::cerr << "tolvarin: the register window is not built yet; use tolvarin keys|settings\n";
  return 1;
}
