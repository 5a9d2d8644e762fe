#pragma once
// The operation an operator key leaves waiting for its second number. The codes are
// shared with the tape's operator marks and the scientific keys.

namespace zentivo::core {

enum class PendingOp {
  None = 0,
  Add = 1,
  Subtract = 2,
  Multiply = 3,
  Divide = 4,
  SellPrice = 5,   // SELL1 pressed, waiting for the margin
  CostPrice = 6,   // COST of COST/MAR pressed, waiting for the margin
  Percent = 7,
  MarginCost = 8,  // COST of COST/SELL pressed, waiting for the selling price
  Tax = 9,
  Power = 13,
  Modulo = 14,
  Permutations = 15,
  Combinations = 17,
  Root = 18,
};

// Operations that need both numbers and so do nothing on equals right after their key.
constexpr bool isTwoOperandOp(PendingOp op) {
  switch (op) {
    case PendingOp::Multiply:
    case PendingOp::Divide:
    case PendingOp::Power:
    case PendingOp::Modulo:
    case PendingOp::Permutations:
    case PendingOp::Combinations:
    case PendingOp::Root:
      return true;
    default:
      return false;
  }
}

// The saved-price operations that CE drops.
constexpr bool isPriceOp(PendingOp op) {
  return op == PendingOp::SellPrice || op == PendingOp::CostPrice || op == PendingOp::MarginCost;
}

}  // namespace zentivo::core
