#include "worksheet/biff8_numbers.h"

#include <bit>
#include <cstring>

#include "worksheet/biff8_bytes.h"

namespace zentivo::worksheet {
namespace {

using namespace biff8;

constexpr std::uint8_t sheet_kind_worksheet = 0;

// An RK value: 30 bits of an integer or of a double's high bits, maybe divided by 100.
double rk_value(std::uint32_t rk) {
  double value = 0;
  if ((rk & 2U) != 0) {
    value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    value = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCU) << 32);
  }
  return (rk & 1U) != 0 ? value / 100 : value;
}

struct Record {
  std::uint16_t type;
  std::string_view data;
};

// The record at position, or nothing past the end of the stream.
bool record_at(std::string_view stream, std::size_t position, Record& record) {
  if (position + 4 > stream.size()) return false;
  const std::uint16_t length = u16_at(stream, position + 2);
  if (position + 4 + length > stream.size()) return false;
  record = {u16_at(stream, position), stream.substr(position + 4, length)};
  return true;
}

SheetNumbers numbers_of_substream(std::string_view stream, std::size_t position) {
  SheetNumbers numbers;
  Record record{};
  if (!record_at(stream, position, record) || record.type != record_bof) return numbers;
  position += 4 + record.data.size();
  while (record_at(stream, position, record) && record.type != record_eof && record.type != record_bof) {
    const std::string_view data = record.data;
    if (record.type == record_number && data.size() >= 14) {
      numbers[{u16_at(data, 0), u16_at(data, 2)}] = f64_at(data, 6);
    } else if (record.type == record_rk && data.size() >= 10) {
      numbers[{u16_at(data, 0), u16_at(data, 2)}] = rk_value(u32_at(data, 6));
    } else if (record.type == record_mulrk && data.size() >= 6) {
      // Row, first column, then six bytes (format, RK) per cell, then the last column.
      const std::uint16_t row = u16_at(data, 0);
      const std::uint32_t first_column = u16_at(data, 2);
      const std::size_t cells = (data.size() - 6) / 6;
      for (std::size_t cell = 0; cell < cells; ++cell) {
        numbers[{row, first_column + static_cast<std::uint32_t>(cell)}] = rk_value(u32_at(data, 4 + cell * 6 + 2));
      }
    }
    position += 4 + data.size();
  }
  return numbers;
}

}  // namespace

std::vector<SheetNumbers> biff8_sheet_numbers(std::string_view stream) {
  std::vector<SheetNumbers> sheets;
  std::size_t position = 0;
  Record record{};
  // The globals substream lists each sheet with the stream position of its BOF.
  while (record_at(stream, position, record) && record.type != record_eof) {
    if (record.type == record_boundsheet && record.data.size() >= 6 &&
        static_cast<std::uint8_t>(record.data[5]) == sheet_kind_worksheet) {
      sheets.push_back(numbers_of_substream(stream, u32_at(record.data, 0)));
    }
    position += 4 + record.data.size();
  }
  return sheets;
}

}  // namespace zentivo::worksheet
