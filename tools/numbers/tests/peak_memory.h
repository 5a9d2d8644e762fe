#pragma once
// The process's peak resident memory since the last reset, from /proc.
#include <cstdint>
#include <fstream>
#include <string>

namespace zentivo::tools::test_support {

// Starts a new peak at the memory in use now.
inline void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline std::uint64_t peakMemoryBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      std::uint64_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    std::getline(status, key);
  }
  return 0;
}

inline constexpr std::uint64_t kMegabyte = 1024 * 1024;

}  // namespace zentivo::tools::test_support
