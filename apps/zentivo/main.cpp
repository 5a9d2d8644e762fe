// zentivo: the headless commands, run here on the calculator code alone; the window, speech
// and PDF files are handed over to the window program, which alone loads Qt.
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/cli/calc_command.h"
#include "apps/cli/commands.h"
#include "apps/cli/program_options.h"
#include "apps/cli/speak_command.h"
#include "apps/front/window_program.h"

namespace {

constexpr const char* kWindowProgram = "zentivo-window";

int runCalc(const zentivo::cli::Arguments& args, char** argv) {
  if (zentivo::cli::savesAsPdf(args)) {
    // Before anything is read from standard input: the window program reads it again.
    if (const auto problem = zentivo::front::execWindowProgram(kWindowProgram, argv)) {
      std::cerr << "zentivo calc: cannot start the window program for PDF: " << *problem << '\n';
      return 1;
    }
  }
  // Without the window program a PDF save is refused as the build without a window does.
  return zentivo::cli::runCalcCommand(args, std::cout, std::cerr);
}

int runSpeak(const zentivo::cli::Arguments& args, char** argv) {
  // The text is checked and prepared here; only speaking it needs the window's speech engine.
  const zentivo::cli::Speaker speaker = [argv](const std::string&, int) -> std::optional<std::string> {
    if (const auto problem = zentivo::front::execWindowProgram(kWindowProgram, argv))
      return "cannot start the speech engine: " + *problem;
    return "no speech engine in this build";
  };
  return zentivo::cli::runSpeakCommand(args, std::cout, std::cerr, speaker);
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
    if (command == "calc") return runCalc(args, argv);
    if (command == "formula") return zentivo::cli::runFormulaCommand(args, std::cout, std::cerr);
    if (command == "speak") return runSpeak(args, argv);
    if (const auto status = zentivo::cli::runProgramOption({argv + 1, argv + argc}, ZENTIVO_VERSION, std::cout))
      return *status;
  }
  if (const auto problem = zentivo::front::execWindowProgram(kWindowProgram, argv)) {
    std::cerr << "zentivo: cannot start the window: " << *problem << '\n';
    return 1;
  }
  std::cerr << "zentivo: built without its window; use zentivo keys|eval|calc|formula|speak\n";
  return 1;
}
