/*
 * Parses INI text into a list of lines that keeps each line's raw text, and edits that list in
 * place so text() gives back the file with only the touched lines changed. Lookups use two hash
 * maps from lowered names to line numbers. buildIndex fills them lazily, insertLine extends them
 * on appends, and any other change that moves lines drops them for a rebuild. Only the first
 * section of each name, and the first copy of each key in it, can be reached by name, so value,
 * set and remove all act on the same line.
 */
#include "settings/ini_file.h"

#include "settings/atomic_file.h"
#include "settings/regular_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <system_error>

namespace zentivo::settings {
namespace {

std::string_view trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

IniFile::Line IniFile::makeLine(std::string raw) {
  Line line;
  const std::string_view t = trim(raw);
  // A line starting with '[' but lacking ']' is neither a header nor a key, and text after ']' is
  // ignored: "[A] x" names section "A".
  if (t.size() >= 2 && t.front() == '[') {
    const auto close = t.find(']');
    if (close != std::string_view::npos) {
      line.isHeader = true;
      line.section = std::string(trim(t.substr(1, close - 1)));
    }
  } else if (!t.empty() && t.front() != ';' && t.front() != '#') {
    const auto eq = t.find('=');
    if (eq != std::string_view::npos) {
      line.isKey = true;
      line.key = std::string(trim(t.substr(0, eq)));
    }
  }
  line.raw = std::move(raw);
  return line;
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // The file's line end is kept: "\n" only when the text has a '\n' but no "\r\n"; otherwise,
  // including a file of one line or none, "\r\n".
  if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos) ini.lineEnd_ = "\n";
  // An empty text counts as ending with a line end, so lines added later are each terminated.
  ini.endsWithLineEnd_ = text.empty() || text.back() == '\n';
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // An unterminated last line loses every trailing '\r', so a rewrite reads back the same.
    if (end == text.size())
      while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    ini.lines_.push_back(makeLine(std::string(raw)));
    // A final '\n' moves start to the size, so no empty last line is added: "a\nb\n" gives two
    // lines.
    start = end + 1;
  }
  return ini;
}

std::string iniFileTooLargeMessage(const std::filesystem::path& path) {
  return path.string() + " is larger than 1 MiB and is not read; its defaults are used.";
}

std::optional<std::string> iniFileSizeProblem(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // A size that cannot be read, as for a missing file, reports nothing.
  if (error || size <= kMostIniFileBytes) return std::nullopt;
  return iniFileTooLargeMessage(path);
}

IniFileRead readIniFile(const std::filesystem::path& path) {
  // The limit is passed down, so a larger file comes back as TooLarge instead of being read.
  FileRead read = readRegularFile(path, kMostIniFileBytes);
  switch (read.status) {
    case FileReadStatus::Read: return {IniFile::parse(read.bytes), std::nullopt};
    // A missing file gives an empty IniFile and no reason, so its defaults apply without a
    // message.
    case FileReadStatus::Missing: return {};
    case FileReadStatus::NotRegular: return {{}, path.string() + " is not a regular file"};
    case FileReadStatus::TooLarge: return {{}, path.string() + " is larger than 1 MiB and was not read", true};
    case FileReadStatus::Failed: return {{}, "Cannot read " + path.string() + ": " + std::strerror(read.errorNumber)};
  }
  return {};
}

IniFile IniFile::load(const std::filesystem::path& path, std::string* problem) {
  IniFileRead read = readIniFile(path);
  // The too-large case has its own message; every other reason gets "; its defaults are used."
  // added.
  if (read.unread && problem) *problem = read.tooLarge ? iniFileTooLargeMessage(path) : *read.unread + "; its defaults are used.";
  return std::move(read.ini);
}

std::string IniFile::lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Names never hold a line break, so it cannot join two names into a third.
std::string IniFile::keyIndexName(std::string_view section, std::string_view key) {
  return lowered(section) + '\n' + lowered(key);
}

void IniFile::buildIndex() const {
  if (indexed_) return;
  headers_.clear();
  keys_.clear();
  std::string section;
  bool firstOfItsName = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.isHeader) {
      section = line.section;
      // emplace keeps an existing entry, so a repeated header stays out of the index and
      // firstOfItsName turns false; its keys, like keys before any header, cannot be reached by
      // name.
      firstOfItsName = headers_.emplace(lowered(section), i).second;
    } else if (line.isKey && firstOfItsName) {
      // A key repeated within the first section keeps its first line number for the same reason.
      keys_.emplace(keyIndexName(section, line.key), i);
    }
  }
  indexed_ = true;
}

void IniFile::insertLine(std::size_t at, Line line) {
  // Appending moves no line, so the index can take the new line in.
  if (at == lines_.size() && indexed_) {
    if (line.isHeader) {
      headers_.emplace(lowered(line.section), at);
    } else if (line.isKey) {
      // Walking up to the nearest header finds the section the appended key falls into; a key with
      // no header above it stays out of the index, as buildIndex would leave it.
      std::size_t header = at;
      while (header > 0 && !lines_[header - 1].isHeader) --header;
      if (header > 0) {
        const std::string& section = lines_[header - 1].section;
        const auto first = headers_.find(lowered(section));
        if (first != headers_.end() && first->second == header - 1) keys_.emplace(keyIndexName(section, line.key), at);
      }
    }
  } else {
    // An insert before the end shifts later line numbers, so the index is rebuilt on the next
    // lookup.
    indexed_ = false;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::optional<std::size_t> IniFile::findHeader(std::string_view section) const {
  buildIndex();
  const auto found = headers_.find(lowered(section));
  if (found == headers_.end()) return std::nullopt;
  return found->second;
}

std::size_t IniFile::sectionEnd(std::size_t header) const {
  // A section runs to the next header or the end of the file, so blank and comment lines before
  // the next header belong to it.
  std::size_t i = header + 1;
  while (i < lines_.size() && !lines_[i].isHeader) ++i;
  return i;
}

std::optional<std::size_t> IniFile::findKey(std::string_view section, std::string_view key) const {
  buildIndex();
  const auto found = keys_.find(keyIndexName(section, key));
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  const auto index = findKey(section, key);
  if (!index) return std::nullopt;
  const std::string& raw = lines_[*index].raw;
  // An indexed line is a key line and holds '='; the value is what follows the first '=', trimmed:
  // "k = 5 " gives "5".
  std::string_view v = trim(std::string_view(raw).substr(raw.find('=') + 1));
  // A value wrapped in one pair of quotes loses them, as the profile API reads it.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return std::string(v);
}

std::string IniFile::getString(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto v = value(section, key);
  return v ? *v : std::string(fallback);
}

int IniFile::getInt(std::string_view section, std::string_view key, int fallback) const {
  const auto v = value(section, key);
  if (!v) return fallback;
  std::string_view s = *v;
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  long long magnitude = 0;
  for (char c : s) {
    // Parsing stops at the first non-digit: "12px" gives 12, "abc" and "-" give 0.
    if (c < '0' || c > '9') break;
    // Growth stops at INT_MAX + 1, so long digit runs cannot overflow: "-2147483648" still reaches
    // INT_MIN, and "99999999999" gives INT_MAX.
    magnitude = std::min<long long>(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  const long long result = negative ? -magnitude : std::min<long long>(magnitude, INT_MAX);
  return static_cast<int>(std::clamp<long long>(result, INT_MIN, INT_MAX));
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  std::string raw = std::string(key) + "=" + std::string(value);
  // A line break inside a value would start a line of its own (a new key or section)
  // when the file is read again; a value is one line.
  std::replace_if(raw.begin(), raw.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  if (const auto index = findKey(section, key)) {
    Line line = makeLine(std::move(raw));
    // The same key (up to case) keeps the index right; anything else rebuilds it.
    if (!line.isKey || lowered(line.key) != lowered(lines_[*index].key)) indexed_ = false;
    lines_[*index] = std::move(line);
    return;
  }
  if (const auto header = findHeader(section)) {
    // After the section's last key, so blank lines between sections stay between them.
    std::size_t at = sectionEnd(*header);
    while (at > *header + 1 && trim(lines_[at - 1].raw).empty()) --at;
    insertLine(at, makeLine(std::move(raw)));
    return;
  }
  // Both lines are appended, so insertLine keeps the index up to date.
  insertLine(lines_.size(), makeLine("[" + std::string(section) + "]"));
  insertLine(lines_.size(), makeLine(std::move(raw)));
}

void IniFile::setInt(std::string_view section, std::string_view key, int value) { set(section, key, std::to_string(value)); }

void IniFile::remove(std::string_view section, std::string_view key) {
  if (const auto index = findKey(section, key)) {
    // Only the indexed line goes; a second copy of the key in that section becomes the one found
    // after the rebuild.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    indexed_ = false;
  }
}

void IniFile::removeSection(std::string_view section) {
  if (const auto header = findHeader(section)) {
    // Only the first section of that name goes, up to the next header; a later section of the same
    // name then becomes the first.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(*header)));
    indexed_ = false;
  }
}

std::vector<std::string> IniFile::sectionNames() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.isHeader) names.push_back(line.section);
  return names;
}

std::vector<std::string> IniFile::keyNames(std::string_view section) const {
  std::vector<std::string> names;
  const auto header = findHeader(section);
  if (!header) return names;
  const std::size_t end = sectionEnd(*header);
  // Only the first section of that name is walked; a key repeated in it is listed each time.
  for (std::size_t i = *header + 1; i < end; ++i)
    if (lines_[i].isKey) names.push_back(lines_[i].key);
  return names;
}

std::string IniFile::text() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].raw;
    // Lines are joined with the kept line end, and the last line gets one only when the read text
    // ended with one.
    if (i + 1 < lines_.size() || endsWithLineEnd_) out += lineEnd_;
  }
  return out;
}

// No lock is taken here; updateIniFile is the path that reads and writes under the file's lock.
bool IniFile::save(const std::filesystem::path& path) const { return writeFileAtomically(path, text()); }

}  // namespace zentivo::settings
