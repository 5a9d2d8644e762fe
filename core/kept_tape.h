#pragma once
// The tape kept between runs ("Keep the tape between runs"): saved as a tape file in the
// suite directory at Exit, shown again at the next start with the new work below it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::core {

inline constexpr std::string_view kKeptTapeFileName = "KeptTape.txt";

// The kept tape's file in the suite directory.
std::filesystem::path keptTapePath();

// Saves the tape as a Save Tape file would, making the folder when missing. The error, or none.
std::optional<std::string> keepTape(const std::filesystem::path& path, std::string_view tapeText);

struct RestoredTape {
  std::string text;   // the kept lines and the line that closes them (LF ends); empty when none
  std::string error;  // why the kept file was refused; it is then set aside
};

// The kept tape as the tape shows it at start: its lines, then keptTapeLine(date).
// A missing or empty file restores nothing. A file Open Tape would refuse is renamed to
// "<name>.refused", so the next Exit does not write over it. Anything but a regular file
// (a FIFO, a folder) is refused without being read or moved, and Exit does not replace it.
RestoredTape restoreKeptTape(const std::filesystem::path& path, std::string_view date);

}  // namespace zentivo::core
