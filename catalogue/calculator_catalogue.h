#pragma once
// Every calculator of the suite, once: its id, where the calculator sheet shows it,
// how to describe it, where it keeps its last inputs and how the window lays it out.
// The sheet's pages, Ctrl+J, the state file and `zentivo calc` all read this list.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator.h"
#include "settings/state_file.h"

namespace zentivo::catalogue {

// The calculator sheet's pages that hold calculators, in tab order.
enum class Page { FinancialOne, FinancialTwo, Statistical, UnitConversions, Geometric, Mathematical, Time };

// How the window shows a calculator: the generic dialog, or a layout of its own
// around the same description.
enum class Layout {
  Fields,             // the generic calculator dialog
  AverageSamples,     // the generic dialog, samples entered one by one
  RegressionSamples,  // the generic dialog, x,y pairs entered one by one
  PrimeNumbers,       // the number tool dialog, one layout per button
  RandomNumbers,
  FibonacciNumbers,
  ArithmeticSeries,
  Temperature,     // entry, scale, result and the conversion table
  WeatherIndices,  // wind chill and heat index side by side
  UnitTable,       // three boxes converting into each other
  Shapes,          // one dialog for every shape
  TimePage,        // the "Time..." page itself
};

struct Placement {
  Page page = Page::FinancialOne;
  std::string category;  // the "Financial 2..." category; empty on the other pages
  // The button's or list entry's text. Calculators with the same text on a page
  // share the button, which opens the first of them.
  std::string text;
};

struct Entry {
  std::string id;  // `zentivo calc ID`, and the button's object name
  Placement placement;
  std::function<calculators::CalculatorDescription()> describe;
  std::optional<settings::StateSlot> slot;  // none: the last inputs are not kept
  Layout layout = Layout::Fields;
};

// In `zentivo calc --list` order: the financial calculators, then the other pages'.
std::vector<Entry> entries();
std::optional<Entry> findEntry(std::string_view id);

std::vector<calculators::CalculatorDescription> allCalculators();
std::optional<calculators::CalculatorDescription> findCalculator(std::string_view id);

// The state file's slot of a calculator's last inputs; none for one that keeps none.
std::optional<settings::StateSlot> stateSlotOf(std::string_view calculatorId);

// A page's buttons, in order: each with the calculators it opens, first one first.
struct Button {
  std::string text;
  std::vector<Entry> entries;
};
std::vector<Button> pageButtons(Page page);

// "Financial 2...": the categories in order of their first calculator.
struct Category {
  std::string title;
  std::vector<Entry> entries;
};
std::vector<Category> financialTwoCategories();

}  // namespace zentivo::catalogue
