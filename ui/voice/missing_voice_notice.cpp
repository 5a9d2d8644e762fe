/*
 * Fills a message box that says speech is not possible in the chosen language. It adds install
 * hints after the given reason, plus Close and "Don't show this again" buttons. The object name
 * given to the second button lets the caller tell afterwards which one was pressed.
 */
#include "ui/voice/missing_voice_notice.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "ui/app/message_box.h"

namespace zentivo::ui {
namespace {
// The object name that dontShowAgainChosen looks for.
const QString kDontShowName = QStringLiteral("dontShowAgain");
}  // namespace

void fillMissingVoiceNotice(QMessageBox& box, const QString& reason) {
  box.setIcon(QMessageBox::Information);
  box.setWindowTitle(QString::fromLatin1(kProgramTitle));
  box.setText(QStringLiteral("The calculator cannot speak in the language chosen on the options page "
                             "\"Display and Voice\"."));
  box.setInformativeText(reason + QStringLiteral("\n\nOn Debian and Ubuntu: sudo apt install speech-dispatcher "
                                                 "speech-dispatcher-espeak-ng espeak-ng-data "
                                                 "qt6-speech-speechd-plugin\nThen start the calculator again, "
                                                 "or choose another language."));
  // Close is both the default and the escape button, so Return and Escape dismiss the box without
  // opting out.
  QPushButton* close = box.addButton(QStringLiteral("Close"), QMessageBox::RejectRole);
  QPushButton* dontShow = box.addButton(QStringLiteral("Don't show this again"), QMessageBox::AcceptRole);
  dontShow->setObjectName(kDontShowName);
  box.setDefaultButton(close);
  box.setEscapeButton(close);
}

bool dontShowAgainChosen(const QMessageBox& box) {
  // False when the box was closed without a button click.
  return box.clickedButton() != nullptr && box.clickedButton()->objectName() == kDontShowName;
}

}  // namespace zentivo::ui
