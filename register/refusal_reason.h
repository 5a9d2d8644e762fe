#pragma once
// Why the register refused a key, in words shown beside the error signal (the key pad's
// status area, the `tolvarin keys` signal line). A refusal without a reason here only
// sounds the signal; each one that gets a reason gets its text from this file.
#include <string>

namespace tolvarin {

// "Department 1 is not programmed: press Setting (J)".
std::string departmentNotProgrammedReason(int department);
// "Department 1 has no preset price: key the amount first".
std::string noPresetPriceReason(int department);

}  // namespace tolvarin
