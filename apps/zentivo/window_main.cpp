// zentivo-window: the calculator window, started by `zentivo`, and the two headless
// commands `zentivo` hands over because they need Qt: `calc` saving a PDF and `speak`.
// The other commands, --help and --version are the front's alone.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "apps/cli/calc_command.h"
#include "apps/cli/commands.h"
#include "apps/cli/speak_command.h"
#include "ui/application.h"
#include "ui/financial/report_printing.h"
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
  // The window program can also write a report's printed pages as a PDF file.
  return zentivo::cli::runCalcCommand(args, std::cout, std::cerr, zentivo::ui::financial::reportPdfBytes);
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
    if (command == "calc") return runCalc(args);
    if (command == "speak") endQtProgram(runSpeak(args));
  }
#ifdef ZENTIVO_HAS_VOICE
  endQtProgram(zentivo::ui::runApplication(
      argc, argv, [](int languageId) { return new zentivo::ui::CSpeechVoice(languageId); }));
#else
  endQtProgram(zentivo::ui::runApplication(argc, argv));
#endif
}
