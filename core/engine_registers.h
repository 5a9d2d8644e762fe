#pragma once
// Everything a key changes in the keystroke engine, the tape included: a value, so the
// state at the start of a run can be kept and brought back to replay the run's keys.
#include <string>

#include "core/pending_operation.h"
#include "core/tape.h"

namespace zentivo::core {

struct EngineRegisters {
  Tape tape_;
  std::string entry_ = "0.";
  std::string display_ = "0.";
  bool newNumber_ = true;
  bool valueEntered_ = false;  // the entry is a value given by a key, not typed
  bool point_ = false;
  double accumulator_ = 0;
  double operand_ = 0;
  PendingOp pending_ = PendingOp::None;
  bool chainStart_ = true;
  bool operatorJustPressed_ = false;
  bool afterPercent_ = false;
  bool resultShown_ = false;
  int repeatCount_ = 0;
  int equalsCount_ = 0;
  std::string repeatText_;
  std::string signKeyEntry_;  // adding machine: the number its sign key prints
  double runningSubtotal_ = 0;
  double runningGrandTotal_ = 0;
  double totalRegister_ = 0;
  double grandTotalRegister_ = 0;
  double memory_ = 0;
  double lastAnswer_ = 0;
  double lastResult_ = 0;
  bool automaticDecimal_ = false;
  int deleteCount_ = 0;
  bool itemPlaceTaken_ = false;   // CE showed the empty entry under the next item number
  bool percentLineOpen_ = false;  // the live line is a finished percent line (mode 4)
  std::string sellPriceText_;
  std::string costPriceText_;
  std::string marginCostText_;
};

}  // namespace zentivo::core
