// libFuzzer entry: initialSetting.dat bytes, then key presses.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto broken = zentivo::fuzz::checkRegisterFile({data, size})) {
    std::fprintf(stderr, "register file: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
