/*
 * Gathers every calculator that `zentivo calc` can reach into one list and finds one by id. The
 * list starts with the financial catalogue, then appends the tool, statistics and number-tool
 * lists, in that order.
 */
#include "apps/cli/calc_catalogue.h"

#include "financial/catalogue.h"
#include "tools/numbers/number_tool_calculators.h"
#include "tools/statistics/statistics_calculators.h"
#include "tools/tool_calculators.h"

namespace zentivo::cli {

std::vector<financial::CalculatorDescription> calcCalculators() {
  auto all = financial::allCalculators();
  for (auto& calculator : tools::toolCalculators()) all.push_back(std::move(calculator));
  for (auto& calculator : tools::statisticsCalculators()) all.push_back(std::move(calculator));
  for (auto& calculator : tools::numberToolCalculators()) all.push_back(std::move(calculator));
  return all;
}

std::optional<financial::CalculatorDescription> findCalcCalculator(std::string_view id) {
  if (auto calculator = financial::findCalculator(id)) return calculator;
  if (auto calculator = tools::findToolCalculator(id)) return calculator;
  // Any id the two finders above miss is matched against the full list, which is rebuilt on each
  // call. The first entry with that id wins.
  for (auto& calculator : calcCalculators()) {
    if (calculator.id == id) return std::move(calculator);
  }
  return std::nullopt;
}

}  // namespace zentivo::cli
