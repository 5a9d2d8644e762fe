// The key pad's own commands: clerk logon, settings behind the password, the shortcuts
// windows, printing the tape and the about box; and keeping the pad below the tape.
#include <QContextMenuEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QMenu>
#include <QMessageBox>

#include "register/confirm_settings.h"
#include "register/master_code.h"
#include "register/register_ini.h"
#include "register/password_gate.h"
#include "register/settings_file.h"
#include "register/ui/clerk_logon_dialog.h"
#include "register/ui/journal_dialog.h"
#include "register/ui/message.h"
#include "register/ui/password_dialog.h"
#include "register/ui/register_dialog.h"
#include "register/ui/settings_dialog.h"
#include "register/ui/shortcuts_dialog.h"
#include "register/ui/tape_dialog.h"
#include "register/ui/tape_placement.h"
#include "register/ui/tape_print.h"
#include "window_kit/qt_text.h"

namespace tolvarin::ui {

void CRegisterDlg::logOnClerk() {
  CClerkLogonDlg dialog(engine_.settings().clerkPasswords, this);
  if (dialog.exec() == QDialog::Accepted) engine_.logOnClerk(dialog.selectedClerk());
}

void CRegisterDlg::openSettings() {
  if (!lock_) {
    showMessage(*loadError_);
    return;
  }
  {
    CPasswordDlg password(PasswordGate(engine_.settings().managerPassword, masterCode()), this);
    if (password.exec() != QDialog::Accepted) return;
  }
  // The dialog shows what the file holds; a file that cannot be read gives the values in use.
  const LoadedRegisterFile file = readRegisterFile(settingsFile_);
  if (file.error) showMessage(*file.error);
  const RegisterSettings& shown = file.error ? engine_.settings() : file.contents.settings;
  CSettingsDlg dialog(shown, this);
  dialog.setChoices(choices_);
  dialog.setSaver([this](const RegisterSettings& settings) { return confirmSettings(settingsFile_, settings, engine_); });
  if (dialog.exec() != QDialog::Accepted) return;
  applyChoices(dialog.choices());
  emit settingsConfirmed();
}

void CRegisterDlg::applyChoices(const RegisterChoices& choices) {
  if (choices == choices_) return;
  choices_ = choices;
  if (recorder_) recorder_->setSalesFolder(choices_.salesFolder);
  applyTraining();
  std::string problem;
  auto ini = readRegisterIni(registerIniPath(), &problem);
  // A file that was not read is not replaced: it may hold the master code.
  if (!ini || !problem.empty()) {
    showMessage(problem + " Training and the sales export folder are used until the register closes.");
    return;
  }
  storeRegisterChoices(*ini, choices_);
  if (!ini->save(registerIniPath())) {
    showMessage("Couldn't write " + registerIniPath().string() +
                "; training and the sales export folder are used until the register closes.");
  }
}

void CRegisterDlg::openJournal() {
  if (!recorder_) {
    showMessage(loadError_.value_or("The register file is in use by another run."));
    return;
  }
  Journal* journal = recorder_->journal();
  if (!journal) {
    showMessage("The journal " + journalPathBeside(settingsFile_).string() + " cannot be used this run.");
    return;
  }
  const auto askPassword = [this] {
    CPasswordDlg password(PasswordGate(engine_.settings().managerPassword, masterCode()), this);
    return password.exec() == QDialog::Accepted;
  };
  if (!askPassword()) return;
  CJournalDlg dialog(
      *journal,
      [this](const std::string& text) {
        std::string_view rest = text;
        while (!rest.empty()) {
          const auto end = rest.find('\n');
          tape_->printLine(zentivo::ui::fromView(rest.substr(0, end)));
          rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
      },
      askPassword, this);
  dialog.exec();
}

CShortcutsDlg* CRegisterDlg::openShortcuts() {
  auto* window = new CShortcutsDlg(*this);
  shortcuts_.emplace_back(window);
  // Its frame at the screen's top-left corner. Not framed yet, it is placed by its inside
  // (a move would put the inside there and the title bar above the screen), with a frame
  // like the pad's.
  const QMargins frame = frameMargins(*this);
  const QPoint corner = screen() ? screen()->availableGeometry().topLeft() : QPoint(0, 0);
  window->adjustSize();
  window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
  window->show();
  window->raise();
  return window;
}

std::vector<CShortcutsDlg*> CRegisterDlg::shortcutsWindows() const {
  std::vector<CShortcutsDlg*> open;
  for (const auto& window : shortcuts_) {
    if (window) open.push_back(window.data());
  }
  return open;
}

void CRegisterDlg::printTape() { printRegisterTape(this, tape_->tapeText()); }

void CRegisterDlg::showAbout() {
  QMessageBox::about(this, QStringLiteral("About Tolvarin"),
                     QStringLiteral("<b>Tolvarin</b> &mdash; VemoPOS (Point of Sale)<br>"
                                    "A cash register to learn and practise on: departments, PLUs, "
                                    "taxes, discounts, tenders, clerks and management reports.<br><br>"
                                    "Part of the Zentivo suite, Ostrel Co."));
}

void CRegisterDlg::contextMenuEvent(QContextMenuEvent* event) {
  // The window menu's own entry.
  QMenu menu(this);
  menu.addAction(QString::fromLatin1(kJournalEntry), this, &CRegisterDlg::openJournal);
  menu.addSeparator();
  menu.addAction(QString::fromLatin1(kAboutEntry), this, &CRegisterDlg::showAbout);
  menu.exec(event->globalPos());
}

void CRegisterDlg::placeBelowTape() {
  if (!tape_->isVisible()) return;
  const QScreen* screen = tape_->screen();
  const QPoint place = screen != nullptr ? keyPadPlace(tape_->geometry(), frameMargins(*tape_), frameMargins(*this), size(),
                                                       screen->availableGeometry())
                                         : keyPadPlace(tape_->geometry(), frameMargins(*tape_), frameMargins(*this), size());
  // Asked once per place: a window manager that keeps the pad elsewhere is not fought.
  if (place == requestedPlace_ && geometry().topLeft() != place) return;
  requestedPlace_ = place;
  if (geometry().topLeft() != place) setGeometry(QRect(place, size()));
}

void CRegisterDlg::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window manager frames the pad after it is shown, which moves it or makes its
  // title bar known: it goes back below the tape then.
  if (isVisible() && requestedPlace_ && geometry().topLeft() != *requestedPlace_) {
    QTimer::singleShot(0, this, &CRegisterDlg::placeBelowTape);
  }
}

void CRegisterDlg::bringForward() {
  for (QWidget* window : {static_cast<QWidget*>(tape_), static_cast<QWidget*>(this)}) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
  }
  activateWindow();
}

}  // namespace tolvarin::ui
