#include <freexl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>
#include <thread>

#include "worksheet/biff8_numbers.h"
#include "worksheet/compound_file.h"
#include "worksheet/workbook_content_check.h"
#include "worksheet/workbook_io.h"
#include "worksheet/workbook_size_check.h"

namespace zentivo::worksheet {
namespace {

struct FreexlCloser {
  void operator()(const void* handle) const { freexl_close(handle); }
};
using FreexlHandle = std::unique_ptr<const void, FreexlCloser>;

std::string text_of(const FreeXL_CellValue& value) {
  return value.value.text_value != nullptr ? value.value.text_value : "";
}

// A numeric cell keeps the number the file stores (`exact`), not the reader's date text
// or integer.
CellValue to_cell(const FreeXL_CellValue& value, std::optional<double> exact) {
  switch (value.type) {
    case FREEXL_CELL_INT:
      return exact.value_or(static_cast<double>(value.value.int_value));
    case FREEXL_CELL_DOUBLE:
      return exact.value_or(value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return text_of(value);
    case FREEXL_CELL_DATE:
      return DateCell{text_of(value), DateStyle::date, exact};
    case FREEXL_CELL_TIME:
      return DateCell{text_of(value), DateStyle::time, exact};
    case FREEXL_CELL_DATETIME:
      return DateCell{text_of(value), DateStyle::date_time, exact};
    default:
      return std::string();
  }
}

std::optional<double> number_at(const SheetNumbers* numbers, unsigned int row, unsigned short column) {
  if (numbers == nullptr) return std::nullopt;
  const auto found = numbers->find({row, column});
  if (found == numbers->end()) return std::nullopt;
  return found->second;
}

std::optional<SheetTable> read_active_sheet(const void* handle, const char* name, const SheetNumbers* numbers) {
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return std::nullopt;
  SheetTable sheet{name != nullptr ? name : "", {}};
  sheet.rows.resize(rows);
  for (unsigned int row = 0; row < rows; ++row) {
    sheet.rows[row].reserve(columns);
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue value{};
      if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) return std::nullopt;
      sheet.rows[row].push_back(to_cell(value, number_at(numbers, row, column)));
    }
  }
  return sheet;
}

std::optional<Workbook> read_with_freexl(const std::string& path, const std::vector<SheetNumbers>& numbers = {});

// Longest a trial read may take before the file is refused.
constexpr std::chrono::seconds trial_read_limit{30};

// Crafted records can make freexl read unmapped memory and crash. A child process reads
// the file first; the file is read here only when the child ended normally.
bool survives_trial_read(const std::string& path) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    read_with_freexl(path);
    ::_exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + trial_read_limit;
  int status = 0;
  for (;;) {
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if ((ended < 0 && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<Workbook> read_with_freexl(const std::string& path, const std::vector<SheetNumbers>& numbers) {
  const void* raw_handle = nullptr;
  const int opened = freexl_open(path.c_str(), &raw_handle);
  const FreexlHandle handle(raw_handle);
  if (opened != FREEXL_OK || raw_handle == nullptr) return std::nullopt;

  unsigned int password = 0;
  if (freexl_get_info(raw_handle, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
      password == FREEXL_BIFF_OBFUSCATED) {
    return std::nullopt;  // its cells cannot be read, so it cannot be rewritten either
  }
  unsigned int sheet_count = 0;
  if (freexl_get_info(raw_handle, FREEXL_BIFF_SHEET_COUNT, &sheet_count) != FREEXL_OK) return std::nullopt;

  Workbook workbook;
  for (unsigned int index = 0; index < sheet_count; ++index) {
    const auto sheet_index = static_cast<unsigned short>(index);
    const char* name = nullptr;
    if (freexl_get_worksheet_name(raw_handle, sheet_index, &name) != FREEXL_OK ||
        freexl_select_active_worksheet(raw_handle, sheet_index) != FREEXL_OK) {
      return std::nullopt;
    }
    // The stored numbers are used only when both readers see the same sheets.
    const SheetNumbers* stored = numbers.size() == sheet_count ? &numbers[index] : nullptr;
    auto sheet = read_active_sheet(raw_handle, name, stored);
    if (!sheet) return std::nullopt;
    workbook.sheets.push_back(std::move(*sheet));
  }
  return workbook;
}

}  // namespace

std::optional<Workbook> read_workbook_file(const std::string& path) {
  // freexl gives cell values only; a workbook holding more is not read, so never rewritten.
  const std::optional<CompoundFileContent> content = read_compound_file(path);
  if (!content || !holds_only_cell_values(*content)) return std::nullopt;
  // Inflated dimensions would make the reader set aside cells the file never holds.
  if (!declared_cells_fit(content->workbook_stream)) return std::nullopt;
  if (!survives_trial_read(path)) return std::nullopt;
  return read_with_freexl(path, biff8_sheet_numbers(content->workbook_stream));
}

}  // namespace zentivo::worksheet
