// "Keep the tape between runs" through the window: turned on in the options sheet, a
// column added, Exit, a new window on the same suite directory shows the same lines.
// Off, nothing is kept. Save Tape and Open Tape on the tape's right-click menu.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTextEdit>
#include <filesystem>

#include "core/kept_tape.h"
#include "ui/calculator_window.h"
#include "ui/options/option_property_sheet.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// The tape text that typeColumn produces for 12 + 3 =. It is the two entries, a rule line and the
// running subtotal 15, each line ending in a newline.
const QString kColumn = QStringLiteral("12.\n+  3.\n----------------------------\nRunning SubTotal  15\n");

// Turns the keep option on or off through the real options sheet. The modal hook ticks the
// "keepTape" box and accepts, first requiring that the box starts unticked.
void setKeepTapeInOptionsSheet(CCalculatorWindow& window, bool keep) {
  testing::whenModalOpens([keep](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    auto* box = sheet->findChild<QCheckBox*>(QStringLiteral("keepTape"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked()) << "off by default";
    box->setChecked(keep);
    sheet->accept();
  });
  window.openOptions();
}

// 12 + 3 = typed on the keyboard.
void typeColumn(CCalculatorWindow& window) {
  // The digits go as two separate key presses, as a user types 12.
  for (const int key : {Qt::Key_1, Qt::Key_2}) testing::sendKey(&window, key);
  // Plus is sent as Shift with Key_Plus, the way the keyboard delivers Shift and =. The key map
  // turns that into ADD.
  testing::sendKey(&window, Qt::Key_Plus, Qt::ShiftModifier);
  testing::sendKey(&window, Qt::Key_3);
  // = with no modifier maps to EQU, which prints the total line.
  testing::sendKey(&window, Qt::Key_Equal);
}

// Runs once with the option on and once with it off. Each run gets its own application scope and
// temporary home, so a kept file from one run cannot reach the other.
class KeptTapeWindow : public ::testing::TestWithParam<bool> {
 protected:
  testing::ApplicationScope application;
  testing::TemporaryHome home;
};

// The first window lives in an inner scope and is destroyed there. The second window then has to
// get the tape and the option from what was stored, not from memory.
TEST_P(KeptTapeWindow, TheTapeComesBackOnlyWhenKept) {
  const bool keep = GetParam();
  {
    CCalculatorWindow window{StartSwitches{}};
    setKeepTapeInOptionsSheet(window, keep);
    typeColumn(window);
    ASSERT_EQ(window.tapeWindow()->tapeFieldText(), kColumn);
    window.close();  // closing the window is Exit
  }
  CCalculatorWindow restarted{StartSwitches{}};
  // The option itself is stored too, not only the tape text.
  EXPECT_EQ(restarted.currentOptions().keepTape, keep);
  const QString shown = restarted.tapeWindow()->tapeFieldText();
  // Off: the new window shows an empty tape, and no kept file exists at all.
  if (!keep) {
    EXPECT_EQ(shown, QString()) << shown.toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(core::keptTapePath().string())));
    return;
  }
  // On: the old column comes back first, followed by a "==== kept from " marker line.
  EXPECT_TRUE(shown.startsWith(kColumn + QStringLiteral("==== kept from "))) << shown.toStdString();
  // The registers start empty; the new work goes on below the kept lines.
  EXPECT_EQ(restarted.engine().accumulator(), 0);
  restarted.pressKey(QStringLiteral("7"));
  restarted.pressKey(QStringLiteral("ADD"));
  const QString after = restarted.tapeWindow()->tapeFieldText();
  EXPECT_TRUE(after.startsWith(shown)) << after.toStdString();
  // The new entry "7." comes right after the marker line, which ends in " ====".
  EXPECT_TRUE(after.endsWith(QStringLiteral(" ====\n7.\n"))) << after.toStdString();
}

// The parameter name gives the instantiations readable "On" and "Off" suffixes instead of indexes.
INSTANTIATE_TEST_SUITE_P(Option, KeptTapeWindow, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& option) { return option.param ? "On" : "Off"; });

// A kept tape file holding "99." exists before any window opens, and the keepTape call that writes
// it must return false. With the option at its default of off, the window still shows an empty
// tape.
TEST(KeptTapeWindowOff, AKeptFileFromBeforeIsNotShown) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  ASSERT_FALSE(core::keepTape(core::keptTapePath(), "99.\n"));
  CCalculatorWindow window{StartSwitches{}};
  EXPECT_EQ(window.tapeWindow()->tapeFieldText(), QString());
}

TEST(KeptTapeWindowOn, AFailedSaveDoesNotStopExit) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  // A folder where the kept tape's file should be: the save fails.
  ASSERT_TRUE(std::filesystem::create_directories(core::keptTapePath()));
  CCalculatorWindow window{StartSwitches{}};
  CalculatorOptions options = window.currentOptions();
  options.keepTape = true;
  window.applyOptions(options);
  typeColumn(window);
  // The spy counts exitRequested emissions from this point on.
  QSignalSpy exitRequested(&window, &CCalculatorWindow::exitRequested);
  window.exitProgram();
  // Exit still happens exactly once and the window is hidden, even though the kept tape could not
  // be written.
  EXPECT_EQ(exitRequested.count(), 1);
  EXPECT_FALSE(window.isVisible());
}

// A synthetic right-click is sent to the tape field's viewport, and the menu it opens is taken
// from the active popup.
TEST(TapeMenu, OffersTheProgramMenusSaveAndOpenTape) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  window.bringForward();
  QWidget* viewport = window.tapeWindow()->tapeField()->viewport();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(viewport, &rightClick);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  // Compares QAction pointers, so the tape menu must hold the program menu's own action objects,
  // not copies with the same text.
  for (const char* name : {"saveTape", "openTape"}) {
    auto* programAction = window.programMenu()->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(programAction, nullptr) << name;
    EXPECT_TRUE(actions.contains(programAction)) << name << ": the program menu's own entry";
  }
  // An entry containing "Copy" shows that the text field's own context entries are still there
  // next to the added ones.
  EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](const QAction* action) {
    return action->text().contains(QStringLiteral("Copy"));
  })) << "the field's own entries stay";
  // The popup is closed so it does not stay open past the test.
  menu->close();
}

}  // namespace
}  // namespace zentivo::ui
