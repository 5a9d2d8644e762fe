/*
 * Stands in for the engine's window in tests. Each host call is appended to a public list or
 * counted. The reminder and grid-key calls return whatever reminderAnswer and gridTakesKeys
 * currently hold, so a test sets those before pressing keys and inspects the lists afterwards.
 */
#pragma once
// Test host: records what the engine asks of its window.
#include <string>
#include <vector>

#include "core/engine_host.h"

namespace zentivo::core::testing {

class RecordingHost : public EngineHost {
 public:
  void showMessage(std::string_view text) override { messages.emplace_back(text); }
  ReminderAnswer showAddingMachineReminder(std::string_view text) override {
    reminders.emplace_back(text);
    return reminderAnswer;
  }
  void showModeInfo() override { ++modeInfoShown; }
  bool gridTakesKey(std::string_view text) override {
    gridKeys.emplace_back(text);
    return gridTakesKeys;
  }
  void speak(std::string_view text) override { spoken.emplace_back(text); }

  std::vector<std::string> messages;
  std::vector<std::string> reminders;
  std::vector<std::string> gridKeys;
  std::vector<std::string> spoken;
  ReminderAnswer reminderAnswer = ReminderAnswer::Continue;
  bool gridTakesKeys = false;
  int modeInfoShown = 0;
};

}  // namespace zentivo::core::testing
