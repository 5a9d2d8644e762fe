// The window as a new user meets it: the tax list kept by "OK", notes on the tape,
// options restored at start, termination signals, the tape on the screen, whole tape
// lines, the status line's decimals, Ctrl+U without a currency, the tray wording and
// pasting a number.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <csignal>
#include <map>
#include <string>

#include "settings/profile_settings.h"
#include "ui/program_menu.h"
#include "ui/app/screen_fit.h"
#include "window_kit/termination_signals.h"
#include "ui/application.h"
#include "ui/calculator_window.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/options/option_property_sheet.h"
#include "ui/options/tax_info_page.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// Members are built in the order they are declared. That puts the application scope and the
// temporary home in place before the window is constructed.
class NewUserWindow : public ::testing::Test {
 protected:
  // Splits the text on spaces. A token that starts with a digit is sent one character at a time,
  // with '.' sent as DECIMAL; any other token is sent whole as an operation name. For example,
  // "100 TAX" sends 1, 0, 0 and then TAX.
  void press(const QString& keys) {
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (key.front().isDigit()) {
        for (const QChar digit : key) window.pressKey(digit == QLatin1Char('.') ? QStringLiteral("DECIMAL") : QString(digit));
      } else {
        window.pressKey(key);
      }
    }
  }
  // Unlike press, this sends a real key event, so it goes through the window's key mapping.
  void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { testing::sendKey(&window, key, modifiers); }
  QTextEdit* tapeField() const { return window.tapeWindow()->tapeField(); }
  QString tapeText() const { return window.tapeWindow()->tapeFieldText(); }

  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
};

// Accepting the sheet with OK must apply the new tax without Apply. At 7.5%, 100 TAX shows 107.5.
TEST_F(NewUserWindow, OkOnTheOptionsSheetKeepsANewTax) {
  testing::whenModalOpens([](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    ASSERT_NE(sheet, nullptr);
    sheet->tabs()->setCurrentIndex(2);
    sheet->taxPage()->addRecord({.enabled = true, .name = "VAT", .rateText = "7.5", .onTopOfTaxes = false});
    sheet->accept();  // "OK" without "Apply"
  });
  window.openOptions();
  press(QStringLiteral("100 TAX"));
  EXPECT_EQ(window.engine().display(), "107.5");

  // A second opening of the sheet reads the stored tax list and then rejects, so the check itself
  // changes nothing.
  std::vector<core::TaxRecord> shown;
  testing::whenModalOpens([&shown](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    shown = sheet->taxPage()->records();
    sheet->reject();
  });
  window.openOptions();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].name, "VAT");
}

// Cancel drops the added tax, so 100 TAX leaves 100 on the display.
TEST_F(NewUserWindow, CancelOnTheOptionsSheetDropsANewTax) {
  testing::whenModalOpens([](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    sheet->taxPage()->addRecord({.enabled = true, .name = "VAT", .rateText = "7.5", .onTopOfTaxes = false});
    sheet->reject();
  });
  window.openOptions();
  press(QStringLiteral("100 TAX"));
  EXPECT_EQ(window.engine().display(), "100");
}

// Types text into the tape field as the keyboard would, at its end.
void typeIntoTape(QTextEdit* field, const QString& text) {
  // Moves the cursor to the end so the note follows the existing tape. Each character is then sent
  // as a key event with key code 0 that carries only the text.
  field->moveCursor(QTextCursor::End);
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

// The note is typed after the 12 + 3 column and before the next entry begins.
TEST_F(NewUserWindow, ANoteTypedIntoTheTapeKeepsItsOwnLine) {
  press(QStringLiteral("12 ADD 3 EQU"));
  window.setTapeFocus(true);
  typeIntoTape(tapeField(), QStringLiteral("Invoice 42"));
  window.setTapeFocus(false);
  press(QStringLiteral("5 ADD 5 EQU"));
  const QString text = tapeText();
  EXPECT_TRUE(text.contains(QStringLiteral("\nInvoice 42\n5.\n+  5.\n"))) << text.toStdString();
  // "425" would mean the next entry's 5 had been joined onto the end of "Invoice 42".
  EXPECT_FALSE(text.contains(QStringLiteral("425"))) << text.toStdString();
  // Copy All copies the note as typed.
  window.pressKey(QStringLiteral("CPALL"));
  // Copy All puts the whole tape text, note included, on the clipboard exactly as shown.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

// The note goes in at the top while 3 is still being typed. The 4 typed afterwards still joins
// that number to make 34, so 12 + 34 shows 46.
TEST_F(NewUserWindow, ANoteAboveTheLiveLineLeavesTheNumberBeingTyped) {
  press(QStringLiteral("12 ADD 3"));
  QTextCursor cursor(tapeField()->document());
  cursor.insertText(QStringLiteral("Groceries\n"));  // at the top of the tape
  press(QStringLiteral("4 EQU"));
  const QString text = tapeText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Groceries\n12.\n+  34.\n"))) << text.toStdString();
  EXPECT_EQ(window.engine().display(), "46");
}

// exitProgram stores the options. The restarted window must show the status bar and the red hints,
// and its options must say so too.
TEST(StoredOptions, StatusBarAndRedHintsComeBackAtStart) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  {
    CCalculatorWindow window{StartSwitches{}};
    CalculatorOptions options = window.currentOptions();
    options.statusBar = true;
    options.redHints = true;
    window.applyOptions(options);
    window.exitProgram();
  }
  CCalculatorWindow restarted{StartSwitches{}};
  EXPECT_TRUE(restarted.tapeWindow()->statusVisible());
  EXPECT_TRUE(restarted.keypad()->redHintsVisible());
  EXPECT_TRUE(restarted.currentOptions().statusBar);
  EXPECT_TRUE(restarted.currentOptions().redHints);
}

// The process raises SIGTERM at itself. The watcher's received signal is wired to exitProgram, and
// the test waits up to 5000 ms for exitRequested. The status bar shown just before must be stored
// as displayStatus 1.
TEST(TerminationSignal, EndsTheProgramAsExitDoes) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  TerminationSignals watcher;
  QObject::connect(&watcher, &TerminationSignals::received, &window, &CCalculatorWindow::exitProgram);
  QSignalSpy exitRequested(&window, &CCalculatorWindow::exitRequested);
  QSignalSpy received(&watcher, &TerminationSignals::received);
  window.setStatusBarVisible(true);
  std::raise(SIGTERM);
  ASSERT_TRUE(exitRequested.wait(5000));
  EXPECT_EQ(settings::loadProfile().displayStatus, 1);
  // SIGHUP takes the same way; the program already ending does not end twice.
  std::raise(SIGHUP);
  ASSERT_TRUE(received.wait(5000));
  // The watcher reports the second signal with SIGHUP as its argument, but exitRequested stays at
  // one.
  EXPECT_EQ(received.count(), 2);
  EXPECT_EQ(received.at(1).at(0).toInt(), SIGHUP);
  EXPECT_EQ(exitRequested.count(), 1);
}

// The window is put at the top-left corner of the available area, and in the tape-only view both
// the tape and the window must still lie inside it.
TEST_F(NewUserWindow, TheTapeOnlyViewKeepsTheTapeOnTheScreen) {
  const QRect screen = window.screen()->availableGeometry();
  window.bringForward();
  window.move(screen.topLeft());
  window.setTapeOnly(true);
  const QRect tape = window.tapeWindow()->frameGeometry();
  EXPECT_TRUE(screen.contains(tape)) << tape.x() << "," << tape.y() << " " << tape.width() << "x" << tape.height();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

// Only the overflow is moved. x = -69 becomes 0. At (1100, 900) a 290x320 window becomes 1280-290
// = 990 and 1024-320 = 704. A window that already fits is left where it is.
TEST(ScreenFit, MovesAWindowBackOntoTheScreenAsLittleAsNeeded) {
  const QRect screen(0, 0, 1280, 1024);
  EXPECT_EQ(keptOnScreen(QRect(-69, 300, 290, 320), screen), QPoint(0, 300));
  EXPECT_EQ(keptOnScreen(QRect(1100, 900, 290, 320), screen), QPoint(990, 704));
  EXPECT_EQ(keptOnScreen(QRect(100, 100, 290, 320), screen), QPoint(100, 100));
}

TEST(ScreenFit, CentresTheKeypadAndTheTapeAsOnePair) {
  struct Case {
    QSize upper, lower;
    QRect screen;
    QPoint expected;
  };
  // Worked example for the first row: the pair is 369 wide and 396+320 = 716 tall, so x =
  // (1280-369)/2 = 455 and y = (1000-716)/2 = 142. In the second row the 500-wide tape sets the
  // pair's width: x = (1000-500)/2 + (500-300)/2 = 350 and y = (800-700)/2 = 50.
  const Case cases[] = {
      // 1280x1000 with the 369x396 keypad over a 369x320 tape: the tape's bottom at 858, not 1018.
      {{369, 396}, {369, 320}, QRect(0, 0, 1280, 1000), {455, 142}},
      // A wider tape: the keypad stays centred over it.
      {{300, 400}, {500, 300}, QRect(0, 0, 1000, 800), {350, 50}},
      // A second screen to the right, with a panel at its top.
      {{369, 396}, {369, 320}, QRect(1280, 30, 1920, 1050), {1280 + 775, 30 + 167}},
      // Taller than the screen: the pair's top on the screen's top.
      {{369, 396}, {369, 320}, QRect(0, 0, 800, 600), {215, 0}},
  };
  // The screen width is streamed on failure so a failing row can be identified.
  for (const Case& c : cases) EXPECT_EQ(centredPair(c.upper, c.lower, c.screen), c.expected) << c.screen.width();
}

TEST(ScreenFit, PutsAWindowBesideItsOwnerWithoutCoveringIt) {
  struct Case {
    const char* name;
    QRect owner;
    QRect expected;
  };
  // The window asks for 760x640 with 480 as the narrowest width. With the owner at 100..469, the
  // right side has 811 free, so the window goes at 469. With the owner at 850 only the left fits,
  // at 850-760 = 90. When neither side reaches 480, the window is put at x 0 and y 1000-640 = 360.
  const QRect screen(0, 0, 1280, 1000);
  const Case cases[] = {
      {"room on the right", QRect(100, 50, 369, 716), QRect(469, 50, 760, 640)},
      {"room on the left only", QRect(850, 50, 369, 716), QRect(90, 50, 760, 640)},
      {"narrowed on the wider side", QRect(455, 142, 369, 716), QRect(800, 142, 480, 640)},
      {"no side wide enough: kept on the screen", QRect(300, 600, 685, 380), QRect(0, 360, 480, 640)},
  };
  for (const Case& c : cases) EXPECT_EQ(besideWindow(c.owner, QSize(760, 640), 480, screen), c.expected) << c.name;
}

// At twice the scale the pair is taller than the screen: the tape goes beside the
// keypad, no taller than the screen, instead of hanging below it.
TEST(ScreenFit, DocksTheTapeBelowWhenThePairFitsElseBeside) {
  struct Case {
    const char* name;
    QRect keypad;
    QSize tape;
    QRect expected;
  };
  const QRect screen(0, 0, 1600, 1000);
  // First row: 100+396 = 496, and 496+320 = 816 fits in 1000, so the tape docks below. With the
  // keypad at 1300, the 369-wide tape is moved left to 1600-369 = 1231. At 2x, 792+640 is taller
  // than the screen, so the tape goes beside the keypad, narrowed to the 430 left on the right or
  // placed left at 860-738 = 122.
  const Case cases[] = {
      {"below, centred", QRect(400, 100, 369, 396), {369, 320}, QRect(400, 496, 369, 320)},
      {"below, kept from the right edge", QRect(1300, 100, 300, 396), {369, 320}, QRect(1231, 496, 369, 320)},
      {"2x: beside on the right", QRect(430, 0, 740, 792), {738, 640}, QRect(1170, 0, 430, 640)},
      {"2x near the right edge: beside on the left", QRect(860, 0, 740, 792), {738, 640}, QRect(122, 0, 738, 640)},
      {"taller than the screen: cut to its height", QRect(0, 0, 740, 900), {738, 1200}, QRect(740, 0, 738, 1000)},
  };
  for (const Case& c : cases) EXPECT_EQ(dockedTape(c.keypad, c.tape, screen), c.expected) << c.name;
}

TEST_F(NewUserWindow, TheFirstShowPutsTheKeypadAndTheTapeOnTheScreenTogether) {
  window.bringForward();
  const QRect area = window.screen()->availableGeometry();
  const QRect keypad = window.frameGeometry();
  const QRect tape = window.tapeWindow()->frameGeometry();
  // QRect's bottom is inclusive, so a top of bottom + 1 means the tape touches the keypad with no
  // gap and no overlap.
  EXPECT_EQ(tape.top(), keypad.bottom() + 1);
  EXPECT_GE(keypad.top(), area.top());
  EXPECT_TRUE(area.contains(keypad.topLeft()));
  // Centred across the screen, wherever Qt would have put a window never moved.
  EXPECT_EQ(keypad.center().x(), area.center().x());
}

// Line numbering is turned on and the entries end in the long Sell Price error line. The tape must
// wrap so that no horizontal scrolling is ever possible.
TEST_F(NewUserWindow, TheTapeShowsWholeLines) {
  CalculatorOptions options = window.currentOptions();
  options.numbering = true;
  window.applyOptions(options);
  window.bringForward();
  press(QStringLiteral("2 ADD 3 EQU 1 COST3 0 SELL2"));
  QApplication::processEvents();
  EXPECT_TRUE(tapeText().contains(QStringLiteral("(Error: Sell Price of $0.00 cannot be used.)")));
  EXPECT_EQ(tapeField()->horizontalScrollBar()->maximum(), 0);
  EXPECT_LE(tapeField()->document()->idealWidth(), tapeField()->viewport()->width());
}

// Choosing 2 in the decimalPrecision box must show up in the status text, and no status line may
// begin with a space.
TEST_F(NewUserWindow, StatusLineNamesTheChosenDecimals) {
  testing::whenModalOpens([](QWidget* modal) {
    auto* sheet = qobject_cast<COptionPropertySheet*>(modal);
    sheet->findChild<QComboBox*>(QStringLiteral("decimalPrecision"))->setCurrentText(QStringLiteral("2"));
    sheet->accept();
  });
  window.openOptions();
  const QString status = window.tapeWindow()->statusField()->text();
  EXPECT_TRUE(status.contains(QStringLiteral("2 decimal places"))) << status.toStdString();
  for (const QString& line : status.split(QLatin1Char('\n'))) EXPECT_FALSE(line.startsWith(QLatin1Char(' ')));
}

// Ctrl+U with no default currency must only show a message that points to the Currency... entry.
// The tape and the "3." being typed stay as they were.
TEST_F(NewUserWindow, CurrencyConversionWithoutADefaultCurrencySaysSo) {
  press(QStringLiteral("5 ADD 3"));
  const QString before = tapeText();
  QString message;
  testing::whenModalOpens([&message](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
    modal->close();
  });
  type(Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(message.contains(QStringLiteral("No default currency"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("Currency..."))) << message.toStdString();
  EXPECT_EQ(tapeText(), before);
  EXPECT_EQ(window.engine().display(), "3.");
}

// Every program menu entry's text is collected. The login entry must be there, and no entry may
// name Windows.
TEST_F(NewUserWindow, TheStartEntryOfTheTrayNamesTheLogin) {
  QStringList texts;
  for (const QAction* action : window.programMenu()->actions()) texts << action->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Always start at login"))) << texts.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Windows")));
}

// Shift+Insert enters the clipboard's "1,234.5" as the operand after 10 ADD, so EQU gives 1,244.5.
TEST_F(NewUserWindow, ShiftInsertPastesANumber) {
  press(QStringLiteral("10 ADD"));
  QGuiApplication::clipboard()->setText(QStringLiteral("1,234.5"));
  type(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(window.engine().display(), "1,234.5");
  press(QStringLiteral("EQU"));
  EXPECT_EQ(window.engine().display(), "1,244.5");
}

// pasteNumber returns false for text that is not a number and leaves the "7." being typed alone.
TEST_F(NewUserWindow, PasteRefusesTextThatIsNotANumber) {
  press(QStringLiteral("7"));
  QGuiApplication::clipboard()->setText(QStringLiteral("Invoice 42"));
  EXPECT_FALSE(window.pasteNumber());
  EXPECT_EQ(window.engine().display(), "7.");
  // The display's context menu offers the same paste.
  QStringList texts;
  for (const QAction* action : window.displayMenu()->actions()) texts << action->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Paste")));
  QGuiApplication::clipboard()->setText(QStringLiteral("42"));
  // The display menu's first entry is used as the paste here, and it enters "42." from the
  // clipboard.
  window.displayMenu()->actions().front()->trigger();
  EXPECT_EQ(window.engine().display(), "42.");
}

// Ctrl+V flips the voiceReadback option and does not paste the "42" on the clipboard, so the
// display stays "0.".
TEST_F(NewUserWindow, CtrlVStaysTheVoiceToggle) {
  const bool before = window.currentOptions().voiceReadback;
  QGuiApplication::clipboard()->setText(QStringLiteral("42"));
  type(Qt::Key_V, Qt::ControlModifier);
  EXPECT_NE(window.currentOptions().voiceReadback, before);
  EXPECT_EQ(window.engine().display(), "0.");
}

TEST(Display, IsNeededUnlessThePlatformDrawsWithoutOne) {
  // Builds a lookup function from a map, returning nullptr for any name not in it.
  // displayAvailable is then checked against made-up environments without touching the real one.
  const auto environment = [](std::map<std::string, const char*> values) {
    return [values](const char* name) -> const char* {
      const auto found = values.find(name);
      return found == values.end() ? nullptr : found->second;
    };
  };
  // No display variables means no display. The xcb platform alone is not enough, but DISPLAY,
  // WAYLAND_DISPLAY or the offscreen platform each is.
  EXPECT_FALSE(displayAvailable(environment({})));
  EXPECT_FALSE(displayAvailable(environment({{"DISPLAY", ""}})));
  EXPECT_FALSE(displayAvailable(environment({{"QT_QPA_PLATFORM", "xcb"}})));
  EXPECT_TRUE(displayAvailable(environment({{"DISPLAY", ":11"}})));
  EXPECT_TRUE(displayAvailable(environment({{"WAYLAND_DISPLAY", "wayland-0"}})));
  EXPECT_TRUE(displayAvailable(environment({{"QT_QPA_PLATFORM", "offscreen"}})));
}

}  // namespace
}  // namespace zentivo::ui
