#include "ui/app/help_window.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>

#include "ui/app/screen_fit.h"

namespace zentivo::ui {

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("helpWindow"));
  // Links within the file are followed here; a web address goes to the desktop's browser.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (link.isLocalFile() || link.isRelative()) {
      setSource(source().resolved(link));
    } else {
      QDesktopServices::openUrl(link);
    }
  });
  resize(760, 640);
}

HelpWindow* HelpWindow::open(QWidget* owner, const QString& file, const QString& title) {
  auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new HelpWindow(owner);
    if (const QScreen* screen = owner->screen()) {
      const QRect area = screen->availableGeometry();
      window->resize(window->size().boundedTo(area.size() * 9 / 10));
      window->move(keptOnScreen(QRect(owner->frameGeometry().topLeft(), window->size()), area));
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
