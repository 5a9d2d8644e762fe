#pragma once
// The keys of the register pad that the engine handles. Clerk, settings, help and
// print open dialogs and windows and are handled by the key pad itself.
#include <optional>

namespace tolvarin {

enum class RegisterKey {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  DoubleZero,
  Department1, Department2, Department3, Department4,
  Department5, Department6, Department7, Department8,
  Plu,
  Quantity,
  Void,
  Refund,        // "ref/-": refund, or a reduction after a keyed amount
  Discount,      // "-%"
  TaxShift,
  Subtotal,      // "ST #INS": subtotal, or an identification number after a keyed amount
  Cash,          // "Total"
  Charge,
  Check,
  ReceivedOnAccount,
  PaidOut,
  ClearEntry,    // "C"
  Clear,         // "Clear": abandons the sale and empties the tape
  Feed,
};

inline constexpr int kRegisterKeyCount = static_cast<int>(RegisterKey::Feed) + 1;

inline RegisterKey digitKey(int digit) { return static_cast<RegisterKey>(static_cast<int>(RegisterKey::Digit0) + digit); }
inline RegisterKey departmentKey(int department) {
  return static_cast<RegisterKey>(static_cast<int>(RegisterKey::Department1) + department - 1);
}

// 0..9 for a digit key.
inline std::optional<int> digitOf(RegisterKey key) {
  const int offset = static_cast<int>(key) - static_cast<int>(RegisterKey::Digit0);
  return offset >= 0 && offset <= 9 ? std::optional<int>(offset) : std::nullopt;
}

// 1..8 for a department key.
inline std::optional<int> departmentOf(RegisterKey key) {
  const int offset = static_cast<int>(key) - static_cast<int>(RegisterKey::Department1);
  return offset >= 0 && offset < 8 ? std::optional<int>(offset + 1) : std::nullopt;
}

}  // namespace tolvarin
