#pragma once
// The pseudo-random generator the number tools draw from: the classic runtime
// generator with values 0..32767 (state * 214013 + 2531011, bits 16..30).
#include <cstdint>

namespace zentivo::tools {

class RuntimeRandom {
 public:
  static constexpr int kMax = 32767;

  explicit RuntimeRandom(std::uint32_t seed = 1) : state_(seed) {}

  void seed(std::uint32_t value) { state_ = value; }
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_;
};

}  // namespace zentivo::tools
