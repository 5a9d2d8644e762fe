#pragma once
// initialSetting.dat: the register's settings, its totals and the shortcuts flag in one
// fixed binary layout of little-endian signed 32-bit numbers.
//
//   offset 0     3000 bytes  settings (1324 used, the rest reserved and written as zeros)
//   offset 3000   556 bytes  totals, 139 numbers
//   offset 3556     1 byte   show the shortcuts window at start
//
// The settings dialog writes the first 3556 bytes (truncating); the exit writes only the
// totals and the flag into an existing file, which then holds all 3557.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "register/register_settings.h"
#include "register/totals_record.h"

namespace tolvarin {

inline constexpr const char* kSettingsFileName = "initialSetting.dat";
inline constexpr std::size_t kSettingsBlockSize = 3000;
inline constexpr std::size_t kTotalsOffset = 3000;
inline constexpr std::size_t kTotalsBlockSize = 556;
inline constexpr std::size_t kFlagOffset = 3556;
inline constexpr std::size_t kSettingsFileSize = 3557;

// Department 1's count outside 0..100000 marks a damaged totals block, which is reset.
inline constexpr std::int32_t kMostDepartmentOneCount = 100000;

struct RegisterFileContents {
  RegisterSettings settings;
  TotalsRecord totals;
  bool showShortcuts = false;

  bool operator==(const RegisterFileContents&) const = default;
};

std::vector<std::uint8_t> encodeSettingsBlock(const RegisterSettings& settings);
std::vector<std::uint8_t> encodeTotalsBlock(const TotalsRecord& totals);

// Reads a whole file's bytes. Fields the bytes do not fully hold keep the settings
// dialog's defaults (settings), zero (totals) or false (flag); a damaged totals block is
// reset to zero.
RegisterFileContents decodeRegisterFile(std::span<const std::uint8_t> bytes);

// "Couldn't open file: <number>", the number being the system's error number.
std::string couldNotOpenMessage(int errorNumber);

struct LoadedRegisterFile {
  RegisterFileContents contents;
  std::optional<std::string> error;  // the message to show; the defaults are then used
};

// At start: a missing file is created empty (with its folder) and the defaults are used.
LoadedRegisterFile loadAtStart(const std::filesystem::path& path);

// Reads without creating anything (the settings dialog, `settings show`).
LoadedRegisterFile readRegisterFile(const std::filesystem::path& path);

// At exit: writes the totals at 3000 and the flag at 3556 into the existing file,
// without truncating. A missing file, or one too short to hold the settings block, is
// left alone: writing past its end would turn the missing settings into zeros.
// Returns the message to show when the file cannot be written.
std::optional<std::string> saveAtExit(const std::filesystem::path& path, const TotalsRecord& totals,
                                      bool showShortcuts);

// The settings dialog's OK: settings block and totals, 3556 bytes, truncating.
std::optional<std::string> writeSettingsFile(const std::filesystem::path& path, const RegisterSettings& settings,
                                             const TotalsRecord& totals);

}  // namespace tolvarin
