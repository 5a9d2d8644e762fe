#pragma once
// The generated lists of the number tools, as the dialogs and the command line
// both get them: whole numbers (or, for the Fibonacci list, their texts).
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "financial/calculator.h"
#include "tools/numbers/random_numbers.h"
#include "tools/numbers/work_progress.h"

namespace zentivo::tools {

struct NumberList {
  std::vector<std::uint64_t> numbers;  // the values, when the list has no texts
  std::vector<std::string> texts;      // the cells as written, when they differ from the values
  bool stopped = false;                // stopped on request; the list holds what was found

  std::size_t size() const { return texts.empty() ? numbers.size() : texts.size(); }
  std::string cell(std::size_t index) const;
};

using ListOutcome = std::variant<NumberList, financial::Refusal>;

// The typed first and last numbers of the prime list.
ListOutcome primeListOf(double first, double last, const ProgressReport& progress = {});
// The random list, drawn from a generator seeded with `seed`.
ListOutcome randomListOf(const RandomRange& range, std::uint32_t seed, const ProgressReport& progress = {});
ListOutcome fibonacciListOf(int first, int second);

// Every cell, in order.
std::vector<std::string> listCells(const NumberList& list);

}  // namespace zentivo::tools
