#pragma once
// What the keystroke engine asks of its window. The defaults do nothing, so the engine
// runs headless.
#include <string_view>

namespace zentivo::core {

// The three buttons of the adding-machine reminder, in order.
enum class ReminderAnswer { Continue, ShowModeInfo, BackToCalculator };

class EngineHost {
 public:
  virtual ~EngineHost() = default;
  virtual void showMessage(std::string_view /*text*/) {}
  virtual ReminderAnswer showAddingMachineReminder(std::string_view /*text*/) { return ReminderAnswer::Continue; }
  virtual void showModeInfo() {}
  // In "Spreadsheet" mode: does the grid take this key text?
  virtual bool gridTakesKey(std::string_view /*text*/) { return false; }
  virtual void speak(std::string_view /*text*/) {}
  // The status line's text changed (see CalculatorEngine::statusLine).
  virtual void statusChanged() {}
};

}  // namespace zentivo::core
