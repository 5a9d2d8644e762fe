/*
 * Builds the program menu as a child of the calculator window and wires each entry to a window
 * method or to the window's tape file handler. Two entries are checkable and mirror state held
 * elsewhere: the autostart setting and the window's always-on-top flag. Both are re-read each time
 * the menu opens, so the check marks stay current however that state changed. The function only
 * creates and returns the menu; where it is shown is up to the caller.
 */
#include "ui/program_menu.h"

#include <QKeySequence>
#include <QMenu>

#include "settings/autostart.h"
#include "ui/calculator_window.h"
#include "ui/tape/tape_files.h"

namespace zentivo::ui {

QMenu* createProgramMenu(CCalculatorWindow& window) {
  // With the window as parent, the window deletes the menu. Every connection uses the window or
  // the menu as context, so the lambdas that hold the window by reference are dropped with it.
  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("programMenu"));
  QAction* open = menu->addAction(QString::fromLatin1(kOpenText));
  QAction* startup = menu->addAction(QString::fromLatin1(kStartupText));
  startup->setCheckable(true);
  QAction* onTop = menu->addAction(QString::fromLatin1(kOnTopText));
  onTop->setCheckable(true);
  menu->addSeparator();
  QAction* saveTape = menu->addAction(QStringLiteral("Save Tape..."));
  saveTape->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  // Other code finds these actions by object name, so the names must stay in step with
  // kSaveTapeAction and kOpenTapeAction.
  saveTape->setObjectName(QString::fromLatin1(kSaveTapeAction));
  QAction* openTape = menu->addAction(QStringLiteral("Open Tape..."));
  openTape->setObjectName(QString::fromLatin1(kOpenTapeAction));
  openTape->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+O")));
  QAction* exportTape = menu->addAction(QStringLiteral("Export Tape as CSV..."));
  menu->addSeparator();
  QAction* about = menu->addAction(QString::fromLatin1(kAboutText));
  about->setObjectName(QStringLiteral("about"));
  QAction* exit = menu->addAction(QString::fromLatin1(kExitText));
  QObject::connect(about, &QAction::triggered, &window, [&window] { window.showAbout(); });
  QObject::connect(saveTape, &QAction::triggered, &window, [&window] { window.tapeFiles().save(); });
  QObject::connect(openTape, &QAction::triggered, &window, [&window] { window.tapeFiles().open(); });
  QObject::connect(exportTape, &QAction::triggered, &window, [&window] { window.tapeFiles().exportCsv(); });

  // State can change outside this menu, for example through the window's own on-top call, so the
  // marks are set from the source each time the menu opens.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&window, startup, onTop] {
    startup->setChecked(settings::autostartEnabled());
    onTop->setChecked(window.alwaysOnTop());
  });
  QObject::connect(open, &QAction::triggered, &window, &CCalculatorWindow::bringForward);
  // A checkable QAction flips its mark before triggered fires, so `on` is the requested state. If
  // the window reports failure, the mark goes back to what it was.
  QObject::connect(startup, &QAction::triggered, &window, [&window, startup](bool on) {
    if (!window.setStartWithSystem(on)) startup->setChecked(!on);
  });
  QObject::connect(onTop, &QAction::triggered, &window, &CCalculatorWindow::setAlwaysOnTop);
  QObject::connect(exit, &QAction::triggered, &window, &CCalculatorWindow::exitProgram);
  return menu;
}

}  // namespace zentivo::ui
