// What the keystroke engine asks of the calculator window: message boxes, the
// adding-machine reminder, speech and status updates.
#include <QMessageBox>
#include <QPushButton>

#include "core/calculator_texts.h"
#include "ui/app/about_box.h"
#include "ui/app/message_box.h"
#include "window_kit/qt_text.h"
#include "ui/calculator_window.h"
#include "ui/options/info_dialogs.h"
#include "ui/tape/tape_window.h"

namespace zentivo::ui {

// The box runs through runModal, so modalDepth_ counts it and the keyboard map stays away while it
// is open.
void CCalculatorWindow::showMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), fromView(text), QMessageBox::Ok, this);
  runModal(box);
}

void CCalculatorWindow::showAbout() {
  ++modalDepth_;
  showAboutBox(this);
  --modalDepth_;
}

// Escape and Enter both choose the continue button, and any close that clicked neither of the
// other two buttons also counts as Continue.
core::ReminderAnswer CCalculatorWindow::showAddingMachineReminder(std::string_view text) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(kProgramTitle), fromView(text), QMessageBox::NoButton,
                  this);
  QPushButton* proceed = box.addButton(fromView(core::texts::kReminderContinue), QMessageBox::AcceptRole);
  QPushButton* info = box.addButton(fromView(core::texts::kReminderModeInfo), QMessageBox::HelpRole);
  QPushButton* back = box.addButton(fromView(core::texts::kReminderBackToCalculator), QMessageBox::ActionRole);
  box.setDefaultButton(proceed);
  box.setEscapeButton(proceed);
  runModal(box);
  if (box.clickedButton() == info) return core::ReminderAnswer::ShowModeInfo;
  if (box.clickedButton() == back) return core::ReminderAnswer::BackToCalculator;
  return core::ReminderAnswer::Continue;
}

void CCalculatorWindow::showModeInfo() {
  ++modalDepth_;
  // Counts in modalDepth_ like the other dialogs.
  showInfoDialog(this, InfoTopic::AddingMachineMode);
  --modalDepth_;
}

void CCalculatorWindow::statusChanged() {
  // Guarded because the engine may report status before the tape window is created.
  if (tape_ != nullptr) tape_->setStatusText(QString::fromStdString(engine_->statusLine()));
}

}  // namespace zentivo::ui
