// "Calculate Business Valuation": the net present value of the business's
// cash flows, entered period by period.
#include "financial/calculators/calculators.h"
#include "financial/calculators/cash_flow_list.h"

namespace zentivo::financial {

calculators::CalculatorDescription businessValuationCalculator() {
  return cashFlowListCalculator("business-valuation", "Calculate Business Valuation", "Interest Rate : ",
                                "Net Present Value is: ");
}

}  // namespace zentivo::financial
