// The tray icon: a click opens the program menu, a double click brings the window back
// without leaving the menu open, and the icon exists even before a tray does.
#include <gtest/gtest.h>

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include "ui/system_tray.h"
#include "ui/calculator_window.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

struct TrayFixture {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  CSystemTray* tray = new CSystemTray(window);

  void waitPastDoubleClick() { QTest::qWait(QApplication::doubleClickInterval() + 100); }
};

TEST(Tray, DoubleClickRestoresTheWindowAndLeavesNoMenuOpen) {
  TrayFixture fixture;
  fixture.window.hide();
  fixture.window.tapeWindow()->hide();
  emit fixture.tray->icon()->activated(QSystemTrayIcon::Trigger);
  emit fixture.tray->icon()->activated(QSystemTrayIcon::DoubleClick);
  fixture.waitPastDoubleClick();
  EXPECT_TRUE(fixture.window.isVisible());
  EXPECT_TRUE(fixture.window.tapeWindow()->isVisible());
  EXPECT_FALSE(fixture.window.programMenu()->isVisible());
}

TEST(Tray, OneClickOpensTheProgramMenu) {
  TrayFixture fixture;
  emit fixture.tray->icon()->activated(QSystemTrayIcon::Trigger);
  fixture.waitPastDoubleClick();
  EXPECT_TRUE(fixture.window.programMenu()->isVisible());
  fixture.window.programMenu()->hide();
}

TEST(Tray, TheIconIsMadeEvenWhenNoTrayIsThereYet) {
  TrayFixture fixture;
  // The offscreen platform has no tray; the icon waits for one.
  EXPECT_TRUE(fixture.tray->icon()->isVisible());
  EXPECT_EQ(fixture.tray->icon()->contextMenu(), fixture.window.programMenu());
}

}  // namespace
}  // namespace zentivo::ui
