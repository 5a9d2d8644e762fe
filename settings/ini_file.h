#pragma once
// A Windows-style INI file ("[Section]" headers, "key=value" lines) that keeps the
// text of the file: comments, order, unknown keys and line ends survive a rewrite.
// Lookups ignore the case of section and key names, as the private-profile API does.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zentivo::settings {

// Settings files are a few kilobytes; a larger one is not read, so a huge file cannot
// exhaust memory or time.
inline constexpr std::uintmax_t kMostIniFileBytes = 1u << 20;

// "<file> is larger than 1 MiB and is not read; its defaults are used."
std::string iniFileTooLargeMessage(const std::filesystem::path& path);

// The message for a file that exists but is over kMostIniFileBytes; nothing otherwise.
std::optional<std::string> iniFileSizeProblem(const std::filesystem::path& path);

class IniFile;

// An ini file as read from disk: the file, or (for a file that exists but was not read: not
// a regular file, larger than kMostIniFileBytes, a read error) the reason, one line such as
// "<file> is larger than 1 MiB and was not read". A missing file is read as empty.
struct IniFileRead;
IniFileRead readIniFile(const std::filesystem::path& path);

// Lookups go through an index built once, so reading n values costs linear time.
class IniFile {
 public:
  IniFile() = default;

  // Reads the file; a missing or unreadable file gives an empty one. For a file that exists
  // and is not read *problem (when given) gets the message to show: iniFileTooLargeMessage
  // for one over kMostIniFileBytes, the reason and "; its defaults are used." otherwise.
  static IniFile load(const std::filesystem::path& path, std::string* problem = nullptr);
  static IniFile parse(std::string_view text);

  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  std::string getString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  // The leading decimal integer of the value (optional sign); a value with no digits
  // gives 0, a missing key the fallback. Values beyond int clamp to its range.
  int getInt(std::string_view section, std::string_view key, int fallback) const;

  // Sets or adds the key; the section is appended when missing.
  void set(std::string_view section, std::string_view key, std::string_view value);
  void setInt(std::string_view section, std::string_view key, int value);
  void remove(std::string_view section, std::string_view key);
  void removeSection(std::string_view section);

  std::vector<std::string> sectionNames() const;
  std::vector<std::string> keyNames(std::string_view section) const;

  std::string text() const;
  // Replaces the whole file atomically (creating its folder); false when it cannot be
  // written, the old file then left as it was.
  bool save(const std::filesystem::path& path) const;

 private:
  struct Line {
    std::string raw;      // the line as read, without its line end
    std::string section;  // for headers: the section name
    std::string key;      // for key lines: the key, trimmed
    bool isHeader = false;
    bool isKey = false;
  };
  static Line makeLine(std::string raw);
  std::optional<std::size_t> findKey(std::string_view section, std::string_view key) const;
  std::optional<std::size_t> findHeader(std::string_view section) const;
  std::size_t sectionEnd(std::size_t header) const;
  void insertLine(std::size_t at, Line line);
  void buildIndex() const;
  static std::string lowered(std::string_view text);
  static std::string keyIndexName(std::string_view section, std::string_view key);

  std::vector<Line> lines_;
  // By lowered name: the first header of each section, and each key of that first
  // section (first occurrence). Built on the first lookup, dropped when lines move.
  mutable std::unordered_map<std::string, std::size_t> headers_;
  mutable std::unordered_map<std::string, std::size_t> keys_;
  mutable bool indexed_ = false;
  std::string lineEnd_ = "\r\n";
  bool endsWithLineEnd_ = true;
};

struct IniFileRead {
  IniFile ini;
  std::optional<std::string> unread;
  bool tooLarge = false;
};

}  // namespace zentivo::settings
