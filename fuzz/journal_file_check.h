#pragma once
// The journal reader against hostile bytes in its file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace zentivo::fuzz {

// The bytes as the journal file in `folder` (emptied first): reading refuses them with a
// message or reads every receipt without a failure; recording keeps a file it cannot use
// unchanged as "<file>.damaged" and then records whole receipts.
std::optional<std::string> checkJournalFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& folder);

// A small journal's bytes, a seed for the checks.
std::string sampleJournalBytes(const std::filesystem::path& folder);

}  // namespace zentivo::fuzz
