#include "ui/window_engine_host.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/calculator_texts.h"
#include "ui/app/message_box.h"
#include "ui/options/info_dialogs.h"
#include "ui/voice/voice_readback.h"
#include "window_kit/qt_text.h"

namespace zentivo::ui {

// Answers the keystroke engine's requests on the calculator window. Each box is built with the
// owner as parent and run through the runModal callback given at construction. Numbers to speak go
// to the shared VoiceReadback, and status changes go to the given callback. Beyond these
// references, nothing is kept between calls.
WindowEngineHost::WindowEngineHost(QWidget& owner, RunModal runModal, VoiceReadback& readback,
                                   std::function<void()> statusChanged)
    : owner_(owner), runModal_(std::move(runModal)), readback_(readback), statusChanged_(std::move(statusChanged)) {}

void WindowEngineHost::showMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), fromView(text), QMessageBox::Ok, &owner_);
  // The box's result code is not used; OK is its only button.
  runModal_(box);
}

core::ReminderAnswer WindowEngineHost::showAddingMachineReminder(std::string_view text) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kProgramTitle), fromView(text), QMessageBox::NoButton,
                  &owner_);
  QPushButton* proceed = box.addButton(fromView(core::texts::kReminderContinue), QMessageBox::AcceptRole);
  QPushButton* info = box.addButton(fromView(core::texts::kReminderModeInfo), QMessageBox::HelpRole);
  QPushButton* back = box.addButton(fromView(core::texts::kReminderBackToCalculator), QMessageBox::ActionRole);
  // Continue is both the default and the escape button, so Return and Escape both answer Continue.
  box.setDefaultButton(proceed);
  box.setEscapeButton(proceed);
  runModal_(box);
  // The answer is read from the button clicked, since the added buttons share no result code; any
  // other ending falls through to Continue.
  if (box.clickedButton() == info) return core::ReminderAnswer::ShowModeInfo;
  if (box.clickedButton() == back) return core::ReminderAnswer::BackToCalculator;
  return core::ReminderAnswer::Continue;
}

// The mode information runs through the same runModal_ as the message boxes.
void WindowEngineHost::showModeInfo() { showInfoDialog(&owner_, InfoTopic::AddingMachineMode, runModal_); }

void WindowEngineHost::speak(std::string_view text) {
  // The engine asks only with readback on; Ctrl+I and Ctrl+U ask whatever the setting.
  readback_.speakNumber(text);
}

void WindowEngineHost::statusChanged() { statusChanged_(); }

}  // namespace zentivo::ui
