#pragma once
// Every calculator of the suite's financial pages, and how the two pages of
// the calculator sheet reach them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"
#include "financial/framework_names.h"

namespace zentivo::financial {

// All calculators built so far, in "Financial 1..." order, then the others.
std::vector<CalculatorDescription> allCalculators();
std::optional<CalculatorDescription> findCalculator(std::string_view id);

// "Financial 1...": one button per frequent calculator.
struct PageButton {
  std::string text;
  std::string calculatorId;
};
std::vector<PageButton> financialOneButtons();

// "Financial 2...": categories and their entries. An entry whose calculator is
// not built yet has an empty id and shows the "not implemented" message.
struct CategoryEntry {
  std::string title;
  std::string suffix;  // "  (annual)" and the like, joined to the title
  std::string calculatorId;

  std::string text() const { return title + suffix; }
};
struct Category {
  std::string title;
  std::vector<CategoryEntry> entries;
};
std::vector<Category> financialTwoCategories();

}  // namespace zentivo::financial
