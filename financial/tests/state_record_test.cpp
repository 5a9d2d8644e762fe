/*
 * Checks the record that stores a calculator's last inputs. Every catalogue entry with a slot must
 * encode to its stated size within kLastInputsRecordLimit and decode to the same values and
 * choices. Further tests pin the byte layout for loan-payment and show how all-zero, all-0xFF and
 * short records are handled. They also show that list fields take no bytes.
 */
#include "calculators/state_record.h"

#include <gtest/gtest.h>

#include "catalogue/calculator_catalogue.h"

namespace zentivo::financial {
namespace {

// Gives every field a value that differs by index, so swapped fields show. Amount and Rate get
// 1000.25 + f, Date gets the day number of 2026/01/31, and list fields get 0. Other kinds get the
// whole number 12 + f. Each choice takes its group's last option.
calculators::CalculationInputs sampleInputs(const calculators::CalculatorDescription& calculator) {
  calculators::CalculationInputs inputs;
  for (std::size_t f = 0; f < calculator.fields.size(); ++f) {
    // Amount and Rate may be fractional; every other kind is stored as a whole number.
    const bool whole = calculator.fields[f].kind != calculators::FieldKind::Amount && calculator.fields[f].kind != calculators::FieldKind::Rate;
    const double date = static_cast<double>(calculators::dayNumber(calculators::CalendarDate{2026, 1, 31}));
    // A list lives only while its dialog is open: its count reads back as 0.
    if (calculator.fields[f].kind == calculators::FieldKind::List) {
      inputs.values.push_back(0.0);
      continue;
    }
    inputs.values.push_back(calculator.fields[f].kind == calculators::FieldKind::Date ? date
                            : whole                                      ? 12.0 + static_cast<double>(f)
                                                                         : 1000.25 + static_cast<double>(f));
  }
  for (const auto& group : calculator.choiceGroups) inputs.choices.push_back(static_cast<int>(group.options.size()) - 1);
  return inputs;
}

TEST(StateRecordTest, EveryCalculatorRoundTripsItsLastInputsWithinItsSlot) {
  for (const auto& entry : catalogue::entries()) {
    // Entries without a slot have no stored record.
    if (!entry.slot) continue;
    const auto calculator = entry.describe();
    const calculators::CalculationInputs inputs = sampleInputs(calculator);
    const auto record = encodeLastInputs(calculator, inputs);
    EXPECT_EQ(record.size(), calculators::lastInputsRecordSize(calculator)) << calculator.id;
    EXPECT_LE(record.size(), calculators::kLastInputsRecordLimit) << calculator.id;
    const auto decoded = calculators::decodeLastInputs(calculator, record);
    ASSERT_TRUE(decoded) << calculator.id;
    EXPECT_EQ(decoded->values, inputs.values) << calculator.id;
    EXPECT_EQ(decoded->choices, inputs.choices) << calculator.id;
  }
}

TEST(StateRecordTest, LayoutPutsDoublesFirstThenIntegersThenChoices) {
  const auto calculator = *catalogue::findCalculator("loan-payment");
  const auto record = encodeLastInputs(calculator, sampleInputs(calculator));
  // amount, rate; length, year, month, day; frequency, unit.
  ASSERT_EQ(record.size(), 2u * 8u + 4u * 4u + 2u * 4u);
  // length is field 2, so 12 + 2 = 14, stored at byte 16 right after the two doubles.
  EXPECT_EQ(record[16], 14);                    // length
  // 2026 is split little-endian over bytes 20 and 21.
  EXPECT_EQ(record[20] | (record[21] << 8), 2026);  // year
  EXPECT_EQ(record[24], 1);                     // month
  EXPECT_EQ(record[28], 31);                    // day
  // The frequency group's last option index.
  EXPECT_EQ(record[32], 4);                     // "Each Period"
}

TEST(StateRecordTest, UnwrittenDamagedOrWrongSizedRecordsAreNotTakenAsTheyAre) {
  const auto calculator = *catalogue::findCalculator("loan-payment");
  std::vector<std::uint8_t> record(calculators::lastInputsRecordSize(calculator), 0);
  // An all-zero record counts as never written and is refused.
  EXPECT_FALSE(calculators::decodeLastInputs(calculator, record));
  std::fill(record.begin(), record.end(), 0xFF);
  // All 0xFF is accepted, but out-of-range parts are replaced: the first choice falls back to its
  // initial index and the date (field 3) to an empty CalendarDate.
  const auto decoded = calculators::decodeLastInputs(calculator, record);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->choices[0], calculator.choiceGroups[0].initialIndex);
  EXPECT_EQ(calculators::dateFromDayNumber(static_cast<long long>(decoded->values[3])), calculators::CalendarDate{});
  record.pop_back();
  // A record one byte short of the expected size is refused.
  EXPECT_FALSE(calculators::decodeLastInputs(calculator, record));
}

TEST(StateRecordTest, ListFieldsTakeNoBytes) {
  calculators::CalculatorDescription calculator;
  calculator.fields = {{"rate", "Rate:", calculators::FieldKind::Rate, "%.4f", ""},
                       {"flows", "Cash flows:", calculators::FieldKind::List, "%.2f", ""},
                       {"years", "Years:", calculators::FieldKind::Count, "%d", ""}};
  // 8 bytes for the rate, 4 for the count, none for the list.
  EXPECT_EQ(calculators::lastInputsRecordSize(calculator), 8u + 4u);
  calculators::CalculationInputs inputs;
  inputs.values = {5.0, 3.0, 7.0};
  inputs.lists = {{}, {1.0, 2.0, 3.0}, {}};
  const auto decoded = calculators::decodeLastInputs(calculator, encodeLastInputs(calculator, inputs));
  ASSERT_TRUE(decoded);
  // The list's value reads back as 0, not the 3.0 stored in values, and its items are not kept.
  EXPECT_EQ(decoded->values, (std::vector<double>{5.0, 0.0, 7.0}));
  EXPECT_TRUE(decoded->listAt(1).empty());
}

}  // namespace
}  // namespace zentivo::financial
