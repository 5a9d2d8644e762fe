// The list-file check: a list field's file, read back and parsed.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calculators/list_file.h"
#include "calculators/text_number.h"
#include "fuzz/fuzz_checks.h"

namespace zentivo::fuzz {
namespace {

std::filesystem::path scratchListFile() {
  // The process id in the name keeps concurrent fuzzing processes off each other's scratch file.
  return std::filesystem::temp_directory_path() / ("zentivo-list-fuzz-" + std::to_string(::getpid()) + ".txt");
}

// Vectors of different length never compare equal.
bool sameValues(const std::vector<double>& left, const std::vector<double>& right) {
  // Bit for bit, so a NaN read from "nan" compares equal to itself.
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](double a, double b) { return a == b || (a != a && b != b); });
}

}  // namespace

std::optional<std::string> checkListFile(std::string_view bytes) {
  const auto path = scratchListFile();
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) return std::nullopt;  // no room to test in
  }
  const auto fromFile = calculators::readListFile(path);
  // The scratch file is removed before any check can return, so no outcome leaves it behind.
  std::filesystem::remove(path);
  std::istringstream stream{std::string(bytes)};
  const auto fromStream = calculators::readListStream(stream);

  // Both readers must accept exactly the inputs of at most kMaxListFileBytes bytes and refuse the
  // rest.
  const bool fits = bytes.size() <= calculators::kMaxListFileBytes;
  if (fromFile.read() != fits) return "a file of " + std::to_string(bytes.size()) + " bytes read: " + fromFile.problem;
  if (fromStream.read() != fits) return "standard input of " + std::to_string(bytes.size()) + " bytes read wrongly";
  // Past the cap there is nothing to parse or compare.
  if (!fits) return std::nullopt;
  if (fromFile.text != bytes) return "the file was not read exactly";
  if (fromStream.text != bytes) return "standard input was not read exactly";

  const auto values = calculators::readList(fromFile.text);
  // Each comma, CR or LF may split an entry, so n separators allow at most n + 1 values;
  // "1,2\r\n3" has 3 separators and may give up to 4.
  const auto separators =
      static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == ',' || c == '\n' || c == '\r'; }));
  if (values.size() > separators + 1) return "more values than entries";
  // Commas and either line end separate the same entries.
  std::string lines(bytes);
  std::replace(lines.begin(), lines.end(), ',', '\n');
  // A CRLF becomes two line feeds, so the empty entry between them must change nothing in the
  // values.
  std::replace(lines.begin(), lines.end(), '\r', '\n');
  if (!sameValues(calculators::readList(lines), values)) return "line ends and commas give different values";
  return std::nullopt;
}

}  // namespace zentivo::fuzz
