/*
 * Encodes and decodes the register's binary file: a settings block, a totals block of fixed slots,
 * and a one-byte shortcuts flag. settingsFields and totalsFields map struct members to file
 * positions, and both encoding and decoding walk these same lists, so the two stay in step.
 * Reading lays every whole field present over the defaults, and drops the totals when department
 * 1's count falls outside its allowed range. loadAtStart then keeps a copy of the damaged file.
 * saveAtExit rewrites only the totals and flag behind the file's own settings bytes, while
 * writeSettingsFile writes both blocks from the values it is given.
 */
#include "register/settings_file.h"

#include "register/regular_file.h"
#include "settings/atomic_file.h"

#include <cerrno>
#include <fstream>

namespace tolvarin {
namespace {

constexpr std::size_t kFieldSize = 4;
// Index 0 gets no pointer, so it stays reserved.
constexpr std::size_t kTotalsFieldCount = kTotalsBlockSize / kFieldSize;  // 139
// The totals slot of PLU 0 can never be sold; it keeps PLU 99's sales count, for which
// the layout has no slot of its own.
constexpr std::size_t kPlu99SalesIndex = 40;
constexpr std::size_t kDepartmentOneCountIndex = 9;

// The settings fields in file order from offset 0.
template <typename Settings>
auto settingsFields(Settings& s) {
  // One template serves const and non-const settings: the pointer type follows the constness of s.
  // The list holds 331 fields (5, 4 rates, 8 statuses, 8 presets, 3 for each of 100 PLU entries
  // including entry 0, decimals, 4 clerk passwords, manager), which is 1324 bytes.
  std::vector<decltype(&s.operateMode)> fields{&s.operateMode, &s.dateMode, &s.zeroPriceRule, &s.discountRate,
                                               &s.taxSystem};
  for (auto& rate : s.taxRates) fields.push_back(&rate);
  for (auto& status : s.departmentStatus) fields.push_back(&status);
  for (auto& preset : s.departmentPreset) fields.push_back(&preset);
  for (auto& entry : s.plu) {
    fields.push_back(&entry.department);
    fields.push_back(&entry.priceStatus);
    fields.push_back(&entry.price);
  }
  fields.push_back(&s.decimals);
  for (auto& password : s.clerkPasswords) fields.push_back(&password);
  fields.push_back(&s.managerPassword);
  return fields;
}

// The totals fields by index; reserved indexes are null.
template <typename Totals>
auto totalsFields(Totals& t) {
  // Every slot starts null; the nulls mark the reserved slots, which encoding leaves zero and
  // decoding skips.
  std::vector<decltype(&t.taxTotals[0])> fields(kTotalsFieldCount, nullptr);
  for (std::size_t i = 0; i < t.departments.size(); ++i) {
    fields[1 + i] = &t.departments[i].amount;
    fields[9 + i] = &t.departments[i].count;
  }
  for (std::size_t i = 0; i < t.taxTotals.size(); ++i) fields[17 + i] = &t.taxTotals[i];
  // Void .. Discount in pairs from 21; Cash after the reserved index 37.
  for (std::size_t i = 0; i + 1 < t.kinds.size(); ++i) {
    // Department amounts take slots 1..8 and counts 9..16, taxes 17..20; here the first kind,
    // Void, takes 21 and 22.
    fields[21 + 2 * i] = &t.kinds[i].amount;
    fields[22 + 2 * i] = &t.kinds[i].count;
  }
  // The last kind, Cash, goes to 38 and 39, behind the reserved slot 37.
  fields[38] = &t.kinds.back().amount;
  fields[39] = &t.kinds.back().count;
  fields[kPlu99SalesIndex] = &t.pluSales[kPluCount];
  // PLU 1 lands in slot 41 and PLU 98 in slot 138, the last of the 139 slots.
  for (std::size_t plu = 1; plu < kPluCount; ++plu) fields[40 + plu] = &t.pluSales[plu];
  return fields;
}

void putInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
  // Lowest byte first: -1 (kNotProgrammed) is written as four 0xFF bytes.
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < kFieldSize; ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The field at offset, when the bytes hold all four of its bytes.
std::optional<std::int32_t> getInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (offset + kFieldSize > bytes.size()) return std::nullopt;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kFieldSize; ++i) bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// A damaged copy keeps the whole file up to this size.
constexpr std::size_t kMostCopiedBytes = std::size_t{64} << 20;

// Byte-for-byte copy of the text read from disk.
std::vector<std::uint8_t> asBytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::vector<std::uint8_t> encodeSettingsBlock(const RegisterSettings& settings) {
  // Zero-filled, so any room after the 331 fields stays zero.
  std::vector<std::uint8_t> bytes(kSettingsBlockSize, 0);
  std::size_t offset = 0;
  for (const std::int32_t* field : settingsFields(settings)) {
    putInt32(bytes, offset, *field);
    offset += kFieldSize;
  }
  return bytes;
}

std::vector<std::uint8_t> encodeTotalsBlock(const TotalsRecord& totals) {
  std::vector<std::uint8_t> bytes(kTotalsBlockSize, 0);
  const auto fields = totalsFields(totals);
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (fields[index]) putInt32(bytes, index * kFieldSize, *fields[index]);
  }
  return bytes;
}

bool totalsBlockDamaged(std::span<const std::uint8_t> bytes) {
  // Department 1's count within the totals block; a file too short to hold it is not called
  // damaged.
  const auto count = getInt32(bytes, kTotalsOffset + kDepartmentOneCountIndex * kFieldSize);
  return count && (*count < kLeastDepartmentOneCount || *count > kMostDepartmentOneCount);
}

RegisterFileContents decodeRegisterFile(std::span<const std::uint8_t> bytes) {
  RegisterFileContents contents;
  std::size_t offset = 0;
  for (std::int32_t* field : settingsFields(contents.settings)) {
    // A field the file is too short to hold keeps its RegisterSettings default.
    if (const auto value = getInt32(bytes, offset)) *field = *value;
    offset += kFieldSize;
  }
  // A damaged block is skipped whole, so the totals start from zero rather than taking only some
  // slots.
  if (!totalsBlockDamaged(bytes)) {
    const auto fields = totalsFields(contents.totals);
    for (std::size_t index = 0; index < fields.size(); ++index) {
      const auto value = getInt32(bytes, kTotalsOffset + index * kFieldSize);
      if (fields[index] && value) *fields[index] = *value;
    }
  }
  // The flag is read as set only when its byte exists and is non-zero.
  contents.showShortcuts = bytes.size() > kFlagOffset && bytes[kFlagOffset] != 0;
  return contents;
}

std::filesystem::path damagedCopyPath(const std::filesystem::path& path) {
  std::filesystem::path copy = path;
  // Appends to the whole name: "x.bin" becomes "x.bin.damaged".
  copy += ".damaged";
  return copy;
}

LoadedRegisterFile readRegisterFile(const std::filesystem::path& path) {
  std::error_code error;
  // A folder is checked first so it gets its own message instead of a read failure.
  if (std::filesystem::is_directory(path, error)) {
    return {RegisterFileContents{}, path.string() + " is a folder, not a register settings file", {}, false};
  }
  // At most the file's layout; anything after it is not read.
  const RegularFileRead read = readRegularFile(path, kSettingsFileSize);
  // A missing file loads as defaults with no message.
  if (read.missing) return {};
  if (read.error) return {RegisterFileContents{}, read.error, {}, false};
  const std::vector<std::uint8_t> bytes = asBytes(read.bytes);
  // The damage test runs again here so the caller learns the totals were dropped.
  LoadedRegisterFile loaded{decodeRegisterFile(bytes), std::nullopt, std::nullopt, totalsBlockDamaged(bytes)};
  if (loaded.totalsDamaged) {
    loaded.warning = "The totals in " + path.string() + " are damaged; they start again from zero.";
  }
  return loaded;
}

std::optional<std::string> keepDamagedCopy(const std::filesystem::path& path) {
  // Reads far more than the layout, so the copy holds every byte the damaged file had.
  const RegularFileRead read = readRegularFile(path, kMostCopiedBytes);
  if (read.error) return read.error;
  int errorNumber = 0;
  if (!zentivo::settings::writeFileAtomically(damagedCopyPath(path), read.bytes, nullptr, &errorNumber)) {
    return couldNotWriteMessage(damagedCopyPath(path), errorNumber);
  }
  return std::nullopt;
}

LoadedRegisterFile loadAtStart(const std::filesystem::path& path) {
  std::error_code error;
  // A missing file is created empty, together with its folders, and loads as defaults.
  if (!std::filesystem::exists(path, error)) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // Opening a stream creates the file; errno then holds the reason when that fails.
    std::ofstream created(path, std::ios::binary);
    if (!created) return {RegisterFileContents{}, couldNotOpenMessage(path, errno), {}, false};
    return {};
  }
  LoadedRegisterFile loaded = readRegisterFile(path);
  // A copy is only tried when the file could be read at all.
  if (loaded.totalsDamaged && !loaded.error) {
    if (const auto copyError = keepDamagedCopy(path)) {
      loaded.error = "The totals in " + path.string() + " are damaged and no copy could be kept (" + *copyError +
                     "); the file is left as it is.";
      // The error replaces the warning, so only one message reaches the caller.
      loaded.warning.reset();
    } else {
      loaded.warning = "The totals in " + path.string() +
                       " were damaged and start again from zero; the file is kept as " +
                       damagedCopyPath(path).string() + ".";
    }
  }
  return loaded;
}

namespace {

std::optional<std::string> replaceFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  int errorNumber = 0;
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!zentivo::settings::writeFileAtomically(path, view, nullptr, &errorNumber)) {
    return couldNotWriteMessage(path, errorNumber);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> saveAtExit(const std::filesystem::path& path, const TotalsRecord& totals,
                                      bool showShortcuts) {
  std::error_code error;
  // A folder in place of the file is refused before anything is read or written.
  if (std::filesystem::is_directory(path, error)) return path.string() + " is a folder, not a register settings file";
  const RegularFileRead read = readRegularFile(path, kSettingsFileSize);
  if (read.error) return read.error;
  const std::vector<std::uint8_t> existing = asBytes(read.bytes);
  // A missing file also ends up here, with 0 bytes.
  if (existing.size() < kSettingsBlockSize) {
    // With all-zero totals there is nothing to record, so no message is given.
    if (totals == TotalsRecord{}) return std::nullopt;
    return "The sales were not recorded: " + path.string() + " holds no register settings yet (" +
           std::to_string(existing.size()) + " bytes); save the settings first.";
  }
  // The settings bytes on disk are kept as they are; the totals and anything after them are
  // replaced.
  std::vector<std::uint8_t> bytes(existing.begin(), existing.begin() + kSettingsBlockSize);
  const auto totalsBytes = encodeTotalsBlock(totals);
  bytes.insert(bytes.end(), totalsBytes.begin(), totalsBytes.end());
  // The flag byte comes straight after the totals block.
  bytes.push_back(showShortcuts ? 1 : 0);
  return replaceFile(path, bytes);
}

std::optional<std::string> writeSettingsFile(const std::filesystem::path& path, const RegisterSettings& settings,
                                             const TotalsRecord& totals) {
  // Unlike saveAtExit, this writes no flag byte.
  auto bytes = encodeSettingsBlock(settings);
  const auto totalsBytes = encodeTotalsBlock(totals);
  bytes.insert(bytes.end(), totalsBytes.begin(), totalsBytes.end());
  return replaceFile(path, bytes);
}

}  // namespace tolvarin
