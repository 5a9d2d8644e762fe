#pragma once
// The sales data of an X or Z report as a CSV file for the accounts: a header of machine,
// mode, Z counter, date and time, then one row per figure of the printed report (record
// number, descriptor, quantity, amount), amounts in the register's decimals.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "register/finished_receipt.h"

namespace tolvarin {

inline constexpr const char* kSalesMachineName = "VemoPOS";

// The CSV text of a finished X or Z report (its reportTotals); zCounter is the Z report's
// own number, or for an X report the number of Z reports before it.
std::string salesReportCsv(const FinishedReceipt& report, std::int64_t zCounter);

// "Z0003_20261212_090507.csv": mode, Z counter, date and time of the report.
std::string salesReportFileName(const FinishedReceipt& report, std::int64_t zCounter);

// Writes the report into the folder (replacing a file of that name atomically); the
// message to show when it cannot.
std::optional<std::string> writeSalesReport(const std::filesystem::path& folder, const FinishedReceipt& report,
                                            std::int64_t zCounter);

}  // namespace tolvarin
