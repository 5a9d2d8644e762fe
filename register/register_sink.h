#pragma once
// Where the engine sends its output. The key pad window implements it with the tape
// window, the display, the subtotal field, the error sound and a message box.
#include <string_view>

#include "register/finished_receipt.h"

namespace tolvarin {

class RegisterSink {
 public:
  virtual ~RegisterSink() = default;

  virtual void printLine(std::string_view line) = 0;
  // Empties the tape text ("Clear" then prints one empty line).
  virtual void clearTape() = 0;
  virtual void setDisplay(std::string_view text) = 0;
  virtual void setSubtotal(std::string_view text) = 0;
  virtual void errorSignal() = 0;
  // Comes just before errorSignal when the engine can say why it refused the key
  // (refusal_reason.h); sinks that show no reason leave it be.
  virtual void showRefusalReason(std::string_view /*reason*/) {}
  virtual void showMessage(std::string_view text) = 0;
  // A receipt or report has printed its trailer (after its lines reached printLine).
  virtual void receiptFinished(const FinishedReceipt& /*receipt*/) {}
};

}  // namespace tolvarin
