/*
 * Test double for RegisterSink that keeps everything the engine sends. Printed lines stay on tape
 * until clearTape, and display and subtotal hold only the latest text. Reasons, messages and
 * finished receipts pile up in order.
 */
#pragma once
// A sink that keeps everything the engine sends, for tests.
#include <string>
#include <string_view>
#include <vector>

#include "register/register_sink.h"

namespace tolvarin::testing {

class RecordingSink : public RegisterSink {
 public:
  void printLine(std::string_view line) override { tape.emplace_back(line); }
  void clearTape() override { tape.clear(); }
  void setDisplay(std::string_view text) override { display = text; }
  void setSubtotal(std::string_view text) override { subtotal = text; }
  void showRefusalReason(std::string_view reason) override { reasons.emplace_back(reason); }
  // Tests compare this count before and after a key to tell whether the engine refused it.
  void errorSignal() override { ++signals; }
  void showMessage(std::string_view text) override { messages.emplace_back(text); }
  void receiptFinished(const FinishedReceipt& receipt) override { receipts.push_back(receipt); }

  std::vector<std::string> tape;
  std::vector<std::string> messages;
  std::vector<FinishedReceipt> receipts;
  std::vector<std::string> reasons;
  std::string display;
  std::string subtotal;
  int signals = 0;
};

}  // namespace tolvarin::testing
