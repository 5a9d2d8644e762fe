#include "settings/state_file.h"

#include "settings/atomic_file.h"
#include "settings/byte_codec.h"
#include "settings/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace zentivo::settings {
namespace {

// A real currency list is a few kilobytes; anything past this is not read, so a huge
// or endless file cannot exhaust memory. What lies beyond reads as a cut-off archive.
constexpr std::size_t kMostBytesRead = 16u << 20;

void readArchive(ByteReader& reader, StateFile& state) {
  const auto count = reader.readUint32();
  if (!count) return;
  // The stored count is only an upper bound: the loop ends with the bytes.
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto name = reader.readText();
    if (!name) return;
    const auto rate = reader.readDouble();
    if (!rate) return;
    state.currencies.push_back({std::move(*name), *rate});
  }
  auto defaultName = reader.readText();
  auto defaultRate = reader.readText();
  if (!defaultName || !defaultRate) return;
  state.defaultCurrencyName = std::move(*defaultName);
  state.defaultCurrencyRate = std::move(*defaultRate);
}

// A FIFO or device under the name reads as no file, without waiting on it.
std::string readAtMost(const std::filesystem::path& path, std::size_t limit) {
  FileRead read = readRegularFileStart(path, limit);
  return read.status == FileReadStatus::Read ? std::move(read.bytes) : std::string();
}

std::string couldNotOpen(int errorNumber) { return "Couldn't open file: " + std::to_string(errorNumber); }

}  // namespace

StateFile parseStateFile(std::string_view bytes) {
  StateFile state;
  state.block = StateBlock::fromBytes(bytes);
  if (bytes.size() <= kStateBlockSize) return state;
  ByteReader reader(bytes.substr(kStateBlockSize));
  readArchive(reader, state);
  return state;
}

std::string serializeStateFile(const StateFile& state) {
  std::string out = state.block.bytes();
  appendUint32(out, static_cast<std::uint32_t>(state.currencies.size()));
  for (const Currency& currency : state.currencies) {
    appendText(out, currency.name);
    appendDouble(out, currency.rate);
  }
  appendText(out, state.defaultCurrencyName);
  appendText(out, state.defaultCurrencyRate);
  return out;
}

StateFile loadStateFile(const std::filesystem::path& path) { return parseStateFile(readAtMost(path, kMostBytesRead)); }

std::optional<std::string> saveStateFile(const std::filesystem::path& named, const StateFile& state) {
  // A linked file is replaced where the link points; anything but a regular file is kept.
  int linkError = 0;
  const auto target = linkTarget(named, &linkError);
  if (!target) return couldNotOpen(linkError);
  const std::filesystem::path& path = *target;
  if (const auto problem = notRegularFileProblem(path)) {
    std::error_code ignoredType;
    const int errorNumber = std::filesystem::is_directory(path, ignoredType) ? EISDIR : EINVAL;
    return couldNotOpen(errorNumber) + " (" + *problem + " and was not written)";
  }
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  // Written beside the file and renamed over it, so a failed write never leaves half a file.
  std::filesystem::path temporary = path;
  temporary += ".new";
  errno = 0;
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return couldNotOpen(errno);
  const std::string bytes = serializeStateFile(state);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::filesystem::remove(temporary, ignored);
    return couldNotOpen(written ? errno : writeError);
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, path, renameError);
  if (renameError) {
    std::filesystem::remove(temporary, ignored);
    return couldNotOpen(renameError.value());
  }
  return std::nullopt;
}

}  // namespace zentivo::settings
