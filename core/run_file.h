#pragma once
// The keys of a tape's run, kept beside a saved tape file ("<tape>.keys") so an opened
// tape can be corrected again. A text file of "name=value" lines, then one line per key.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace zentivo::core {

inline constexpr std::string_view kRunFileSuffix = ".keys";

// The key file that belongs to a tape file.
std::filesystem::path runFilePath(const std::filesystem::path& tapePath);

std::string runFileText(const SavedRun& run);
// None for a text that is no run file of this version, or is damaged.
std::optional<SavedRun> readRunFile(std::string_view text);

// Writes the run's key file beside the tape file, or removes one left from an earlier
// save when there is no run. The error, or none.
std::optional<std::string> saveRunFile(const std::filesystem::path& tapePath, const std::optional<SavedRun>& run);

// The run kept beside a tape file, replayed into `engine`, when its tape is the end of
// `tapeText` (a tape file changed by hand since is text only); else none.
std::optional<SavedRun> openRunFile(const std::filesystem::path& tapePath, std::string_view tapeText,
                                    CalculatorEngine& engine);

}  // namespace zentivo::core
