/*
 * Builds the refusal texts shown beside the error signal, each naming the department number as
 * keyed, with no range check.
 */
#include "register/refusal_reason.h"

namespace tolvarin {

std::string departmentNotProgrammedReason(int department) {
  return "Department " + std::to_string(department) + " is not programmed: press Setting (J)";
}

std::string noPresetPriceReason(int department) {
  return "Department " + std::to_string(department) + " has no preset price: key the amount first";
}

}  // namespace tolvarin
