#pragma once
// What the register is programmed with. The values are kept as the settings file holds
// them (a damaged file may hold any number); the engine reads them defensively.
#include <array>
#include <cstdint>

namespace tolvarin {

inline constexpr int kDepartmentCount = 8;
inline constexpr int kTaxCount = 4;
inline constexpr int kClerkCount = 4;
inline constexpr int kPluCount = 99;            // PLUs 1..99; table entry 0 is unused
inline constexpr std::int32_t kNotProgrammed = -1;  // department status, preset and PLU price

// Operate modes.
inline constexpr std::int32_t kJournalMode = 0;
inline constexpr std::int32_t kReceiptMode = 1;
inline constexpr std::int32_t kReportMode = 2;
inline constexpr std::int32_t kReportAndResetMode = 3;

// Tax systems: USA and Canadian add the tax on top; VAT prices already include it.
inline constexpr std::int32_t kUsaTax = 0;
inline constexpr std::int32_t kCanadianTax = 1;
inline constexpr std::int32_t kVatTax = 2;

struct PluEntry {
  std::int32_t department = 1;   // 1..8
  std::int32_t priceStatus = 0;  // 0 fixed, 1 open
  std::int32_t price = kNotProgrammed;

  bool operator==(const PluEntry&) const = default;
};

// Default-constructed, the values the settings dialog starts from; also the engine's
// values for whatever a missing or short settings file does not hold.
struct RegisterSettings {
  std::int32_t operateMode = kReceiptMode;
  std::int32_t dateMode = 0;        // 0 month-day-year, 1 day-month-year
  std::int32_t zeroPriceRule = 0;   // 0 accept a zero price, 1 refuse it
  std::int32_t discountRate = 0;    // hundredths of a percent
  std::int32_t taxSystem = kCanadianTax;
  std::array<std::int32_t, kTaxCount> taxRates{};  // hundredths of a percent
  std::array<std::int32_t, kDepartmentCount> departmentStatus{kNotProgrammed, kNotProgrammed, kNotProgrammed,
                                                              kNotProgrammed, kNotProgrammed, kNotProgrammed,
                                                              kNotProgrammed, kNotProgrammed};
  std::array<std::int32_t, kDepartmentCount> departmentPreset{kNotProgrammed, kNotProgrammed, kNotProgrammed,
                                                              kNotProgrammed, kNotProgrammed, kNotProgrammed,
                                                              kNotProgrammed, kNotProgrammed};
  std::array<PluEntry, kPluCount + 1> plu{};
  std::int32_t decimals = 2;
  std::array<std::int32_t, kClerkCount> clerkPasswords{};
  std::int32_t managerPassword = 0;

  bool operator==(const RegisterSettings&) const = default;
};

inline bool isReportMode(std::int32_t operateMode) {
  return operateMode == kReportMode || operateMode == kReportAndResetMode;
}

}  // namespace tolvarin
