#pragma once
// Register money: a signed 32-bit whole number of the smallest unit of the decimal
// setting. Intermediate results are worked out in 64 bits and must fit back into a
// register; one that does not is refused instead of wrapping.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvarin {

using Money = std::int32_t;

// Thrown by checkedMoney and caught by the engine, which then refuses the key with the
// error signal and rolls the key's work back. It never leaves the engine.
struct AmountOverflow {};

// The value as a register amount; throws AmountOverflow when it does not fit.
Money checkedMoney(std::int64_t value);

// The value as a register amount when a double result (a tax) fits; throws otherwise,
// also for infinities and NaN (a VAT rate of -100 % divides by zero).
Money checkedMoney(double value);

// Nearest whole number, halves away from zero.
double roundHalfAwayFromZero(double value);

// "%d", "%.1f", "%.2f" or "%.3f" of the amount scaled by the decimals setting; a
// decimals value outside 0..3 counts as 2. Worked out in whole numbers so that the
// text is exact for every amount.
std::string formatAmount(std::int64_t amount, int decimals);

// The amount a formatAmount text stands for, in the smallest unit ("-1.05" is -105);
// nothing for any other text.
std::optional<std::int64_t> amountValue(std::string_view text);

// Report counts: at least three digits, "-00" / "-0" before small negative counts.
std::string formatCount(std::int64_t count);

// Two-digit receipt and PLU numbers: "01".."99", wider numbers as they are.
std::string formatTwoDigits(int number);

}  // namespace tolvarin
