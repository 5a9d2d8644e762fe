/*
 * Implements the UserPrompts questions with Qt's modal dialogs: a message box and a warning box
 * that share one title, a save-file dialog and the print dialog. Each call blocks in exec() until
 * the user answers, then turns the answer into the interface's bool or optional path.
 */
#include "ui/financial/user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace zentivo::ui::financial {
namespace {

constexpr const char* kMessageTitle = "Zentivo";

}  // namespace

void DialogPrompts::showMessage(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QString::fromLatin1(kMessageTitle), text);
}

bool DialogPrompts::confirmReplace(QWidget* parent, const QString& question, ReplaceButtons buttons) {
  const bool yesNo = buttons == ReplaceButtons::YesNo;
  const auto yes = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
  const auto no = yesNo ? QMessageBox::No : QMessageBox::Cancel;
  // The "no" button is the default, so Enter declines. The result is true only when Yes or OK was
  // pressed.
  return QMessageBox::warning(parent, QString::fromLatin1(kMessageTitle), question, yes | no, no) == yes;
}

std::optional<QString> DialogPrompts::chooseSavePath(QWidget* parent, const QString& filter,
                                                     const QString& defaultSuffix) {
  QFileDialog dialog(parent, QStringLiteral("Save As"), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Our own replace question is the only one asked.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
  // Cancelling, or accepting with no file selected, gives no value. Otherwise the first selected
  // file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

bool DialogPrompts::setUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // The dialog writes the user's choices into printer. Only an accepted dialog returns true.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zentivo::ui::financial
