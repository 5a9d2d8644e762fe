#pragma once
// The currency page's list: names with rates, and the conversion with the selected one.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/state_file.h"

namespace zentivo::tools {

using settings::Currency;

// Adding a name already in the list (ignoring case and surrounding blanks) updates
// its rate. Returns the index of the added or updated entry; a blank name is refused.
std::optional<std::size_t> addCurrency(std::vector<Currency>& list, std::string_view name, double rate);

// A list never set up (no currencies and no default) starts with "American dollar" at rate 1.
void startCurrencyList(settings::StateFile& state);

// Removes the entry; an index outside the list changes nothing.
void deleteCurrency(std::vector<Currency>& list, std::size_t index);

// A rate as the page shows it: "%.4f".
std::string rateText(double rate);

inline constexpr const char* kEmptyListMessage =
    "The currency list is empty. Add a currency with its rate before converting.";
inline constexpr const char* kNoCurrencyMessage = "Select a currency from the list before converting.";

struct CurrencyConversion {
  double amount = 0.0;
  std::string resultText;  // "%.2f"
  std::string defaultName;
  std::string defaultRate;  // the rate text, kept for the main window's shortcut
};

// Amount x the selected currency's rate; a message when the list is empty or
// nothing is selected.
std::variant<CurrencyConversion, std::string> convertCurrency(const std::vector<Currency>& list,
                                                              std::optional<std::size_t> selected, double amount);

// What the tape gets: the heading, "name  amount * rate", " = result".
std::vector<std::string> currencyTapeLines(const std::string& name, const std::string& amountText,
                                           const std::string& rateText, const std::string& resultText);

}  // namespace zentivo::tools
