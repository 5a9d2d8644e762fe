/*
 * Shows local HTML help in a top-level text browser that deletes itself when closed. open reuses
 * the owner's help window if one is still alive; otherwise it creates one and places it beside the
 * owner. Either way it reloads the file and raises the window.
 */
#include "ui/app/help_window.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>

#include "ui/app/screen_fit.h"

namespace zentivo::ui {
namespace {

constexpr QSize kHelpSize(760, 640);
constexpr int kNarrowestHelp = 480;

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
  setWindowFlag(Qt::Window);
  // Deleting on close is what lets open create a fresh window next time, because findChild no
  // longer finds the old one.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("helpWindow"));
  // Links within the file are followed here; a web address goes to the desktop's browser.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (link.isLocalFile() || link.isRelative()) {
      // File links and relative links resolve against the current page, so sections and sibling
      // files of the help load in place.
      setSource(source().resolved(link));
    } else {
      QDesktopServices::openUrl(link);
    }
  });
  resize(kHelpSize);
}

HelpWindow* HelpWindow::open(QWidget* owner, const QString& file, const QString& title) {
  auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new HelpWindow(owner);
    // Above a keypad that stays on top, it would otherwise open hidden behind it.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Placement happens only for a new window; a reused one stays where the user moved it.
    if (const QScreen* screen = owner->screen()) {
      const QRect place = besideWindow(owner->frameGeometry(), kHelpSize, kNarrowestHelp, screen->availableGeometry());
      window->resize(place.size());
      window->move(place.topLeft());
    }
  }
  window->setWindowTitle(title);
  window->setSource(QUrl::fromLocalFile(file));
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

}  // namespace zentivo::ui
