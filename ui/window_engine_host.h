#pragma once
// What the keystroke engine asks of the calculator window: message boxes over it, the
// adding-machine reminder and its mode information, readback of numbers, and the
// status line.
#include <functional>
#include <string_view>

#include "core/engine_host.h"

class QDialog;
class QWidget;

namespace zentivo::ui {

class VoiceReadback;

class WindowEngineHost : public core::EngineHost {
 public:
  using RunModal = std::function<int(QDialog&)>;

  // `statusChanged` shows the engine's new status line.
  WindowEngineHost(QWidget& owner, RunModal runModal, VoiceReadback& readback, std::function<void()> statusChanged);

  void showMessage(std::string_view text) override;
  core::ReminderAnswer showAddingMachineReminder(std::string_view text) override;
  void showModeInfo() override;
  void speak(std::string_view text) override;
  void statusChanged() override;

 private:
  QWidget& owner_;
  RunModal runModal_;
  VoiceReadback& readback_;
  std::function<void()> statusChanged_;
};

}  // namespace zentivo::ui
