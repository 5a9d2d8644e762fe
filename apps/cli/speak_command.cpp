// zentivo speak [--language ID] [--dry-run] [--tape FILE | TEXT...]
// Prepares a tape text for speech as the "Speak Tape" button does: the TEXT arguments as
// tape lines joined with CRLF, or the file's text. --dry-run prints the prepared text.
#include <charconv>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/cli/commands.h"
#include "apps/cli/program_options.h"
#include "apps/cli/speak_command.h"
#include "core/speech_text.h"

namespace zentivo::cli {
namespace {

// The view points at the string literal that speakUsage returns, so it stays valid whenever
// usageError or --help prints it.
const std::string_view kUsage = speakUsage();

// Every usage problem prints the problem on its own line and then the full usage, and returns
// kUsageError instead of 1.
int usageError(std::ostream& err, std::string_view problem) {
  err << "zentivo speak: " << problem << '\n' << kUsage;
  return kUsageError;
}

// The language keeps its default unless --language is given; tapeFile and lines cannot both be
// set, which the checks after parsing enforce.
struct SpeakOptions {
  int language = 1033;
  bool dryRun = false;
  std::optional<std::string> tapeFile;
  std::vector<std::string> lines;
};

// The whole text must parse as a non-negative int, so "12x", "" and an out-of-range number fail;
// "-5" parses but fails the sign test, and the caller then stops with a usage error.
bool isLanguageId(std::string_view text, int& language) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), language);
  return error == std::errc() && end == text.data() + text.size() && language >= 0;
}

}  // namespace

// An empty Speaker is passed, so only a --dry-run can succeed here; any other run ends with the
// "no speech engine" error.
int runSpeakCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  return runSpeakCommand(args, out, err, Speaker{});
}

int runSpeakCommand(const Arguments& args, std::ostream& out, std::ostream& err, const Speaker& speaker) {
  SpeakOptions options;
  bool textsOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view argument = args[i];
    // An option is "--" and a letter, so a tape line such as "-----" stays a TEXT.
    const bool option = argument == "--" || (argument.size() > 2 && argument.starts_with("--") &&
                                             ((argument[2] >= 'a' && argument[2] <= 'z') ||
                                              (argument[2] >= 'A' && argument[2] <= 'Z')));
    // After "--" every word, even "--help" or "--tape", becomes a tape line.
    if (textsOnly || !option) {
      options.lines.push_back(args[i]);
    } else if (argument == "--") {
      textsOnly = true;
    } else if (argument == "--help") {
      out << kUsage;
      return 0;
    } else if (argument == "--dry-run") {
      options.dryRun = true;
    } else if (argument == "--language") {
      // --language takes the next word; a missing or invalid value stops with a usage error before
      // ++i, so no word is skipped.
      if (i + 1 >= args.size() || !isLanguageId(args[i + 1], options.language))
        return usageError(err, "--language needs a language identifier such as 1033");
      ++i;
    } else if (argument == "--tape") {
      if (i + 1 >= args.size()) return usageError(err, "--tape needs a FILE");
      options.tapeFile = args[++i];
    } else {
      return usageError(err, "unknown option '" + std::string(argument) + "'");
    }
  }
  if (options.tapeFile && !options.lines.empty()) return usageError(err, "give --tape FILE or TEXT, not both");
  // Without --tape at least one TEXT is needed, so "zentivo speak --dry-run" is a usage error.
  if (!options.tapeFile && options.lines.empty()) return usageError(err, "nothing to speak");

  std::string tape;
  if (options.tapeFile) {
    // Binary mode keeps the file's line ends byte for byte, so a CRLF tape reaches the preparation
    // just as joined TEXT lines do.
    std::ifstream in(*options.tapeFile, std::ios::binary);
    if (!in) {
      err << "zentivo speak: cannot read " << *options.tapeFile << '\n';
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    tape = text.str();
  } else {
    // The lines are joined with CRLF and there is no end after the last one: {"a", "b"} becomes
    // "a\r\nb".
    for (std::size_t i = 0; i < options.lines.size(); ++i) tape += (i == 0 ? "" : "\r\n") + options.lines[i];
  }

  // Text from the file and from the arguments goes through the same preparation, and a dry run
  // prints exactly what would be spoken.
  const std::string prepared = core::prepareTapeForSpeech(tape);
  if (options.dryRun) {
    out << prepared << '\n';
    return 0;
  }
  if (!speaker) {
    err << "zentivo speak: no speech engine in this build\n";
    return 1;
  }
  // A returned string is the reason nothing was spoken; an empty optional means the speech ran to
  // its end.
  if (const auto problem = speaker(prepared, options.language)) {
    err << "zentivo speak: " << *problem << '\n';
    return 1;
  }
  return 0;
}

}  // namespace zentivo::cli
