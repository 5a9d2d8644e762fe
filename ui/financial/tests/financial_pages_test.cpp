// The "Calculator Function" sheet, its financial pages, and the state block slots.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "catalogue/calculator_catalogue.h"

#include "calculators/messages.h"
#include "ui/financial/calculator_function_sheet.h"
#include "ui/financial/calculator_launch.h"
#include "ui/financial/calculator_session.h"
#include "ui/financial/calculator_sheet.h"
#include "ui/financial/financial_pages.h"
#include "ui/financial/tests/test_support.h"

namespace zentivo::ui::financial {
namespace {


// The session is built over the fixture's state block, so anything a session stores there can be
// read back through the block or by a second session.
class FinancialPagesTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::testApplication(); }

  settings::StateBlock block;
  CalculatorSession session{block};
  testing::ScriptedPrompts prompts;
};

// Checks the sheet's title, its eight tab captions in order, and that the first financial page
// holds eight buttons.
TEST_F(FinancialPagesTest, SheetHasItsEightPagesInOrder) {
  CCalculatorFunctionSheet sheet(session, prompts);
  EXPECT_EQ(sheet.windowTitle().toStdString(), "Calculator Function");
  const std::vector<std::string> expected = {"Financial 1...",   "Financial 2...", "Statistical ...",
                                             "Unit Conversions...", "Geometric ...", "Mathematical ...",
                                             "Currency...",       "Time..."};
  ASSERT_EQ(sheet.pages()->count(), 8);
  for (int page = 0; page < 8; ++page) {
    EXPECT_EQ(sheet.pages()->tabText(page).toStdString(), expected[static_cast<std::size_t>(page)]);
  }
  auto* financialOne = sheet.findChild<CFinaicalPP*>();
  ASSERT_NE(financialOne, nullptr);
  EXPECT_EQ(financialOne->findChildren<QPushButton*>().size(), 8);
}

// The category is set in the session before the page is built, so construction selects row 3;
// changing the row writes back to the session, and a second page built from the same session
// starts on row 0.
TEST_F(FinancialPagesTest, FinancialTwoRemembersItsCategory) {
  session.financialTwoCategory = 3;
  CFinancialPP2 page(session, prompts);
  auto* categories = page.findChild<QListWidget*>("category-list");
  auto* entries = page.findChild<QListWidget*>("entry-list");
  ASSERT_EQ(categories->count(), 9);
  EXPECT_EQ(categories->currentRow(), 3);
  EXPECT_EQ(entries->item(4)->text().toStdString(), "Mortgage Points Decision  (monthly)");

  categories->setCurrentRow(0);
  EXPECT_EQ(session.financialTwoCategory, 0);
  EXPECT_EQ(entries->count(), 3);
  EXPECT_EQ(entries->item(0)->text().toStdString(), "Bonds:Yield To Maturity Or Call Date  (semi - annual)");

  CFinancialPP2 reopened(session, prompts);
  EXPECT_EQ(reopened.findChild<QListWidget*>("category-list")->currentRow(), 0);
}

// Category 8 is chosen, and the hook rejects whatever modal opens, recording its title; a title
// and no message mean the entry opened a dialog instead of reporting a problem.
TEST_F(FinancialPagesTest, OtherCalculatorsEntryOpensItsDialogWithoutAMessage) {
  CFinancialPP2 page(session, prompts);
  page.selectCategory(8);  // "Other Calculators": the hourly wage and the money counter
  std::string title;
  // Registered before openEntry, since the modal blocks inside that call until the hook closes it.
  testing::whenModalOpens([&title](QWidget* modal) {
    title = modal->windowTitle().toStdString();
    static_cast<QDialog*>(modal)->reject();
  });
  page.openEntry(0);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(title.empty());
}

// Enter and Space on an entry open its calculator and leave the sheet open (Enter
// used to close the whole sheet).
TEST_F(FinancialPagesTest, EnterAndSpaceOnAnEntryOpenItsCalculator) {
  CCalculatorFunctionSheet sheet(session, prompts);
  auto* page = sheet.findChild<CFinancialPP2*>();
  ASSERT_NE(page, nullptr);
  // In category 0, row 1 is the bond-value entry, so its caption is the title expected from each
  // key.
  page->selectCategory(0);
  auto* entries = sheet.findChild<QListWidget*>(QStringLiteral("entry-list"));
  ASSERT_NE(entries, nullptr);
  // The hook is registered anew for each key, and the sheet's result staying 0 shows the key did
  // not accept the sheet.
  for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
    entries->setCurrentRow(1);
    std::string title;
    testing::whenModalOpens([&title](QWidget* modal) {
      title = modal->windowTitle().toStdString();
      static_cast<QDialog*>(modal)->reject();
    });
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(entries, &press);
    EXPECT_EQ(title, catalogue::findCalculator("bond-value")->caption) << key;
    EXPECT_EQ(sheet.result(), 0) << key;
    EXPECT_TRUE(prompts.messages.empty());
  }
}

// Fills the effective-rate dialog when it opens and ends it with the given button.
void calculateEffectiveRateThen(const char* closingButton) {
  // Types 12 into the rate field, calculates, then clicks the named closing button, so each run
  // adds one result to the calculator's history.
  testing::whenModalOpens([closingButton](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("rate")->setText("12");
    dialog->findChild<QPushButton*>("calculate")->click();
    dialog->findChild<QPushButton*>(closingButton)->click();
  });
}

// Both runs calculate, so the history ends with two results, but only the run closed with ok emits
// calculatorAccepted; either run records effective-rate as the last calculator.
TEST_F(FinancialPagesTest, OkOfACalculatorClosesTheSheetAndDoneDoesNot) {
  CFinaicalPP page(session, prompts);
  int accepted = 0;
  QObject::connect(&page, &CFinaicalPP::calculatorAccepted, [&accepted] { ++accepted; });
  auto* effectiveRate = page.findChild<QPushButton*>("effective-rate");
  ASSERT_NE(effectiveRate, nullptr);

  calculateEffectiveRateThen("done");
  effectiveRate->click();
  EXPECT_EQ(accepted, 0);
  calculateEffectiveRateThen("ok");
  effectiveRate->click();
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(session.lastCalculatorId, "effective-rate");
  EXPECT_EQ(session.historyOf("effective-rate").count(), 2);
}

TEST_F(FinancialPagesTest, LastInputsGoToTheSlotAndComeBackWithAnEmptyHistory) {
  calculateEffectiveRateThen("done");
  // Running the calculator stores its last inputs in the state block, where loadLastInputs finds
  // the rate of 12.
  runCalculator(nullptr, session, prompts, "effective-rate");
  const auto calculator = catalogue::findCalculator("effective-rate");
  const auto stored = loadLastInputs(block, *calculator);
  ASSERT_TRUE(stored.has_value());
  EXPECT_DOUBLE_EQ(stored->number(0), 12.0);

  // A new run of the program: no history, the state block read back from the file.
  CalculatorSession nextRun{block};
  std::string shownRate;
  testing::whenModalOpens([&shownRate](QWidget* dialog) {
    shownRate = dialog->findChild<QLineEdit*>("rate")->text().toStdString();
    dialog->findChild<QPushButton*>("done")->click();
  });
  runCalculator(nullptr, nextRun, prompts, "effective-rate");
  ASSERT_FALSE(shownRate.empty());
  EXPECT_DOUBLE_EQ(std::stod(shownRate), 12.0);
}

// With no last calculator id the sheet opens; once loan-amount is set, that calculator's dialog
// opens instead.
TEST_F(FinancialPagesTest, CtrlJReopensTheLastCalculatorOrElseTheSheet) {
  std::string title;
  const auto closeAndRemember = [&title](QWidget* modal) {
    title = modal->windowTitle().toStdString();
    static_cast<QDialog*>(modal)->reject();
  };
  testing::whenModalOpens(closeAndRemember);
  reopenLastScreen(nullptr, session, prompts);
  EXPECT_EQ(title, "Calculator Function");

  session.lastCalculatorId = "loan-amount";
  testing::whenModalOpens(closeAndRemember);
  reopenLastScreen(nullptr, session, prompts);
  EXPECT_EQ(title, "Calculate Loan Amount");
}

TEST(CalculatorStateSlots, StoringOneSlotLeavesEveryOtherByteAlone) {
  std::string bytes(settings::kStateBlockSize, '\0');
  // Every byte gets a value from 1 to 251 (byte 250 is 251, byte 251 wraps to 1), so a write of
  // zeros or of new data anywhere outside the slot changes a byte and fails the comparison.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251 + 1);
  settings::StateBlock block = settings::StateBlock::fromBytes(bytes);
  const auto calculator = catalogue::findCalculator("loan-payment");
  calculators::CalculationInputs inputs;
  inputs.values = {41210.74, 8.0, 10.0, 20000.0};
  inputs.choices = {3, 1};
  storeLastInputs(block, *calculator, inputs);

  // The slot's offset and size bound the only bytes that storeLastInputs may change; the prefix
  // before it and the suffix after it must match the original.
  const auto place = settings::statePlace(*catalogue::stateSlotOf("loan-payment"));
  const std::string after = block.bytes();
  EXPECT_EQ(after.substr(0, place.offset), bytes.substr(0, place.offset));
  EXPECT_EQ(after.substr(place.offset + place.size), bytes.substr(place.offset + place.size));
  // Loading back must return the same values and choices that were stored.
  const auto loaded = loadLastInputs(block, *calculator);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->values, inputs.values);
  EXPECT_EQ(loaded->choices, inputs.choices);
}

// Calculators without a slot are skipped; for every other one, an empty default state block must
// give no last inputs.
TEST(CalculatorStateSlots, EveryCalculatorWithASlotStartsWithNoLastInputs) {
  for (const auto& entry : catalogue::entries()) {
    if (!entry.slot) continue;
    const auto calculator = entry.describe();
    EXPECT_FALSE(loadLastInputs(settings::StateBlock{}, calculator).has_value()) << calculator.id;
  }
}

}  // namespace
}  // namespace zentivo::ui::financial
