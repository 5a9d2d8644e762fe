// zentivo-window: the calculator window, started by `zentivo`; it runs the headless
// commands too, the ones that need Qt (speech, PDF files) among them.
#include "apps/cli/commands.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "apps/cli/program_options.h"

#ifdef ZENTIVO_HAS_WINDOW
#include "apps/cli/calc_command.h"
#include "apps/cli/speak_command.h"
#include "ui/application.h"
#include "ui/financial/report_printing.h"
#endif
#ifdef ZENTIVO_HAS_VOICE
#include <QCoreApplication>
#include <QEventLoop>

#include "ui/voice/speech_voice.h"
#endif

namespace {

// The window and the speech command end here, with everything saved and Qt's application
// gone; a speech engine may still be starting on its own thread (listing voices takes
// seconds). Static destructors would unload its libraries under it, so the process ends
// at once instead of waiting for it.
[[noreturn]] void endQtProgram(int status) {
  // Only our own streams: the speech library's socket stream may be locked by its thread.
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

int runCalc(const zentivo::cli::Arguments& args) {
#ifdef ZENTIVO_HAS_WINDOW
  // The window build can also write a report's printed pages as a PDF file.
  return zentivo::cli::runCalcCommand(args, std::cout, std::cerr, zentivo::ui::financial::reportPdfBytes);
#else
  return zentivo::cli::runCalcCommand(args, std::cout, std::cerr);
#endif
}

int runSpeak(const zentivo::cli::Arguments& args) {
#ifdef ZENTIVO_HAS_VOICE
  // Speaks through the window's engine and waits for the end of the speech.
  const zentivo::cli::Speaker speaker = [](const std::string& text, int languageId) -> std::optional<std::string> {
    static int argc = 1;
    static char name[] = "zentivo";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    zentivo::ui::CSpeechVoice voice(languageId);
    QEventLoop loop;
    QObject::connect(&voice, &zentivo::ui::Voice::finished, &loop, &QEventLoop::quit);
    QObject::connect(&voice, &zentivo::ui::Voice::cannotSpeak, &loop, &QEventLoop::quit);
    voice.say(QString::fromStdString(text));
    loop.exec();
    if (!voice.unavailableReason().isEmpty()) return voice.unavailableReason().toStdString();
    return std::nullopt;
  };
  return zentivo::cli::runSpeakCommand(args, std::cout, std::cerr, speaker);
#else
  return zentivo::cli::runSpeakCommand(args, std::cout, std::cerr);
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
    if (command == "formula") return zentivo::cli::runFormulaCommand(args, std::cout, std::cerr);
    if (command == "speak") endQtProgram(runSpeak(args));
    if (const auto status = zentivo::cli::runProgramOption({argv + 1, argv + argc}, ZENTIVO_VERSION, std::cout))
      return *status;
  }
#ifdef ZENTIVO_HAS_VOICE
  endQtProgram(zentivo::ui::runApplication(
      argc, argv, [](int languageId) { return new zentivo::ui::CSpeechVoice(languageId); }));
#elif defined(ZENTIVO_HAS_WINDOW)
  endQtProgram(zentivo::ui::runApplication(argc, argv));
#else
  std::cerr << "zentivo: built without its window; use zentivo keys|eval|calc|formula|speak\n";
  return 1;
#endif
}
