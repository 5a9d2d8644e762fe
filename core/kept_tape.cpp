/*
 * Keeps the tape in a file between runs: keepTape writes it as a Save Tape file would after making
 * its folder, and restoreKeptTape reads it back through openTapeFile and adds keptTapeLine(date)
 * below the restored text.
 */
#include "core/kept_tape.h"

#include <system_error>

#include "core/tape_file.h"
#include "settings/regular_file.h"
#include "settings/suite_directory.h"

namespace zentivo::core {

std::filesystem::path keptTapePath() { return settings::suiteFile(kKeptTapeFileName); }

std::optional<std::string> keepTape(const std::filesystem::path& path, std::string_view tapeText) {
  std::error_code ignored;
  // A folder that cannot be made is ignored here; the save that follows returns its own result.
  std::filesystem::create_directories(path.parent_path(), ignored);
  return saveTapeFile(path, tapeText);
}

RestoredTape restoreKeptTape(const std::filesystem::path& path, std::string_view date) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  // A FIFO, folder or device is not ours: neither read (a FIFO would wait) nor moved.
  if (const auto problem = settings::notRegularFileProblem(path)) return {{}, "The kept tape was not shown: " + *problem + "."};
  OpenedTapeFile opened = openTapeFile(path);
  if (!opened.text) {
    std::filesystem::path aside = path;
    aside += ".refused";
    // If the rename fails, error is set and the message leaves out where the file went.
    std::filesystem::rename(path, aside, error);
    std::string message = "The kept tape was not shown: " + opened.error;
    if (!error) message += " It is kept as " + aside.string() + ".";
    return {{}, message};
  }
  std::string text = std::move(*opened.text);
  // Text made only of spaces and line feeds counts as empty and restores nothing, not even the
  // closing line.
  if (text.find_first_not_of(" \n") == std::string::npos) return {};
  if (!text.ends_with('\n')) text += '\n';
  return {text + keptTapeLine(date) + "\n", {}};
}

}  // namespace zentivo::core
