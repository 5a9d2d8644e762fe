#pragma once
// The ten registers of the scientific keypad: X and Y (their own keys) and A to H (the A
// pop-up menu). User formulas read them as the letters x, y and a to h.
#include <array>
#include <string>

namespace zentivo::scientific {

enum class Register { X, Y, A, B, C, D, E, F, G, H };

inline constexpr int kRegisterCount = 10;
// The A menu's items are A to H, commands 12779 to 12786.
inline constexpr int kLetterRegisterCount = 8;
inline constexpr int kFirstRegisterMenuCommand = 12779;

constexpr char registerLetter(Register r) { return "XYABCDEFGH"[static_cast<int>(r)]; }
constexpr Register letterRegister(int index) { return static_cast<Register>(static_cast<int>(Register::A) + index); }

class Registers {
 public:
  double operator[](Register r) const { return values_[static_cast<std::size_t>(r)]; }
  double& operator[](Register r) { return values_[static_cast<std::size_t>(r)]; }

 private:
  std::array<double, kRegisterCount> values_{};
};

struct RegisterMenuItem {
  int command;
  std::string label;  // "%c = %g", trimmed: "A = 2.5"
};

}  // namespace zentivo::scientific
