// zentivo: the calculator window, or a headless command when the first argument names one.
#include "apps/cli/commands.h"

#include <csignal>
#include <iostream>
#include <string_view>

#ifdef ZENTIVO_HAS_WINDOW
#include "apps/cli/calc_command.h"
#include "ui/application.h"
#include "ui/financial/report_printing.h"
#endif

namespace {

int runCalc(const zentivo::cli::Arguments& args) {
#ifdef ZENTIVO_HAS_WINDOW
  // The window build can also write a report's printed pages as a PDF file.
  return zentivo::cli::runCalcCommand(args, std::cout, std::cerr, zentivo::ui::financial::writeReportPdf);
#else
  return zentivo::cli::runCalcCommand(args, std::cout, std::cerr);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails and is reported, instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1) {
    const std::string_view command = argv[1];
    const zentivo::cli::Arguments args(argv + 2, argv + argc);
    if (command == "keys") return zentivo::cli::runKeysCommand(args, std::cout, std::cerr);
    if (command == "eval") return zentivo::cli::runEvalCommand(args, std::cout, std::cerr);
    if (command == "calc") return runCalc(args);
  }
#ifdef ZENTIVO_HAS_WINDOW
  return zentivo::ui::runApplication(argc, argv);
#else
  std::cerr << "zentivo: built without its window; use zentivo keys|eval|calc\n";
  return 1;
#endif
}
