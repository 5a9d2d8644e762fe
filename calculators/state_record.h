#pragma once
// A calculator's last inputs as a fixed-size byte record for its slot of the
// state block, little-endian throughout: first every amount and rate as an
// IEEE double (8 bytes), then every count and check box as a 32-bit integer,
// every date as three 32-bit integers (year, month, day), and last each
// choice group's selected option as a 32-bit integer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "calculators/calculator.h"

namespace zentivo::calculators {

// The state block gives each dialog 64 bytes.
inline constexpr std::size_t kLastInputsRecordLimit = 64;

std::size_t lastInputsRecordSize(const CalculatorDescription& calculator);

std::vector<std::uint8_t> encodeLastInputs(const CalculatorDescription& calculator, const CalculationInputs& inputs);

// No value when the record has the wrong size or was never written (all
// zero). Choices outside their group fall back to the group's initial option;
// a date that is not a valid one falls back to 2000/01/01.
std::optional<CalculationInputs> decodeLastInputs(const CalculatorDescription& calculator,
                                                  const std::vector<std::uint8_t>& record);

}  // namespace zentivo::calculators
