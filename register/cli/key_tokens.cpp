/*
 * Turns one `tolvarin keys` token into register steps: a fixed name maps to one key,
 * "CLERK:n:password" to a logon step, and a digit string to one digit key per digit. Names are
 * tried before digits, so "00" becomes the DoubleZero key, not two 0 keys.
 */
#include "register/cli/key_tokens.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tolvarin::cli {
namespace {

struct NamedKey {
  std::string_view token;
  RegisterKey key;
};

// Matching is exact and case-sensitive; "C" is ClearEntry while "CLEAR" is Clear, and "TOTAL" maps
// to Cash.
constexpr std::array<NamedKey, 24> kNamedKeys{{
    {"00", RegisterKey::DoubleZero},
    {"D1", RegisterKey::Department1},
    {"D2", RegisterKey::Department2},
    {"D3", RegisterKey::Department3},
    {"D4", RegisterKey::Department4},
    {"D5", RegisterKey::Department5},
    {"D6", RegisterKey::Department6},
    {"D7", RegisterKey::Department7},
    {"D8", RegisterKey::Department8},
    {"PLU", RegisterKey::Plu},
    {"QTY", RegisterKey::Quantity},
    {"VOID", RegisterKey::Void},
    {"REF", RegisterKey::Refund},
    {"DISC", RegisterKey::Discount},
    {"TAXSHIFT", RegisterKey::TaxShift},
    {"ST", RegisterKey::Subtotal},
    {"TOTAL", RegisterKey::Cash},
    {"CHARGE", RegisterKey::Charge},
    {"CHECK", RegisterKey::Check},
    {"RA", RegisterKey::ReceivedOnAccount},
    {"PO", RegisterKey::PaidOut},
    {"C", RegisterKey::ClearEntry},
    {"CLEAR", RegisterKey::Clear},
    {"FEED", RegisterKey::Feed},
}};

constexpr std::string_view kClerkPrefix = "CLERK:";

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::vector<KeyStep>> parseClerk(std::string_view rest) {
  const auto colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view clerk = rest.substr(0, colon);
  const std::string_view password = rest.substr(colon + 1);
  // The clerk is one digit 1..4 and the password one or more digits; "CLERK:2:0042" gives clerk 2
  // with password "0042", its leading zeros kept as text.
  if (clerk.size() != 1 || clerk[0] < '1' || clerk[0] > '4' || !allDigits(password)) return std::nullopt;
  return std::vector<KeyStep>{ClerkLogonStep{clerk[0] - '0', std::string(password)}};
}

}  // namespace

std::optional<std::vector<KeyStep>> parseKeyToken(std::string_view token) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.token == token) return std::vector<KeyStep>{named.key};
  }
  if (token.starts_with(kClerkPrefix)) return parseClerk(token.substr(kClerkPrefix.size()));
  // The empty token fails here, because allDigits refuses empty text.
  if (!allDigits(token)) return std::nullopt;
  std::vector<KeyStep> steps;
  for (char digit : token) steps.emplace_back(digitKey(digit - '0'));
  return steps;
}

}  // namespace tolvarin::cli
