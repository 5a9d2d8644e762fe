#include "register/settings_file.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace tolvarin {
namespace {

constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kTotalsFieldCount = kTotalsBlockSize / kFieldSize;  // 139
// The totals slot of PLU 0 can never be sold; it keeps PLU 99's sales count, for which
// the layout has no slot of its own.
constexpr std::size_t kPlu99SalesIndex = 40;

// The settings fields in file order from offset 0.
template <typename Settings>
auto settingsFields(Settings& s) {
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
  std::vector<decltype(&t.taxTotals[0])> fields(kTotalsFieldCount, nullptr);
  for (std::size_t i = 0; i < t.departments.size(); ++i) {
    fields[1 + i] = &t.departments[i].amount;
    fields[9 + i] = &t.departments[i].count;
  }
  for (std::size_t i = 0; i < t.taxTotals.size(); ++i) fields[17 + i] = &t.taxTotals[i];
  // Void .. Discount in pairs from 21; Cash after the reserved index 37.
  for (std::size_t i = 0; i + 1 < t.kinds.size(); ++i) {
    fields[21 + 2 * i] = &t.kinds[i].amount;
    fields[22 + 2 * i] = &t.kinds[i].count;
  }
  fields[38] = &t.kinds.back().amount;
  fields[39] = &t.kinds.back().count;
  fields[kPlu99SalesIndex] = &t.pluSales[kPluCount];
  for (std::size_t plu = 1; plu < kPluCount; ++plu) fields[40 + plu] = &t.pluSales[plu];
  return fields;
}

void putInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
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

std::optional<std::string> lastErrorMessage() { return couldNotOpenMessage(errno); }

// At most the file's layout; anything after it is not read.
std::optional<std::vector<std::uint8_t>> readLayoutBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(kSettingsFileSize);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> encodeSettingsBlock(const RegisterSettings& settings) {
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

RegisterFileContents decodeRegisterFile(std::span<const std::uint8_t> bytes) {
  RegisterFileContents contents;
  std::size_t offset = 0;
  for (std::int32_t* field : settingsFields(contents.settings)) {
    if (const auto value = getInt32(bytes, offset)) *field = *value;
    offset += kFieldSize;
  }
  const auto fields = totalsFields(contents.totals);
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const auto value = getInt32(bytes, kTotalsOffset + index * kFieldSize);
    if (fields[index] && value) *fields[index] = *value;
  }
  const std::int32_t departmentOneCount = contents.totals.departments[0].count;
  if (departmentOneCount < 0 || departmentOneCount > kMostDepartmentOneCount) contents.totals = TotalsRecord{};
  contents.showShortcuts = bytes.size() > kFlagOffset && bytes[kFlagOffset] != 0;
  return contents;
}

std::string couldNotOpenMessage(int errorNumber) { return "Couldn't open file: " + std::to_string(errorNumber); }

LoadedRegisterFile readRegisterFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  const auto bytes = readLayoutBytes(path);
  if (!bytes) return {RegisterFileContents{}, lastErrorMessage()};
  return {decodeRegisterFile(*bytes), std::nullopt};
}

LoadedRegisterFile loadAtStart(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream created(path, std::ios::binary);
    if (!created) return {RegisterFileContents{}, lastErrorMessage()};
    return {};
  }
  return readRegisterFile(path);
}

std::optional<std::string> saveAtExit(const std::filesystem::path& path, const TotalsRecord& totals,
                                      bool showShortcuts) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size < kSettingsBlockSize) return std::nullopt;
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) return lastErrorMessage();
  const auto totalsBytes = encodeTotalsBlock(totals);
  const char flag = showShortcuts ? 1 : 0;
  file.seekp(static_cast<std::streamoff>(kTotalsOffset));
  file.write(reinterpret_cast<const char*>(totalsBytes.data()), static_cast<std::streamsize>(totalsBytes.size()));
  file.seekp(static_cast<std::streamoff>(kFlagOffset));
  file.write(&flag, 1);
  file.flush();
  if (!file) return lastErrorMessage();
  return std::nullopt;
}

std::optional<std::string> writeSettingsFile(const std::filesystem::path& path, const RegisterSettings& settings,
                                             const TotalsRecord& totals) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return lastErrorMessage();
  auto bytes = encodeSettingsBlock(settings);
  const auto totalsBytes = encodeTotalsBlock(totals);
  bytes.insert(bytes.end(), totalsBytes.begin(), totalsBytes.end());
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.flush();
  if (!file) return lastErrorMessage();
  return std::nullopt;
}

}  // namespace tolvarin
