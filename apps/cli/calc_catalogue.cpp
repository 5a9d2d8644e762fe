#include "apps/cli/calc_catalogue.h"

#include "financial/catalogue.h"
#include "tools/tool_calculators.h"

namespace zentivo::cli {

std::vector<financial::CalculatorDescription> calcCalculators() {
  auto all = financial::allCalculators();
  for (auto& calculator : tools::toolCalculators()) all.push_back(std::move(calculator));
  return all;
}

std::optional<financial::CalculatorDescription> findCalcCalculator(std::string_view id) {
  if (auto calculator = financial::findCalculator(id)) return calculator;
  return tools::findToolCalculator(id);
}

}  // namespace zentivo::cli
