#pragma once
// initialSetting.dat: the register's settings, its totals and the shortcuts flag in one
// fixed binary layout of little-endian signed 32-bit numbers.
//
//   offset 0     3000 bytes  settings (1324 used, the rest reserved and written as zeros)
//   offset 3000   556 bytes  totals, 139 numbers
//   offset 3556     1 byte   show the shortcuts window at start
//
// The settings dialog writes the first 3556 bytes; the exit keeps the settings block of an
// existing file and writes the totals and the flag, so the file then holds all 3557.
// Every write replaces the whole file atomically; a run that reads, changes and writes
// the file holds its lock (register_file_lock.h) throughout.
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

// True when department 1's count in the bytes' totals block is one the reader rejects.
bool totalsBlockDamaged(std::span<const std::uint8_t> bytes);

// Where a file with a damaged totals block is kept: "<file>.damaged".
std::filesystem::path damagedCopyPath(const std::filesystem::path& path);

struct LoadedRegisterFile {
  RegisterFileContents contents;
  std::optional<std::string> error;  // the message to show; the defaults are then used
  // Something the user must be told although the run goes on (damaged totals reset).
  std::optional<std::string> warning;
  bool totalsDamaged = false;
};

// Every reader refuses anything but a regular file (a FIFO would block), and every
// failure says which file and the system's reason (regular_file.h).
//
// At start: a missing file is created empty (with its folder) and the defaults are used.
// A damaged totals block is copied first to damagedCopyPath and the warning says so;
// when that copy cannot be made, error is set and the run must not write the file.
LoadedRegisterFile loadAtStart(const std::filesystem::path& path);

// Reads without creating anything (the settings dialog, `settings show`). A damaged
// totals block only sets totalsDamaged and the warning.
LoadedRegisterFile readRegisterFile(const std::filesystem::path& path);

// Copies the file as it is to damagedCopyPath; the message when that fails.
std::optional<std::string> keepDamagedCopy(const std::filesystem::path& path);

// At exit: the file's settings block stays, the totals and the flag are replaced, all
// through a temporary file renamed over it (3557 bytes). A missing file, or one too short
// to hold the settings block, is not written: when the totals hold anything this
// returns the message that they were not recorded. Otherwise returns the message to
// show when the file cannot be written, the old file then left as it was.
std::optional<std::string> saveAtExit(const std::filesystem::path& path, const TotalsRecord& totals,
                                      bool showShortcuts);

// The settings dialog's OK: settings block and totals, 3556 bytes, replacing the file
// through a temporary file.
std::optional<std::string> writeSettingsFile(const std::filesystem::path& path, const RegisterSettings& settings,
                                             const TotalsRecord& totals);

}  // namespace tolvarin
