// libFuzzer entry: the bytes of a list field's file ("@FILE").
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto broken = zentivo::fuzz::checkListFile({reinterpret_cast<const char*>(data), size})) {
    std::fprintf(stderr, "list file: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
