#pragma once
// The standard conversions of the calculator fields: the leading numeric part
// of the text counts, anything else (or nothing) is 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentivo::calculators {

// Amounts and rates: "12.5abc" is 12.5, "" and "abc" are 0. No "," grouping.
double readAmount(std::string_view text);

// Counts of years, months, periods or days: "7.9" is 7, "" is 0.
int readCount(std::string_view text);

// A field exchanged as a number: the whole text (spaces around allowed) must
// be a number; otherwise there is no value.
// A list field: values separated by "," or line ends, each read as an amount;
// blank entries are skipped.
std::vector<double> readList(std::string_view text);
// The values with one format each ("%.2f"), joined by ",".
std::string listText(const std::vector<double>& values, std::string_view format);

std::optional<double> readStrictAmount(std::string_view text);
std::optional<int> readStrictCount(std::string_view text);

}  // namespace zentivo::calculators
