#pragma once
// The paper tape kept as a file: UTF-8 text with CRLF line ends, exactly the text that
// Copy All copies, so any editor opens it; and the tape as CSV rows for spreadsheets.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::core {

// A tape file larger than this, or with a longer line, is refused rather than shown.
inline constexpr std::uintmax_t kMaxTapeFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxTapeLineLength = 4096;

// The tape text with every line ending in CRLF (LF alone or CRLF in, CRLF out).
std::string withCrlfLineEnds(std::string_view text);

// Writes the tape through a temporary file that replaces `path` only once it is
// complete, so a failed save keeps the old file. A symbolic link is followed and its target
// replaced; a FIFO, folder or device under the name is refused. The error message, or none.
std::optional<std::string> saveTapeFile(const std::filesystem::path& path, std::string_view text);

struct OpenedTapeFile {
  std::optional<std::string> text;  // LF line ends; none when refused
  std::string error;                // why it was refused
};

// Reads a tape file: refuses a missing or unreadable file, one over the size cap, one that
// is not UTF-8 text (NUL bytes, invalid sequences) or has a line over the line cap.
OpenedTapeFile openTapeFile(const std::filesystem::path& path);

// The line that marks an opened tape on the tape: "==== opened <name>, <date> ====".
std::string openedTapeHeading(std::string_view fileName, std::string_view date);
// The line under a tape kept from the run before, where the new run starts:
// "==== kept from <date> ====" (short enough for one line of a narrow tape).
std::string keptTapeLine(std::string_view date);

// One CSV row per tape line: line,number,mark,label,value,note. The value is a plain
// number without separators (empty when the line has none); a line the calculator did
// not write is the user's note. A corrected line (ending in the correction mark) has the
// text `notes` gives for its line (counted from 0) as its note, else "corrected".
std::string tapeCsv(std::string_view tapeText, const std::map<std::size_t, std::string>& notes = {});

}  // namespace zentivo::core
