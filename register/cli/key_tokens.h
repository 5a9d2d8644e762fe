#pragma once
// The key tokens of `tolvarin keys`: a number (its digit keys), 00, D1..D8, PLU, QTY,
// VOID, REF, DISC, TAXSHIFT, ST, TOTAL, CHARGE, CHECK, RA, PO, C, CLEAR, FEED and
// CLERK:<n>:<password>.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "register/register_key.h"

namespace tolvarin::cli {

// The clerk logon dialog filled in and confirmed.
struct ClerkLogonStep {
  int clerk = 1;
  std::string password;
};

using KeyStep = std::variant<RegisterKey, ClerkLogonStep>;

// The steps of one token, or nothing when the token is not known.
std::optional<std::vector<KeyStep>> parseKeyToken(std::string_view token);

}  // namespace tolvarin::cli
