/*
 * Maps the command-line names of scientific keys and menu items to commands and back. Plain keys
 * come from one table searched linearly with exact, case-sensitive matches. Menu items are a
 * prefix plus a register letter, a range number or a constant's command number, each checked
 * against its range or findConstant.
 */
#include "scientific/scientific_key.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "scientific/constants.h"
#include "scientific/registers.h"

namespace zentivo::scientific {
namespace {

struct KeyName {
  std::string_view name;
  ScientificKey key;
};

constexpr std::array kKeyNames = {
    KeyName{"SIN", ScientificKey::Sin},
    KeyName{"COS", ScientificKey::Cos},
    KeyName{"TAN", ScientificKey::Tan},
    KeyName{"ASIN", ScientificKey::Asin},
    KeyName{"ACOS", ScientificKey::Acos},
    KeyName{"ATAN", ScientificKey::Atan},
    KeyName{"LOG", ScientificKey::Log},
    KeyName{"LN", ScientificKey::Ln},
    KeyName{"SQRT", ScientificKey::Sqrt},
    KeyName{"ABS", ScientificKey::Abs},
    KeyName{"CEIL", ScientificKey::Ceil},
    KeyName{"FLOOR", ScientificKey::Floor},
    KeyName{"X^2", ScientificKey::Square},
    KeyName{"X^3", ScientificKey::Cube},
    KeyName{"XSQRT3", ScientificKey::CubeRoot},
    KeyName{"E^X", ScientificKey::ExpE},
    KeyName{"10^X", ScientificKey::Exp10},
    KeyName{"1/X", ScientificKey::Reciprocal},
    KeyName{"N!", ScientificKey::Factorial},
    KeyName{"X^Y", ScientificKey::Power},
    KeyName{"MOD", ScientificKey::Modulo},
    KeyName{"NPR", ScientificKey::Permutations},
    KeyName{"NCR", ScientificKey::Combinations},
    KeyName{"XSQRTY", ScientificKey::Root},
    KeyName{"PI", ScientificKey::Pi},
    KeyName{"E", ScientificKey::E},
    KeyName{"ANS", ScientificKey::Ans},
    KeyName{"X", ScientificKey::X},
    KeyName{"Y", ScientificKey::Y},
    KeyName{"F-E", ScientificKey::ExponentDisplay},
    KeyName{"FRAC", ScientificKey::Fraction},
    KeyName{"RAN", ScientificKey::Random},
    KeyName{"DEG", ScientificKey::Degrees},
    KeyName{"RAD", ScientificKey::Radians},
    KeyName{"GRAD", ScientificKey::Grads},
    KeyName{"(", ScientificKey::OpenParenthesis},
    KeyName{")", ScientificKey::CloseParenthesis},
};

// Menu items are named by a prefix and the item: "REG:A", "RANGE:2", "CONST:60000".
constexpr std::string_view kRegisterPrefix = "REG:";
constexpr std::string_view kRangePrefix = "RANGE:";
constexpr std::string_view kConstantPrefix = "CONST:";

// The whole text must be one int: "2x", "" or an overflowing number give nothing. A leading "-"
// parses, so "-1" is read and the range check then rejects it.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ScientificCommand> scientificCommandFromName(std::string_view name) {
  const auto found =
      std::find_if(kKeyNames.begin(), kKeyNames.end(), [name](const KeyName& k) { return k.name == name; });
  // An exact table name wins; anything else must start with one of the three prefixes.
  if (found != kKeyNames.end()) return ScientificCommand{found->key};

  if (name.starts_with(kRegisterPrefix)) {
    const std::string_view letter = name.substr(kRegisterPrefix.size());
    // Only one letter from A up to A + 8, so "REG:C" gives argument 2 and "REG:I" or "REG:a" give
    // nothing.
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] < 'A' + kLetterRegisterCount)
      return ScientificCommand{ScientificKey::RegisterItem, letter[0] - 'A'};
  } else if (name.starts_with(kRangePrefix)) {
    const auto range = wholeNumber(name.substr(kRangePrefix.size()));
    // Numbers 1 to 3 only, matching the RandomRange values.
    if (range && *range >= 1 && *range <= 3) return ScientificCommand{ScientificKey::RandomRange, *range};
  } else if (name.starts_with(kConstantPrefix)) {
    const auto command = wholeNumber(name.substr(kConstantPrefix.size()));
    // Only command numbers findConstant knows become commands; the number itself is the argument.
    if (command && findConstant(*command)) return ScientificCommand{ScientificKey::Constant, *command};
  }
  return std::nullopt;
}

std::string scientificCommandName(const ScientificCommand& command) {
  switch (command.key) {
    case ScientificKey::RegisterItem:
      // Menu items are rebuilt from their argument: argument 2 gives "REG:C".
      return std::string(kRegisterPrefix) + static_cast<char>('A' + command.argument);
    // Names are regenerated, so "RANGE:02" read and written back becomes "RANGE:2".
    case ScientificKey::RandomRange: return std::string(kRangePrefix) + std::to_string(command.argument);
    case ScientificKey::Constant: return std::string(kConstantPrefix) + std::to_string(command.argument);
    default: break;
  }
  const auto found = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                  [&command](const KeyName& k) { return k.key == command.key; });
  // A key without a table entry gets an empty name.
  return found == kKeyNames.end() ? std::string() : std::string(found->name);
}

}  // namespace zentivo::scientific
