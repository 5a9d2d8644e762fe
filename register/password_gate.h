#pragma once
// The password dialog in front of the settings dialog, and the clerk logon.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "register/register_settings.h"

namespace tolvarin {

inline constexpr std::string_view kWrongPasswordMessage = "The password is not correct";
inline constexpr std::int32_t kLowestPassword = 1000;
inline constexpr std::int32_t kHighestPassword = 9999;

struct PasswordCheck {
  bool accepted = false;
  std::string message;  // shown when refused; the dialog then stays open
};

// Lets the manager password or the master code through. The field starts empty: filling
// it with the master code would show the code to whoever opens the dialog.
class PasswordGate {
 public:
  PasswordGate(std::int32_t managerPassword, std::int32_t masterCode);

  static std::string initialFieldText() { return {}; }
  PasswordCheck check(std::string_view fieldText) const;

 private:
  std::int32_t managerPassword_;
  std::int32_t masterCode_;
};

// The clerk logon dialog: the radio of clerk 1 starts checked; the typed password must
// be that clerk's.
class ClerkLogon {
 public:
  explicit ClerkLogon(const std::array<std::int32_t, kClerkCount>& clerkPasswords);

  int selectedClerk() const { return clerk_; }
  // 1..4; other numbers keep the selection.
  void selectClerk(int clerk);
  // Accepted: the engine's clerk becomes selectedClerk() (RegisterEngine::logOnClerk).
  PasswordCheck check(std::string_view fieldText) const;

 private:
  std::array<std::int32_t, kClerkCount> clerkPasswords_;
  int clerk_ = 1;
};

}  // namespace tolvarin
