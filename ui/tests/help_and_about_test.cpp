// The help window (F1 and the Help key), the names the help file gives the keys, and the
// About box of the program menu.
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "ui/app/about_box.h"
#include "ui/app/companions.h"
#include "ui/app/help_window.h"
#include "ui/calculator_window.h"
#include "ui/keypad/keypad_layout.h"
#include "ui/keypad/keypad_widget.h"
#include "window_kit/skin/skin_button.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// Reads the help source at the path the build supplies as ZENTIVO_HELP_SOURCE. A failed open
// records a non-fatal failure, and readAll on the unopened file then gives an empty string, so the
// checks that follow see no text instead of aborting.
QString helpText() {
  QFile file(QStringLiteral(ZENTIVO_HELP_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZENTIVO_HELP_SOURCE;
  return QString::fromUtf8(file.readAll());
}

// Checks that the help file never names a key by its internal resource name when the button shows
// a different label. It gathers every key spec from the standard keys, the panel keys and both
// halves of each special pair.
TEST(HelpFile, NamesTheKeysAsTheirButtonsShowThem) {
  const QString help = helpText();
  std::vector<KeySpec> keys(standardKeys().begin(), standardKeys().end());
  keys.insert(keys.end(), panelKeys().begin(), panelKeys().end());
  for (const SpecialPair& pair : specialPairs()) {
    keys.push_back(pair.first);
    keys.push_back(pair.second);
  }
  // Internal names are whole strings of three or more capitals or plus signs, such as "CPALL" or
  // "CTRL+DEL". "M+" is too short to count.
  const QRegularExpression internalName(QStringLiteral("^[A-Z+]{3,}$"));
  for (const KeySpec& key : keys) {
    const QString resource = QString::fromUtf8(key.resource);
    // Skips a key whose resource already equals its label, since the help may use that word, and
    // any resource that does not look internal.
    if (resource == QString::fromUtf8(key.label) || !internalName.match(resource).hasMatch()) continue;
    // Escapes the name because '+' is a regex operator. The \b anchors stop the name from matching
    // inside a longer word.
    const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(resource) + QStringLiteral("\\b"));
    EXPECT_FALSE(help.contains(word)) << resource.toStdString() << " is shown as \"" << key.label << "\"";
  }
}

TEST(HelpFile, ShowsInTheProgramsOwnWindowOnF1AndTheHelpKey) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  // An empty path means the help file was not found beside the program, so F1 would have nothing
  // to show. The test stops here.
  ASSERT_FALSE(helpFilePath().isEmpty()) << "the build puts the help file beside the programs";
  CCalculatorWindow window{StartSwitches{}};
  // The window is shown first so that the key events below go through a visible, active window.
  window.bringForward();
  testing::sendKey(&window, Qt::Key_F1);
  // The help window is looked up as a child of the calculator window, which is also how the
  // single-instance check below counts it.
  auto* help = window.findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Zentivo Help"));
  EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Getting started")));
  // The Help key brings the same window forward instead of opening a second one.
  auto* helpKey = window.findChild<SkinButton*>(QStringLiteral("SHELP"));
  ASSERT_NE(helpKey, nullptr);
  QTest::mouseClick(helpKey, Qt::LeftButton);
  EXPECT_EQ(window.findChildren<HelpWindow*>().size(), 1);
  // Esc closes it, and never reaches the keypad.
  window.pressKey(QStringLiteral("7"));
  QTest::keyClick(help, Qt::Key_Escape);
  QApplication::processEvents();
  // Either outcome passes: the help window may be destroyed on close or only hidden.
  EXPECT_TRUE(window.findChildren<HelpWindow*>().isEmpty() || !help->isVisible());
  EXPECT_EQ(window.engine().display(), "7.");
}

TEST(AboutBox, NamesTheProgramVersionLicenseAndLibraries) {
  // "9.8" is only the version string passed in. "Qt " keeps its trailing space so that the library
  // name is matched as a word.
  const QString text = aboutText(QStringLiteral("9.8"));
  for (const char* part : {"Zentivo 9.8", "MIT license", "Qt ", "libgsf", "FreeXL"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << " in " << text.toStdString();
}

TEST(AboutBox, OpensFromTheProgramMenu) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  auto* about = window.programMenu()->findChild<QAction*>(QStringLiteral("about"));
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), QStringLiteral("About Zentivo..."));
  QString title;
  QString text;
  // The callback runs when the About dialog opens. It copies the title and the message text, then
  // closes the dialog so the test can go on after trigger().
  testing::whenModalOpens([&](QWidget* modal) {
    title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
    modal->close();
  });
  about->trigger();
  EXPECT_EQ(title, QStringLiteral("About Zentivo"));
  EXPECT_TRUE(text.contains(QStringLiteral("MIT license")));
}

}  // namespace
}  // namespace zentivo::ui
