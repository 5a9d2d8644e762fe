// A calculator dialog finished from the keyboard: Return adds a list's value,
// presses a focused button and otherwise calculates; Tab passes the fields the
// user cannot type into.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "catalogue/calculator_catalogue.h"
#include "testing/unnamed_controls.h"
#include "tools/tool_calculators.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/list_field_editor.h"
#include "ui/financial/tests/test_support.h"

namespace zentivo::ui::financial {
namespace {

using testing::ScriptedPrompts;

// Sends the key down and then the key up straight to the target with sendEvent, so both run
// synchronously and the widget has handled the key by the time press returns.
void press(QWidget* target, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QApplication::sendEvent(target, &up);
}

// Each test gets a fresh history and set of scripted prompts, and every dialog the test opens
// shares them, so a test can count calculations and inspect what the dialog asked for.
class DialogKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::testApplication(); }

  // Builds a dialog for a catalogue id, wired to the fixture's history and prompts; the dialog is
  // not shown, so tests that need focus or a tab chain call show themselves.
  std::unique_ptr<CCalculatorDialog> open(const std::string& id) {
    auto calculator = catalogue::findCalculator(id);
    EXPECT_TRUE(calculator.has_value()) << id;
    return std::make_unique<CCalculatorDialog>(*calculator, history, prompts);
  }
  // Finds a child by object name, typed as a line edit unless another widget type is given; a
  // missing child records a failure and returns null.
  template <typename Widget = QLineEdit>
  static Widget* child(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  calculators::ResultHistory history;
  ScriptedPrompts prompts;
};

// Each value is typed and followed by Return and then Enter, but Enter is sent only if the entry
// still holds text; expecting "100,200,300" means Return alone adds the value once and clears the
// entry.
TEST_F(DialogKeyboardTest, ReturnInTheCashFlowBoxAddsTheValue) {
  auto dialog = open("net-present-value");
  auto* flows = child<CListFieldEditor>(dialog.get(), "cash-flows");
  for (const char* value : {"100", "200", "300"}) {
    flows->entry()->setText(QString::fromLatin1(value));
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
      if (!flows->entry()->text().isEmpty()) press(flows->entry(), key);
    }
  }
  EXPECT_EQ(flows->text(), "100,200,300");
  EXPECT_TRUE(flows->entry()->text().isEmpty());
  EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
}

// The dialog first calculates once, so the history holds one result; keys pressed on the focused
// buttons must then act on those buttons without running a second calculation.
TEST_F(DialogKeyboardTest, ReturnOnAFocusedButtonPressesThatButton) {
  auto dialog = open("loan-payment");
  dialog->show();
  child(dialog.get(), "amount")->setText("10000");
  child(dialog.get(), "rate")->setText("6");
  child(dialog.get(), "length")->setText("5");
  ASSERT_TRUE(dialog->calculate());
  ASSERT_EQ(history.count(), 1);

  auto* save = child<QPushButton>(dialog.get(), "save");
  save->setFocus();
  press(save, Qt::Key_Return);
  // A save request shows up as one file-filter prompt in the scripted prompts.
  EXPECT_EQ(prompts.filters.size(), 1u) << "Save asks for a file";
  EXPECT_EQ(history.count(), 1) << "no second calculation";

  bool done = false;
  // Connected before the key press, so a rejection triggered by Enter on the done button is
  // recorded.
  QObject::connect(dialog.get(), &QDialog::rejected, [&done] { done = true; });
  auto* doneButton = child<QPushButton>(dialog.get(), "done");
  doneButton->setFocus();
  press(doneButton, Qt::Key_Enter);
  EXPECT_TRUE(done);
  EXPECT_EQ(history.count(), 1);
}

// Return in a focused input field runs the calculation, which fills the read-only result field.
TEST_F(DialogKeyboardTest, ReturnInAFieldCalculates) {
  auto dialog = open("effective-rate");
  auto* rate = child(dialog.get(), "rate");
  rate->setText("10");
  rate->setFocus();
  press(rate, Qt::Key_Return);
  EXPECT_FALSE(child(dialog.get(), "result-effective-rate")->text().isEmpty());
}

// Every calculator of the catalogue: no read-only field (a result, or an input
// its choices fill) is reached by Tab.
TEST_F(DialogKeyboardTest, NoReadOnlyFieldIsInTheTabChain) {
  // Dialogs here are never shown; only each read-only edit's focus policy is checked, and it must
  // lack the TabFocus bit.
  const std::vector<calculators::CalculatorDescription> calculators = catalogue::allCalculators();
  for (const auto& calculator : calculators) {
    calculators::ResultHistory own;
    CCalculatorDialog dialog(calculator, own, prompts);
    for (const auto* edit : dialog.findChildren<QLineEdit*>()) {
      if (!edit->isReadOnly()) continue;
      EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus) << calculator.id << ": " << edit->objectName().toStdString();
    }
  }
}

// Every calculator's dialog gives each control a name a screen reader reads.
TEST_F(DialogKeyboardTest, EveryCalculatorDialogNamesItsControls) {
  for (const auto& calculator : catalogue::allCalculators()) {
    calculators::ResultHistory own;
    CCalculatorDialog dialog(calculator, own, prompts);
    // Joining the unnamed controls and comparing with an empty string puts the names of any
    // offenders in the failure output.
    EXPECT_EQ(test_support::unnamedControls(&dialog).join(", ").toStdString(), "") << calculator.id;
  }
}

// The dialog is shown so the focus chain is live; a single Tab from the first age field must land
// on the balance field.
TEST_F(DialogKeyboardTest, TabFromTheAgeGoesPastLifeExpectancyToTheBalance) {
  auto dialog = open("pension-benefit");
  dialog->show();
  auto* age = child(dialog.get(), "first-age");
  age->setFocus();
  press(age, Qt::Key_Tab);
  ASSERT_NE(dialog->focusWidget(), nullptr);
  EXPECT_EQ(dialog->focusWidget()->objectName().toStdString(), "balance");
}

}  // namespace
}  // namespace zentivo::ui::financial
