#include "register/ui/tape_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "register/master_code.h"
#include "register/window_placement.h"
#include "settings/ini_file.h"
#include "settings/suite_directory.h"

namespace tolvarin::ui {
namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;

std::filesystem::path iniPath() { return zentivo::settings::suiteFile(kRegisterIniName); }

bool onSomeScreen(const QRect& rect) {
  const auto screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(),
                     [&rect](const QScreen* screen) { return screen->availableGeometry().intersects(rect); });
}

}  // namespace

void placeTapeWindow(QWidget& tape, QSize keyPad) {
  const auto stored = parsePlacement(
      zentivo::settings::IniFile::load(iniPath()).getString(kPlacementSection, kPlacementKey));
  if (stored) {
    const QRect rect(stored->left, stored->top, stored->width(), stored->height());
    if (onSomeScreen(rect)) {
      tape.setGeometry(rect);
      if (stored->showCommand == kShowMaximized) tape.showMaximized();
      return;
    }
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const WindowPlacement first = defaultPlacement(keyPad.width(), keyPad.height(), area.width(), area.height());
  tape.setGeometry(area.left() + first.left, area.top() + first.top, first.width(),
                   std::max(first.height(), tape.minimumHeight()));
}

void storeTapePlacement(const QWidget& tape) {
  const QRect rect = tape.isMaximized() ? tape.normalGeometry() : tape.geometry();
  const WindowPlacement placement{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(),
                                  tape.isMaximized() ? kShowMaximized : kShowNormal, 0};
  auto ini = zentivo::settings::IniFile::load(iniPath());
  ini.set(kPlacementSection, kPlacementKey, formatPlacement(placement));
  ini.save(iniPath());
}

}  // namespace tolvarin::ui
