/*
 * Checks typed passwords: the field text must first read as a whole number from 1000 to 9999, and
 * it must then equal one of two accepted codes.
 */
#include "register/password_gate.h"

#include "register/whole_number_field.h"

namespace tolvarin {
namespace {

PasswordCheck checkAgainst(std::string_view fieldText, std::int32_t password, std::int32_t alternative) {
  const FieldValue typed = readWholeNumberInRange(fieldText, kLowestPassword, kHighestPassword);
  if (!typed.value) return {false, typed.message};
  // ClerkLogon passes the clerk's password twice, so only that one code gets through.
  if (*typed.value != password && *typed.value != alternative) return {false, std::string(kWrongPasswordMessage)};
  return {true, {}};
}

}  // namespace

PasswordGate::PasswordGate(std::int32_t managerPassword, std::int32_t masterCode)
    : managerPassword_(managerPassword), masterCode_(masterCode) {}

PasswordCheck PasswordGate::check(std::string_view fieldText) const {
  return checkAgainst(fieldText, managerPassword_, masterCode_);
}

ClerkLogon::ClerkLogon(const std::array<std::int32_t, kClerkCount>& clerkPasswords)
    : clerkPasswords_(clerkPasswords) {}

void ClerkLogon::selectClerk(int clerk) {
  // Numbers out of range are ignored, which keeps clerk_ within 1..kClerkCount so the index in
  // check stays inside the array.
  if (clerk >= 1 && clerk <= kClerkCount) clerk_ = clerk;
}

PasswordCheck ClerkLogon::check(std::string_view fieldText) const {
  const std::int32_t password = clerkPasswords_[static_cast<std::size_t>(clerk_ - 1)];
  return checkAgainst(fieldText, password, password);
}

}  // namespace tolvarin
