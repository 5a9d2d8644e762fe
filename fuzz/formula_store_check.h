#pragma once
// What the stored user formulas must keep, however damaged CalculatorSetting.ini is and
// whatever changes the panel or `zentivo formula` make to it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zentivo::fuzz {

// The bytes up to the first 0 are the file's text; the rest is a run of changes (add,
// edit, delete, each with its position and text). After every change the file, read back
// from its saved text, holds exactly the list the user sees, and no other value of the
// file (taxes, precision, unknown keys) has moved.
std::optional<std::string> checkFormulaStore(std::span<const std::uint8_t> data);

}  // namespace zentivo::fuzz
