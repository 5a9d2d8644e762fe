// What assistive tools read of the calculator window: key names in words, the
// display's number and lamps, a name for every control, and the keyboard ways in.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include "testing/unnamed_controls.h"
#include "ui/calculator_window.h"
#include "ui/formula/formula_panel_widget.h"
#include "ui/keypad/display_field.h"
#include "ui/keypad/key_names.h"
#include "ui/keypad/keypad_widget.h"
#include "ui/scientific/scientific_keypad_widget.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"
#include "window_kit/skin/skin_button.h"

namespace zentivo::ui {
namespace {

QString accessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(text) : QString();
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void press(const char* operation) {
    SkinButton* button = window.keypad()->buttonFor(QString::fromLatin1(operation));
    if (button == nullptr) button = window.scientificKeys()->buttonFor(QString::fromLatin1(operation));
    ASSERT_NE(button, nullptr) << operation;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
};

// Faces a speech engine reads badly get names in words; the description gives the shortcut.
TEST_F(AccessibilityTest, KeysAreNamedInWordsWithTheirShortcut) {
  window.pressKey(QStringLiteral("Scientific"));
  struct NamedKey {
    const char* operation;
    const char* name;
    const char* description;
  };
  const NamedKey keys[] = {
      {"ADD", "Add", "Shortcut: +"},          {"EQU", "Equals", "Shortcut: = or Enter"},
      {"POSNEG", "Change sign", "Shortcut: ~"}, {"MS", "Memory subtract", ""},
      {"LN", "Natural logarithm", ""},         {"1/X", "Reciprocal", ""},
      {"FRAC", "Fraction", ""},                {"F-E", "Scientific notation", ""},
  };
  for (const auto& key : keys) {
    SkinButton* button = window.keypad()->buttonFor(QString::fromLatin1(key.operation));
    if (button == nullptr) button = window.scientificKeys()->buttonFor(QString::fromLatin1(key.operation));
    ASSERT_NE(button, nullptr) << key.operation;
    EXPECT_EQ(accessibleText(button, QAccessible::Name).toStdString(), key.name);
    if (*key.description != '\0') {
      EXPECT_EQ(accessibleText(button, QAccessible::Description).toStdString(), key.description);
    }
  }
  // A shifted key takes the name of what it now does.
  press("SHIFT");
  EXPECT_EQ(accessibleText(window.scientificKeys()->buttonFor(QStringLiteral("ASIN")), QAccessible::Name), "Arc sine");
}

// Every key of both pads and the panel has a name from the table, not its face.
TEST_F(AccessibilityTest, EveryKeyHasANameInTheTable) {
  window.pressKey(QStringLiteral("Scientific"));
  for (SkinButton* button : window.findChildren<SkinButton*>()) {
    if (!button->isVisibleTo(&window)) continue;
    const QString name = accessibleText(button, QAccessible::Name);
    bool listed = false;
    for (const QString& operation : {button->property("operation").toString(), button->objectName()}) {
      if (const KeyName* key = findKeyName(operation)) listed = listed || name == QString::fromUtf8(key->name);
    }
    EXPECT_TRUE(listed) << button->objectName().toStdString() << " reads \"" << name.toStdString() << "\"";
  }
}

// The display reads as the number shown, with its lamps; SHIFT and the angle keys read as toggles.
TEST_F(AccessibilityTest, DisplayReadsTheNumberAndTheLampsTheirState) {
  for (const char* key : {"1", "2", "ADD", "3", "EQU"}) press(key);
  QAccessibleInterface* display = QAccessible::queryAccessibleInterface(window.display());
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->role(), QAccessible::StaticText);
  EXPECT_EQ(display->text(QAccessible::Name), window.display()->text().trimmed());
  EXPECT_TRUE(display->text(QAccessible::Name).startsWith(QStringLiteral("15"))) << display->text(QAccessible::Name).toStdString();
  ASSERT_NE(display->textInterface(), nullptr);
  EXPECT_EQ(display->textInterface()->text(0, display->textInterface()->characterCount()),
            display->text(QAccessible::Name));

  window.pressKey(QStringLiteral("Scientific"));
  EXPECT_TRUE(display->text(QAccessible::Description).contains(QStringLiteral("DEG")))
      << display->text(QAccessible::Description).toStdString();
  SkinButton* shift = window.scientificKeys()->buttonFor(QStringLiteral("SHIFT"));
  QAccessibleInterface* shiftKey = QAccessible::queryAccessibleInterface(shift);
  EXPECT_TRUE(shiftKey->state().checkable);
  EXPECT_FALSE(shiftKey->state().checked);
  press("SHIFT");
  EXPECT_TRUE(shiftKey->state().checked);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(window.scientificKeys()->buttonFor(QStringLiteral("DEG")))
                  ->state()
                  .checked);
}

TEST_F(AccessibilityTest, EveryControlOfTheWindowAndTapeHasAName) {
  window.pressKey(QStringLiteral("Scientific"));
  EXPECT_EQ(test_support::unnamedControls(&window).join(", ").toStdString(), "");
  EXPECT_EQ(test_support::unnamedControls(window.tapeWindow()).join(", ").toStdString(), "");
}

// The options sheet names its controls; the keyboard list reads as its label, not its value.
TEST_F(AccessibilityTest, OptionsSheetNamesItsControls) {
  QString unnamed = QStringLiteral("not opened");
  QString keypadList;
  testing::whenModalOpens([&](QWidget* sheet) {
    unnamed = test_support::unnamedControls(sheet).join(QStringLiteral(", "));
    for (auto* box : sheet->findChildren<QComboBox*>()) {
      if (box->itemText(0) != QLatin1String("None")) continue;
      // A combo box reads as its value; its label comes through the "labelled by" relation.
      for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label)) {
        keypadList = label->text(QAccessible::Name);
      }
    }
    static_cast<QDialog*>(sheet)->reject();
  });
  window.openOptions();
  EXPECT_EQ(unnamed.toStdString(), "");
  EXPECT_EQ(keypadList.toStdString(), "Select Canon USB keyboard Input:");
}

// On a fresh start Ctrl+J opens the sheet of calculators (it used to do nothing).
TEST_F(AccessibilityTest, CtrlJOpensTheCalculatorSheetOnAFreshStart) {
  QString opened;
  testing::whenModalOpens([&opened](QWidget* modal) {
    opened = modal->windowTitle();
    static_cast<QDialog*>(modal)->reject();
  });
  testing::sendKey(&window, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(opened, "Calculator Function");
}

// Ctrl+K switches the keypads and Ctrl+L opens the formulas, with no mouse.
TEST_F(AccessibilityTest, KeyboardOpensTheScientificKeypadAndTheFormulas) {
  window.show();
  ASSERT_FALSE(window.scientificKeys()->isVisible());
  testing::sendKey(&window, Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(window.scientificKeys()->isVisible());
  testing::sendKey(&window, Qt::Key_L, Qt::ControlModifier);
  ASSERT_NE(window.formulaPanel(), nullptr);
  EXPECT_FALSE(window.formulaPanel()->isHidden());
}

// After Ctrl+T gave the keys to the tape, Escape gives them back: typed digits reach
// the display again (they used to be lost until Ctrl+T).
TEST_F(AccessibilityTest, EscapeOnTheTapeGivesTheKeysBackToTheKeypad) {
  testing::sendKey(&window, Qt::Key_T, Qt::ControlModifier);
  QWidget* tape = window.tapeWindow()->tapeField();
  testing::sendKey(tape, Qt::Key_Escape);
  testing::sendKey(&window, Qt::Key_7);
  EXPECT_TRUE(window.display()->text().startsWith(QStringLiteral("7"))) << window.display()->text().toStdString();
}

// Every button of the formula panel is reached by Tab.
TEST_F(AccessibilityTest, FormulaPanelButtonsTakeTheFocus) {
  window.pressKey(QStringLiteral("Scientific"));
  window.pressKey(QStringLiteral("FORMULA"));
  const auto buttons = window.formulaPanel()->findChildren<SkinButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  for (SkinButton* button : buttons) {
    EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << button->objectName().toStdString();
  }
}

// With a 16 pt system font the tape's figures grow with it (they stayed at 13 px).
TEST(LargeFontTest, TheTapeFollowsTheSystemFontSize) {
  testing::ApplicationScope application;
  const QFont usual = QApplication::font();
  const int usualPixels = tapeFontPixels();
  QFont large = usual;
  large.setPointSize(16);
  QApplication::setFont(large);
  const int largePixels = tapeFontPixels();
  QApplication::setFont(usual);
  EXPECT_GE(usualPixels, 13);
  EXPECT_GT(largePixels, usualPixels);
  EXPECT_GE(largePixels, 20);
}

// With a 16 pt system font the keys and the display grow, so their text stays whole.
TEST(LargeFontTest, KeysAndTheDisplayGrowWithTheSystemFont) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  const QFont usual = QApplication::font();
  CKeypad usualKeys;
  const QSize usualDisplay = CDisplayField().sizeHint();
  QFont large = usual;
  large.setPointSize(16);
  QApplication::setFont(large);
  CKeypad largeKeys;
  const QSize largeDisplay = CDisplayField().sizeHint();
  QApplication::setFont(usual);
  const auto key = [](const CKeypad& pad) { return pad.buttonFor(QStringLiteral("7"))->minimumSize(); };
  EXPECT_GT(key(largeKeys).height(), key(usualKeys).height());
  EXPECT_GT(largeDisplay.height(), usualDisplay.height());
}

}  // namespace
}  // namespace zentivo::ui
