// "Calculate Net Present Value with Unequal Series": the cash-flow list, each
// value discounted to its period.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_list.h"

namespace zentivo::financial {

calculators::CalculatorDescription netPresentValueCalculator() {
  return cashFlowListCalculator("net-present-value", "Calculate Net Present Value with Unequal Series",
                                "Interest Rate :", "Net Present Value is : ");
}

}  // namespace zentivo::financial
