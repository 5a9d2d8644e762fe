/*
 * Moves the tape between memory and files. Saving follows the name to its target, writes CRLF text
 * to a ".saving" file beside it, and renames that file over the target only once the write
 * succeeded. Opening refuses a file that is oversized, not UTF-8 or has overlong lines, and turns
 * CRLF into LF. The CSV export runs each line through splitLine. That function peels off the
 * value, then the "#n" field, then an operator mark, and keeps the line only when what remains is
 * a calculator label. Any other line becomes the user's note, whole.
 */
#include "core/tape_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/key_run.h"
#include "core/number_format.h"
#include "settings/atomic_file.h"
#include "settings/regular_file.h"

namespace zentivo::core {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True for text that is UTF-8 without NUL bytes.
bool isUtf8Text(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead == 0) return false;
    // Lead bytes 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx start sequences of 1 to 4 bytes. A
    // continuation byte or 11111xxx in lead position gets length 0 and is refused.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the text is refused.
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

// Marks the calculator puts before a value, longest first.
constexpr std::array<std::string_view, 9> kMarks = {"XSqrtY", "mod", "nPr", "nCr", "+", "-", "*", "/", "^"};

// Labels the calculator writes in front of a value.
constexpr std::array<std::string_view, 9> kLabels = {"Running SubTotal", "Total", "Grand Total", "Clear", "(repeat)",
                                                     "M+", "M-", "MR", "Average="};

bool isCalculatorLabel(std::string_view text) {
  // An empty label is a line holding only a value.
  if (text.empty()) return true;
  if (text.ends_with(':') || text.ends_with('=')) return true;  // "Total with TAX is:", " A ="
  if (std::find(kLabels.begin(), kLabels.end(), text) != kLabels.end()) return true;
  const auto count = text.find("count=");
  // Accepts text holding "count=" followed only by digits, as the count field leaves after its
  // value is removed.
  return count != std::string_view::npos && text.find_first_not_of("0123456789", count + 6) == std::string_view::npos;
}

struct LineFields {
  std::string number;
  std::string mark;
  std::string label;
  std::string value;
  std::string note;
};

// Example: "#3      +  1,250.50" splits into number "3", mark "+", an empty label, and value
// "1,250.50" without its separators.
LineFields splitLine(std::string_view line) {
  LineFields fields;
  std::string_view rest = trimmed(line);
  const std::string_view whole = rest;
  if (rest.empty()) return fields;
  // The value: a number at the end of the line, "%" after it on percent lines.
  bool percent = false;
  if (rest.ends_with('%')) {
    percent = true;
    rest.remove_suffix(1);
  }
  std::size_t start = rest.size();
  while (start > 0 && (isDigit(rest[start - 1]) || rest[start - 1] == ',' || rest[start - 1] == '.')) --start;
  // A minus directly before the digits is the sign only at the start or after a blank. The
  // operator mark "-  5" keeps its blanks, so it stays a mark.
  if (start > 0 && rest[start - 1] == '-' && (start == 1 || rest[start - 2] == ' ')) --start;
  const std::string_view value = rest.substr(start);
  // Digits glued to other text ("A12") make the whole line a note.
  const bool hasValue = std::any_of(value.begin(), value.end(), isDigit) && (start == 0 || rest[start - 1] == ' ' || rest[start - 1] == '-');
  if (!hasValue) {
    fields.note = std::string(whole);
    return fields;
  }
  rest = trimmed(rest.substr(0, start));
  // The item number field "#n".
  std::string number;
  if (rest.starts_with('#')) {
    std::size_t end = 1;
    while (end < rest.size() && isDigit(rest[end])) ++end;
    number = std::string(rest.substr(1, end - 1));
    rest = trimmed(rest.substr(end));
  }
  std::string mark = percent ? "%" : "";
  // The first mark the rest ends with is taken. On a percent line it goes before the "%", as in
  // "*%".
  for (const std::string_view candidate : kMarks) {
    if (rest.ends_with(candidate)) {
      mark = std::string(candidate) + mark;
      rest = trimmed(rest.substr(0, rest.size() - candidate.size()));
      break;
    }
  }
  if (!isCalculatorLabel(rest)) {
    fields.note = std::string(whole);  // the user's own line, with its own numbers
    return fields;
  }
  std::string plain = removeSeparators(value);
  // A trailing point goes: "5." becomes "5".
  if (plain.ends_with('.')) plain.pop_back();
  fields.number = number;
  fields.mark = mark;
  fields.label = std::string(rest);
  fields.value = plain;
  return fields;
}

std::string csvField(std::string_view text) {
  // Quoting is needed for a comma, quote, LF, or a leading or trailing blank; quotes inside are
  // doubled, so a"b becomes "a""b".
  if (text.find_first_of(",\"\n") == std::string_view::npos && !text.starts_with(' ') && !text.ends_with(' '))
    return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A line that says where the lines of a tape file begin or end on the tape.
std::string tapeMarkLine(std::string_view text) { return "==== " + std::string(text) + " ===="; }

}  // namespace

std::string withCrlfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The CR of an existing CRLF is dropped and the LF gets a fresh one, so no line ends in a
    // doubled CR. A lone CR is copied unchanged.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

std::optional<std::string> saveTapeFile(const std::filesystem::path& named, std::string_view text) {
  // A linked file is replaced where the link points; a FIFO or device is not written over.
  const auto target = settings::linkTarget(named);
  // With no target to write to, nothing is written.
  if (!target) return "The tape cannot be saved to " + named.string() + ".";
  const std::filesystem::path& path = *target;
  if (const auto problem = settings::notRegularFileProblem(path))
    return "The tape cannot be saved to " + named.string() + ": " + *problem + ".";
  std::filesystem::path temporary = path;
  // The temporary file sits beside the target, so the rename stays within one folder.
  temporary += ".saving";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return "The tape cannot be saved to " + path.string() + ".";
    const std::string bytes = withCrlfLineEnds(text);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check catches write errors that only surface when the file is flushed.
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return "The tape cannot be saved to " + path.string() + ".";
    }
  }
  std::error_code error;
  // The target is replaced only here, after the whole text was written. On failure the old file
  // stays and the temporary is removed.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return "The tape cannot be saved to " + path.string() + ".";
  }
  return std::nullopt;
}

OpenedTapeFile openTapeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {std::nullopt, "The tape file " + path.string() + " cannot be read."};
  // The size is checked before reading, so an oversized file is never loaded.
  if (size > kMaxTapeFileBytes)
    return {std::nullopt, "The file " + path.string() + " is too large for a tape (more than 4 MB)."};
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file && !file.eof()) return {std::nullopt, "The tape file " + path.string() + " cannot be read."};
  const std::string content = bytes.str();
  if (!isUtf8Text(content)) return {std::nullopt, "The file " + path.string() + " is not a text file."};
  std::string text;
  text.reserve(content.size());
  std::size_t lineLength = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    // CRLF becomes LF by skipping the CR. A lone CR stays and counts toward the line length.
    if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
    lineLength = content[i] == '\n' ? 0 : lineLength + 1;
    // Length is in bytes: a 4096-byte line passes, a 4097-byte one is refused.
    if (lineLength > kMaxTapeLineLength)
      return {std::nullopt, "The file " + path.string() + " has lines too long for a tape."};
    text += content[i];
  }
  return {text, {}};
}

std::string openedTapeHeading(std::string_view fileName, std::string_view date) {
  return tapeMarkLine("opened " + std::string(fileName) + ", " + std::string(date));
}

std::string keptTapeLine(std::string_view date) { return tapeMarkLine("kept from " + std::string(date)); }

std::string tapeCsv(std::string_view tapeText, const std::map<std::size_t, std::string>& notes) {
  std::string csv = "line,number,mark,label,value,note\r\n";
  std::size_t lineNumber = 0;
  std::size_t from = 0;
  // `<=` lets the text after the final LF be seen as a line.
  while (from <= tapeText.size()) {
    std::size_t end = tapeText.find('\n', from);
    if (end == std::string_view::npos) end = tapeText.size();
    std::string_view line = tapeText.substr(from, end - from);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool last = end == tapeText.size();
    // That last piece is skipped when empty, so a trailing CRLF adds no blank row.
    if (!(last && line.empty())) {
      // The correction mark is stripped before splitting, so the line's value is still found.
      const bool corrected = line.ends_with(kCorrectionMark);
      if (corrected) line.remove_suffix(kCorrectionMark.size());
      LineFields fields = splitLine(line);
      if (corrected && fields.note.empty()) {
        // lineNumber still holds the 0-based index here; it is raised only when the row is
        // written.
        const auto note = notes.find(lineNumber);
        fields.note = note == notes.end() ? "corrected" : note->second;
      }
      // The value is a plain number and never needs quoting, so it skips csvField.
      csv += std::to_string(++lineNumber) + "," + csvField(fields.number) + "," + csvField(fields.mark) + "," +
             csvField(fields.label) + "," + fields.value + "," + csvField(fields.note) + "\r\n";
    }
    from = end + 1;
  }
  return csv;
}

}  // namespace zentivo::core
