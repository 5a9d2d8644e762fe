/*
 * Packs a calculator's last inputs into the byte layout described in the header and reads them
 * back. lastInputsRecordSize derives the length from the field kinds and the number of choice
 * groups. encode writes doubles, then integers, then choices, each in field order, and decode must
 * read them in that same order with the same sizes. Reader takes little-endian bytes from a
 * running offset and relies on decode's size check having passed first.
 */
#include "calculators/state_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace zentivo::calculators {
namespace {

constexpr std::size_t kDoubleBytes = 8;
constexpr std::size_t kIntegerBytes = 4;

bool isDouble(FieldKind kind) { return kind == FieldKind::Amount || kind == FieldKind::Rate; }

// A list is kept only while its dialog is open: no bytes in the record.
std::size_t integerCount(FieldKind kind) {
  // Dates take three integers (year, month, day); counts and check boxes take one.
  if (kind == FieldKind::List) return 0;
  return kind == FieldKind::Date ? 3 : 1;
}

void putBytes(std::vector<std::uint8_t>& out, std::uint64_t bits, std::size_t count) {
  // Least significant byte first; a count of 4 writes only the low 32 bits.
  for (std::size_t b = 0; b < count; ++b) out.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
}

void putInteger(std::vector<std::uint8_t>& out, double value) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // NaN becomes 0, other values are clamped to the int32 range and then truncated toward zero: 3e9
  // gives 2147483647 and -2.7 gives -2.
  const double clamped = std::isnan(value) ? 0.0 : std::clamp(value, kLow, kHigh);
  putBytes(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(clamped)), kIntegerBytes);
}

class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint64_t take(std::size_t count) {
    std::uint64_t bits = 0;
    for (std::size_t b = 0; b < count; ++b) bits |= static_cast<std::uint64_t>(bytes_[offset_ + b]) << (8 * b);
    offset_ += count;
    return bits;
  }
  double takeDouble() { return std::bit_cast<double>(take(kDoubleBytes)); }
  // The int32 cast restores the sign, so the bytes FF FF FF FF read back as -1.
  int takeInteger() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(take(kIntegerBytes))); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t offset_ = 0;
};

}  // namespace

std::size_t lastInputsRecordSize(const CalculatorDescription& calculator) {
  // Two amounts, one date, one count and one group give 2×8 + 3×4 + 4 + 4 = 36 bytes.
  std::size_t size = calculator.choiceGroups.size() * kIntegerBytes;
  for (const auto& field : calculator.fields) {
    size += isDouble(field.kind) ? kDoubleBytes : integerCount(field.kind) * kIntegerBytes;
  }
  return size;
}

std::vector<std::uint8_t> encodeLastInputs(const CalculatorDescription& calculator, const CalculationInputs& inputs) {
  // Missing values are written as 0.0, so the record always has its full size.
  const auto valueOf = [&](std::size_t f) { return f < inputs.values.size() ? inputs.values[f] : 0.0; };
  std::vector<std::uint8_t> record;
  record.reserve(lastInputsRecordSize(calculator));
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    if (isDouble(calculator.fields[f].kind)) putBytes(record, std::bit_cast<std::uint64_t>(valueOf(f)), kDoubleBytes);
  }
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    const FieldKind kind = calculator.fields[f].kind;
    if (kind == FieldKind::Date) {
      // A date is held in values as a day number and stored as its calendar parts.
      const CalendarDate date = dateFromDayNumber(static_cast<long long>(valueOf(f)));
      putInteger(record, date.year);
      putInteger(record, date.month);
      putInteger(record, date.day);
    } else if (!isDouble(kind) && kind != FieldKind::List) {
      putInteger(record, valueOf(f));
    }
  }
  for (std::size_t g = 0; g < calculator.choiceGroups.size(); ++g) {
    // A missing choice is written as the group's initial option.
    putInteger(record, g < inputs.choices.size() ? inputs.choices[g] : calculator.choiceGroups[g].initialIndex);
  }
  return record;
}

std::optional<CalculationInputs> decodeLastInputs(const CalculatorDescription& calculator,
                                                  const std::vector<std::uint8_t>& record) {
  if (record.size() != lastInputsRecordSize(calculator)) return std::nullopt;
  // A record of all zeros counts as never written, so a real input set whose bytes are all zero
  // also comes back as no value.
  if (std::all_of(record.begin(), record.end(), [](std::uint8_t b) { return b == 0; })) return std::nullopt;
  CalculationInputs inputs;
  inputs.values.resize(calculator.fields.size(), 0.0);
  // Lists are not stored, so they come back empty, one per field.
  inputs.lists.resize(calculator.fields.size());
  Reader reader(record);
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    if (isDouble(calculator.fields[f].kind)) inputs.values[f] = reader.takeDouble();
  }
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    const FieldKind kind = calculator.fields[f].kind;
    if (kind == FieldKind::Date) {
      CalendarDate date;
      date.year = reader.takeInteger();
      date.month = reader.takeInteger();
      date.day = reader.takeInteger();
      // A date read back invalid is replaced by a default-constructed CalendarDate.
      if (!isValidDate(date)) date = CalendarDate{};
      inputs.values[f] = static_cast<double>(dayNumber(date));
    } else if (!isDouble(kind) && kind != FieldKind::List) {
      inputs.values[f] = reader.takeInteger();
    }
  }
  for (const auto& group : calculator.choiceGroups) {
    const int choice = reader.takeInteger();
    // The range check also catches negative values.
    const bool known = choice >= 0 && static_cast<std::size_t>(choice) < group.options.size();
    inputs.choices.push_back(known ? choice : group.initialIndex);
  }
  return inputs;
}

}  // namespace zentivo::calculators
