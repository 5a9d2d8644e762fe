#pragma once
// The box shown once when the chosen speech language has no voice on this computer:
// what to install, with "Close" and "Don't show this again".
#include <QString>

class QMessageBox;

namespace zentivo::ui {

void fillMissingVoiceNotice(QMessageBox& box, const QString& reason);
// True when the box was closed with "Don't show this again".
bool dontShowAgainChosen(const QMessageBox& box);

}  // namespace zentivo::ui
