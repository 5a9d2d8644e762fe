/*
 * Keeps the currency page's list of named rates. Adding a currency matches names regardless of
 * case and surrounding blanks, and conversion multiplies an amount by the selected rate, rounds it
 * to two places and formats it for the page and the tape. The list is a plain vector owned by the
 * caller, so an index from addCurrency holds only until an entry is deleted.
 */
#include "tools/currency_list.h"

#include <algorithm>
#include <cctype>

#include "calculators/printf_format.h"
#include "calculators/rounding.h"

namespace zentivo::tools {
namespace {

// Only spaces and tabs count as blanks. An all-blank name gives an empty view, which addCurrency
// refuses.
std::string_view trimmedName(std::string_view name) {
  const auto first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = name.find_last_not_of(" \t");
  return name.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
  a = trimmedName(a);
  b = trimmedName(b);
  // Sizes are compared first so std::equal never reads past b. Case is folded byte by byte with
  // tolower under the current C locale.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::size_t> addCurrency(std::vector<Currency>& list, std::string_view name, double rate) {
  const std::string_view cleanName = trimmedName(name);
  if (cleanName.empty()) return std::nullopt;
  // Linear search. A matching entry keeps its position and its stored spelling, and only its rate
  // changes: adding " euro " when "Euro" is at index 2 returns 2.
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (sameName(list[k].name, cleanName)) {
      list[k].rate = rate;
      return k;
    }
  }
  list.push_back({std::string(cleanName), rate});
  return list.size() - 1;
}

void startCurrencyList(settings::StateFile& state) {
  // Both must be empty, so a list emptied by deletion, but with a default name set, is not
  // refilled.
  if (state.currencies.empty() && state.defaultCurrencyName.empty()) state.currencies.push_back({"American dollar", 1.0});
}

void deleteCurrency(std::vector<Currency>& list, std::size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string rateText(double rate) { return calculators::formatText("%.4f", {rate}); }

std::variant<CurrencyConversion, std::string> convertCurrency(const std::vector<Currency>& list,
                                                              std::optional<std::size_t> selected, double amount) {
  if (list.empty()) return std::string(kEmptyListMessage);
  if (!selected || *selected >= list.size()) return std::string(kNoCurrencyMessage);
  const Currency& currency = list[*selected];
  // Rounded as every calculator rounds, not by printf on the binary value.
  const double result = calculators::RoundToDecimals(amount * currency.rate, 2);
  // The chosen currency's name and its rate, formatted to four places, go back with the result for
  // the caller.
  return CurrencyConversion{result, calculators::formatText("%.2f", {result}), currency.name, rateText(currency.rate)};
}

std::vector<std::string> currencyTapeLines(const std::string& name, const std::string& amountText,
                                           const std::string& rateText, const std::string& resultText) {
  return {"Currency conversion:", name + "  " + amountText + " * " + rateText, " = " + resultText};
}

}  // namespace zentivo::tools
