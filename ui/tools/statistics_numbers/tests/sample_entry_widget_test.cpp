// The averages and regression dialogs opened as the page buttons open them,
// their samples typed through the spin entry as a user would.
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>

#include "catalogue/calculator_catalogue.h"

#include "calculators/messages.h"
#include "calculators/state_record.h"
#include "settings/state_block.h"
#include "tools/statistics/statistics_calculators.h"
#include "tools/statistics/statistics_messages.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/calculator_sheet.h"
#include "ui/financial/tests/test_support.h"
#include "ui/tools/statistics_numbers/tool_dialogs.h"

namespace zentivo::ui::tools {
namespace {

using financial::testing::ScriptedPrompts;
using financial::testing::whenModalOpens;

// Reports a missing name as a test failure and returns the pointer as found.
template <typename Widget>
Widget* child(QWidget* dialog, const char* name) {
  auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

void type(QWidget* dialog, const char* field, const char* text) {
  child<QLineEdit>(dialog, field)->setText(QString::fromLatin1(text));
}

void press(QWidget* dialog, const char* name) { child<QPushButton>(dialog, name)->click(); }

std::string textOf(QWidget* dialog, const char* field) {
  return child<QLineEdit>(dialog, field)->text().toStdString();
}

// The row count of the list view's model is the number of samples entered so far.
int listedSamples(QWidget* dialog) { return child<QListView>(dialog, "sample-list")->model()->rowCount(); }

class SampleEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { financial::testing::testApplication(); }

  // Opens the dialog of a page button and acts in it before Done.
  void open(const char* calculatorId, std::function<void(QWidget*)> act) {
    // The handler is registered before the open call, because that call does not return until Done
    // is pressed inside the handler.
    whenModalOpens([act = std::move(act)](QWidget* dialog) {
      act(dialog);
      press(dialog, "done");
    });
    openStatisticsOrNumberTool(nullptr, session, prompts, calculatorId);
  }

  // The session writes into this block, so tests can read the saved state back from it or start a
  // new session on it.
  settings::StateBlock block{};
  financial::CalculatorSession session{block};
  ScriptedPrompts prompts;
};

TEST_F(SampleEntryTest, AveragesOfSamplesEnteredThroughTheSpin) {
  open("statistics-average", [this](QWidget* dialog) {
    type(dialog, "count", "3");
    for (const char* value : {"2", "4"}) {
      type(dialog, "sample-value", value);
      press(dialog, "enter-sample");
    }
    // After two entries, the spin moves on to the next sample number, 3.
    EXPECT_EQ(child<QSpinBox>(dialog, "sample-number")->value(), 3);
    EXPECT_EQ(listedSamples(dialog), 2);

    // Calculate with 2 of 3 samples is refused with kFewerSamples and leaves the mean empty.
    press(dialog, "calculate");  // two of three samples
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], zentivo::tools::messages::kFewerSamples);
    EXPECT_EQ(textOf(dialog, "result-mean"), "");

    type(dialog, "sample-value", "9");
    press(dialog, "enter-sample");
    // The spin's top is the count, so entering the last sample leaves it at 3 instead of moving
    // on.
    EXPECT_EQ(child<QSpinBox>(dialog, "sample-number")->value(), 3);  // stays at n
    EXPECT_EQ(listedSamples(dialog), 3);
    child<QSpinBox>(dialog, "sample-number")->setValue(2);
    EXPECT_EQ(textOf(dialog, "sample-value"), "4");  // the stored value

    press(dialog, "calculate");
    // Still one message, so this Calculate succeeded.
    EXPECT_EQ(prompts.messages.size(), 1u);
    // Samples 2, 4 and 9 sum to 15, and 15 / 3 gives a mean of 5. Their deviations are -3, -1 and
    // 4, whose squares sum to 26; dividing by n - 1 = 2 gives 13.
    EXPECT_EQ(textOf(dialog, "result-mean"), "5.00000000");
    EXPECT_EQ(textOf(dialog, "result-variance"), "13.00000000");
    EXPECT_EQ(textOf(dialog, "result-sum"), "15.00000000");

    // Clear ALL empties the samples and sets the spin back to 1. In this layout, which is not
    // pairs, it keeps the count of 3.
    press(dialog, "clear-samples");
    EXPECT_EQ(listedSamples(dialog), 0);
    EXPECT_EQ(child<QSpinBox>(dialog, "sample-number")->value(), 1);
    EXPECT_EQ(textOf(dialog, "count"), "3");
    press(dialog, "calculate");
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1], zentivo::tools::messages::kFewerSamples);
  });
  // Reopened in the same run: the last record with its samples.
  open("statistics-average", [](QWidget* dialog) {
    EXPECT_EQ(listedSamples(dialog), 3);
    EXPECT_EQ(textOf(dialog, "result-mean"), "5.00000000");
  });
}

TEST_F(SampleEntryTest, ChangingTheCountResizesWithZeros) {
  open("statistics-average", [](QWidget* dialog) {
    type(dialog, "count", "2");
    type(dialog, "sample-value", "7.25");
    press(dialog, "enter-sample");
    type(dialog, "sample-value", "1");
    press(dialog, "enter-sample");
    // Raising the count from 2 to 4 adds samples 3 and 4 as zeros and raises the spin's top to 4.
    type(dialog, "count", "4");
    auto* spin = child<QSpinBox>(dialog, "sample-number");
    EXPECT_EQ(spin->maximum(), 4);
    spin->setValue(4);
    EXPECT_EQ(textOf(dialog, "sample-value"), "0");
    spin->setValue(1);
    // The box shows the stored value at full precision, not a rounded form.
    EXPECT_EQ(textOf(dialog, "sample-value"), "7.25");  // in full
    auto* list = child<QListView>(dialog, "sample-list");
    // Row 1 of the list is sample number 2, and clicking it moves the spin there.
    emit list->clicked(list->model()->index(1, 0));  // the second listed sample
    EXPECT_EQ(spin->value(), 2);
    EXPECT_EQ(textOf(dialog, "sample-value"), "1");
    // Lowering the count to 1 drops every sample after the first.
    type(dialog, "count", "1");
    EXPECT_EQ(listedSamples(dialog), 1);
  });
}

// Return stores the sample (or moves from x to y) and does not press Calculate.
void pressReturnIn(QWidget* dialog, const char* box) {
  // Only a key press is sent, directly to the line edit, with no release. That is enough for the
  // dialog's handling of Return.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(child<QLineEdit>(dialog, box), &press);
}

TEST_F(SampleEntryTest, ReturnInTheValueBoxesEntersTheSample) {
  open("statistics-regression", [](QWidget* dialog) {
    type(dialog, "count", "3");
    type(dialog, "sample-x", "5");
    // Return in the x box only moves on to y; nothing is stored yet.
    pressReturnIn(dialog, "sample-x");
    EXPECT_EQ(listedSamples(dialog), 0);
    type(dialog, "sample-y", "7");
    pressReturnIn(dialog, "sample-y");
    EXPECT_EQ(listedSamples(dialog), 1);
    EXPECT_EQ(child<QSpinBox>(dialog, "sample-number")->value(), 2);
  });
  // Calculate with one of three samples would have raised kFewerSamples, so no message shows that
  // Return never pressed it.
  EXPECT_TRUE(prompts.messages.empty());  // no Calculate with two samples missing
}

// Four refusals, all with kValuesMakeNoSense: a count of 1000001, a count of -2, a value of "abc",
// and a pairs count whose text is ten characters long.
TEST_F(SampleEntryTest, CountsThatMakeNoSenseAreRefused) {
  open("statistics-average", [this](QWidget* dialog) {
    type(dialog, "count", "1000001");
    press(dialog, "enter-sample");
    type(dialog, "count", "-2");
    press(dialog, "calculate");
    type(dialog, "count", "2");
    type(dialog, "sample-value", "abc");
    press(dialog, "enter-sample");
    EXPECT_EQ(listedSamples(dialog), 0);
  });
  open("statistics-regression", [this](QWidget* dialog) {
    type(dialog, "count", "0000000003");  // ten characters
    press(dialog, "enter-sample");
  });
  ASSERT_EQ(prompts.messages.size(), 4u);
  for (const auto& message : prompts.messages) EXPECT_EQ(message, calculators::messages::kValuesMakeNoSense);
}

TEST_F(SampleEntryTest, RegressionOfPairsEnteredThroughTheSpin) {
  open("statistics-regression", [](QWidget* dialog) {
    type(dialog, "count", "3");
    for (const auto& [x, y] : {std::pair{"1", "2"}, {"2", "4"}, {"3", "6"}}) {
      type(dialog, "sample-x", x);
      type(dialog, "sample-y", y);
      press(dialog, "enter-sample");
    }
    EXPECT_EQ(listedSamples(dialog), 3);
    type(dialog, "predict-value", "4");
    press(dialog, "calculate");
    // The samples lie on y = 2x, so r is 1, a is 0 and b is 2, and the prediction at 4 is 8.
    EXPECT_EQ(textOf(dialog, "result-r"), "1.00000000");
    EXPECT_EQ(textOf(dialog, "result-a"), "0.00000000");
    EXPECT_EQ(textOf(dialog, "result-b"), "2.00000000");
    EXPECT_EQ(textOf(dialog, "result-prediction"), "8.0000");

    // In the regression, Clear ALL also sets the count to 2, the x and y boxes to 0 and the
    // prediction input to 0.
    press(dialog, "clear-samples");
    EXPECT_EQ(listedSamples(dialog), 0);
    EXPECT_EQ(textOf(dialog, "count"), "2");
    EXPECT_EQ(textOf(dialog, "sample-x"), "0");
    EXPECT_EQ(textOf(dialog, "sample-y"), "0");
    EXPECT_EQ(textOf(dialog, "predict-value"), "0");
    EXPECT_EQ(child<QSpinBox>(dialog, "sample-number")->value(), 1);
  });
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SampleEntryTest, ThePredictionButtonFollowsItsDirection) {
  open("statistics-regression", [](QWidget* dialog) {
    type(dialog, "count", "3");
    for (const auto& [x, y] : {std::pair{"1", "3"}, {"2", "5"}, {"3", "7"}}) {  // y = 1 + 2x
      type(dialog, "sample-x", x);
      type(dialog, "sample-y", y);
      press(dialog, "enter-sample");
    }
    auto* predictButton = child<QPushButton>(dialog, "calculate-predict");
    EXPECT_EQ(predictButton->text().toStdString(), "Calculate X");
    type(dialog, "predict-value", "4");
    predictButton->click();
    // With the first direction, 4 goes through a + b·v: 1 + 2·4 = 9.
    EXPECT_EQ(textOf(dialog, "result-prediction"), "9.0000");

    auto* direction = child<QComboBox>(dialog, "predict");
    direction->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the test emits it as a user's pick would. The
    // button text follows the direction.
    emit direction->activated(1);
    EXPECT_EQ(predictButton->text().toStdString(), "Calculate Y");
    type(dialog, "predict-value", "11");
    predictButton->click();
    EXPECT_EQ(textOf(dialog, "result-prediction"), "5.0000");  // (11 - 1) / 2
  });
}

TEST_F(SampleEntryTest, CtrlJReopensTheDialogWithItsSampleEntry) {
  open("statistics-average", [](QWidget* dialog) { type(dialog, "count", "2"); });
  bool entryShown = false;
  whenModalOpens([&entryShown](QWidget* dialog) {
    entryShown = dialog->findChild<QListView*>(QStringLiteral("sample-list")) != nullptr;
    press(dialog, "done");
  });
  // Reopening the last screen must bring back the averages dialog with its sample list, and no
  // message.
  financial::reopenLastScreen(nullptr, session, prompts);
  EXPECT_TRUE(entryShown);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SampleEntryTest, EveryStatisticsCalculatorKeepsItsLastInputsInItsOwnSlot) {
  // Each statistics calculator needs its own state slot, and its last-inputs record must fit
  // within kStateSlotSize.
  for (const auto& calculator : zentivo::tools::statisticsCalculators()) {
    EXPECT_TRUE(catalogue::stateSlotOf(calculator.id).has_value()) << calculator.id;
    EXPECT_LE(calculators::lastInputsRecordSize(calculator), settings::kStateSlotSize) << calculator.id;
  }
  const auto chiSquared = zentivo::tools::chiSquaredCalculator();
  calculators::CalculationInputs inputs;
  inputs.values = {10, 20, 30, 5};
  // Chi-squared's four values must come back unchanged from the block.
  financial::storeLastInputs(block, chiSquared, inputs);
  const auto loaded = financial::loadLastInputs(block, chiSquared);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->values, inputs.values);
}

TEST_F(SampleEntryTest, TheCountAndCheckBoxesComeBackFromTheStateBlock) {
  open("statistics-average", [](QWidget* dialog) {
    type(dialog, "count", "2");
    child<QCheckBox>(dialog, "variance")->setChecked(false);
    for (const char* value : {"1", "3"}) {
      type(dialog, "sample-value", value);
      press(dialog, "enter-sample");
    }
    press(dialog, "calculate");
  });
  // The calculation above has written the averages slot of the shared block.
  EXPECT_FALSE(block.isEmpty(settings::StateSlot::StatisticsAverage));

  // A new session has no history of its own, so the dialog's count and check boxes can come only
  // from the block.
  financial::CalculatorSession nextRun(block);  // a new run: no history, the state block read back
  whenModalOpens([](QWidget* dialog) {
    EXPECT_EQ(textOf(dialog, "count"), "2");
    EXPECT_FALSE(child<QCheckBox>(dialog, "variance")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "mean")->isChecked());
    EXPECT_EQ(listedSamples(dialog), 0);  // samples are kept only while the dialog is open
    press(dialog, "done");
  });
  openStatisticsOrNumberTool(nullptr, nextRun, prompts, "statistics-average");
}

}  // namespace
}  // namespace zentivo::ui::tools
