#pragma once
// initialData.dat: the 5000-byte state block, then an archive holding the currency list
// (a 32-bit count, that many pairs of name text and 64-bit rate) and the default
// currency's name and rate texts.
#include "settings/state_block.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::settings {

struct Currency {
  std::string name;
  double rate = 0.0;
  friend bool operator==(const Currency&, const Currency&) = default;
};

struct StateFile {
  StateBlock block;
  std::vector<Currency> currencies;
  std::string defaultCurrencyName;
  std::string defaultCurrencyRate;  // kept as the text the currency page showed
  friend bool operator==(const StateFile&, const StateFile&) = default;
};

// Never fails: a short block stays zero where nothing was read; an archive that ends
// early or is damaged keeps the pairs read so far and leaves the two texts empty.
StateFile parseStateFile(std::string_view bytes);
std::string serializeStateFile(const StateFile& state);

// A missing or unreadable file gives the empty state, without a message; so does anything
// but a regular file (a FIFO is not waited on).
StateFile loadStateFile(const std::filesystem::path& path);
// Replaces the file as a whole (a linked file where the link points). On failure returns
// "Couldn't open file: <errno>" and leaves the old file as it was; a FIFO, folder or device
// under the name is not written over ("Couldn't open file: <errno> (<path> is not a regular
// file and was not written)").
std::optional<std::string> saveStateFile(const std::filesystem::path& path, const StateFile& state);

}  // namespace zentivo::settings
