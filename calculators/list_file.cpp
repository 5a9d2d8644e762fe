/*
 * Reads a list field's values under a size cap and turns each failure into a problem text for the
 * user; readListFile maps the statuses of settings::readRegularFile, while readListStream enforces
 * the cap itself.
 */
#include "calculators/list_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <istream>

#include "settings/regular_file.h"

namespace zentivo::calculators {
namespace {

ListFileRead problem(std::string text) { return {"", std::move(text)}; }

ListFileRead tooLarge() { return problem("it is larger than 1 MiB (" + std::to_string(kMaxListFileBytes) + " bytes)"); }

// Stats the path again only to name the kind of entry; if stat fails, the generic text stays.
std::string notRegular(const std::filesystem::path& path) {
  struct stat status {};
  const bool known = ::stat(path.c_str(), &status) == 0;
  if (known && S_ISDIR(status.st_mode)) return "it is a folder";
  if (known && S_ISFIFO(status.st_mode)) return "it is a pipe, not a regular file";
  return "it is not a regular file";
}

}  // namespace

ListFileRead readListFile(const std::filesystem::path& path) {
  using settings::FileReadStatus;
  auto file = settings::readRegularFile(path, kMaxListFileBytes);
  switch (file.status) {
    case FileReadStatus::Read: return {std::move(file.bytes), ""};
    case FileReadStatus::Missing: return problem(std::strerror(ENOENT));
    case FileReadStatus::NotRegular: return problem(notRegular(path));
    case FileReadStatus::TooLarge: return tooLarge();
    case FileReadStatus::Failed: break;
  }
  return problem(std::strerror(file.errorNumber));
}

ListFileRead readListStream(std::istream& in) {
  // One byte over the cap: exactly 1048576 bytes fill 1048576 and pass, while a longer source
  // fills the whole buffer and is refused without reading beyond it.
  std::string text(kMaxListFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const auto filled = static_cast<std::size_t>(in.gcount());
  // A short input only sets eof and fail, so bad() alone marks a read error.
  if (in.bad()) return problem("it cannot be read");
  if (filled > kMaxListFileBytes) return tooLarge();
  text.resize(filled);
  return {std::move(text), ""};
}

}  // namespace zentivo::calculators
