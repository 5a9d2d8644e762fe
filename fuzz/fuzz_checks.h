#pragma once
// What every input must keep, however hostile: the libFuzzer harnesses and the seeded
// tests run the same checks. Each returns the broken property, or nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentivo::fuzz {

// initialSetting.dat: the first 3557 bytes are the file, any further byte is a key
// pressed on a register loaded from it. Reading never keeps damaged totals, the contents
// survive a write and a read, and no key takes the totals where the reader rejects them.
std::optional<std::string> checkRegisterFile(std::span<const std::uint8_t> data);

// CalculatorSetting.ini / profile.ini / tolvarin.ini text: every reader takes it, every
// listed key is found, a rewrite reads back the same and a set value is read back.
std::optional<std::string> checkIniText(std::string_view text);

// A list field's file: read exactly when within the cap and refused past it, from a
// file and from standard input alike; commas and line ends separate the same values.
std::optional<std::string> checkListFile(std::string_view bytes);

}  // namespace zentivo::fuzz
