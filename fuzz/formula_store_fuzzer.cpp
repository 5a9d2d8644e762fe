// libFuzzer entry: a CalculatorSetting.ini text, a 0 byte, then formula changes.
#include <cstdio>
#include <cstdlib>

#include "fuzz/formula_store_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto broken = zentivo::fuzz::checkFormulaStore({data, size})) {
    std::fprintf(stderr, "formula store: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
