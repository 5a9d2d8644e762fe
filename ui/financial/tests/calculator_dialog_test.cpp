// The generic calculator dialog driven as a user would: type, choose, Calculate,
// page through the history, Print and Save.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include "catalogue/calculator_catalogue.h"
#include "calculators/messages.h"
#include "ui/financial/calculator_dialog.h"
#include "ui/financial/list_field_editor.h"
#include "ui/financial/tests/test_support.h"

namespace zentivo::ui::financial {
namespace {

using testing::ScriptedPrompts;

// Each test gets a fresh history and fresh scripted prompts; every dialog made with open shares
// both, so a dialog opened later sees the records of an earlier one.
class CalculatorDialogTest : public ::testing::Test {
 protected:
  // Widgets can only be made once an application object exists.
  void SetUp() override { testing::testApplication(); }

  // EXPECT_TRUE is used because ASSERT_* only works in functions returning void.
  std::unique_ptr<CCalculatorDialog> open(const std::string& id) {
    auto calculator = catalogue::findCalculator(id);
    EXPECT_TRUE(calculator.has_value()) << id;
    return std::make_unique<CCalculatorDialog>(*calculator, history, prompts);
  }

  // Fields are found by object name; a missing one fails the test right at the lookup and yields
  // null.
  static QLineEdit* edit(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void type(QWidget* dialog, const char* field, const char* text) {
    edit(dialog, field)->setText(QString::fromLatin1(text));
  }
  static std::string shown(QWidget* dialog, const char* name) { return edit(dialog, name)->text().toStdString(); }
  static QPushButton* button(QWidget* dialog, const char* name) {
    auto* found = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it is
  // emitted here to run the dialog's reaction as a real pick would.
  static void choose(QWidget* dialog, const char* group, const char* option) {
    auto* list = dialog->findChild<QComboBox*>(QString::fromLatin1(group));
    ASSERT_NE(list, nullptr) << group;
    const int index = list->findText(QString::fromLatin1(option));
    ASSERT_GE(index, 0) << option;
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
  // Format radio buttons are found by their object names, such as "format-pdf".
  static void chooseFormat(QWidget* dialog, const char* name) {
    dialog->findChild<QRadioButton*>(QString::fromLatin1(name))->setChecked(true);
  }

  calculators::ResultHistory history;
  ScriptedPrompts prompts;
};

TEST_F(CalculatorDialogTest, EffectiveRateOfTenPercentMonthly) {
  auto dialog = open("effective-rate");
  EXPECT_EQ(shown(dialog.get(), "rate"), "10.00");
  choose(dialog.get(), "period", "Monthly");
  button(dialog.get(), "calculate")->click();
  EXPECT_EQ(shown(dialog.get(), "result-effective-rate"), "10.4713");
  EXPECT_TRUE(prompts.messages.empty());
}

// Empty and unreadable text count as zero, and "7.5%" still reads as 7.5; with yearly compounding
// the effective rate equals the nominal one.
TEST_F(CalculatorDialogTest, EmptyOrNonNumericFieldCountsAsZero) {
  auto dialog = open("effective-rate");
  choose(dialog.get(), "period", "Yearly");
  for (const char* text : {"", "abc"}) {
    type(dialog.get(), "rate", text);
    button(dialog.get(), "calculate")->click();
    EXPECT_EQ(shown(dialog.get(), "result-effective-rate"), "0.0000") << '"' << text << '"';
  }
  type(dialog.get(), "rate", "7.5%");
  button(dialog.get(), "calculate")->click();
  EXPECT_EQ(shown(dialog.get(), "result-effective-rate"), "7.5000");
}

// The history keeps five records: the sixth calculation drops the first. Next stays disabled
// throughout because each new record is the newest.
TEST_F(CalculatorDialogTest, SixthCalculationDropsTheFirstAndDisablesNext) {
  auto dialog = open("effective-rate");
  choose(dialog.get(), "period", "Yearly");
  auto* previous = button(dialog.get(), "previous");
  auto* next = button(dialog.get(), "next");
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_FALSE(next->isEnabled());

  for (int rate = 1; rate <= 6; ++rate) {
    type(dialog.get(), "rate", std::to_string(rate).c_str());
    button(dialog.get(), "calculate")->click();
    EXPECT_EQ(previous->isEnabled(), rate > 1) << rate;
    EXPECT_FALSE(next->isEnabled()) << rate;
  }
  // Six calculations, five records.
  EXPECT_EQ(history.count(), 5);
  EXPECT_EQ(shown(dialog.get(), "result-effective-rate"), "6.0000");

  // Four steps back from the sixth calculation pass 5, 4 and 3 and stop on 2.
  for (int step = 0; step < 4; ++step) previous->click();
  // The oldest record left is the second calculation.
  EXPECT_DOUBLE_EQ(std::stod(shown(dialog.get(), "rate")), 2.0);
  EXPECT_EQ(shown(dialog.get(), "result-effective-rate"), "2.0000");
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_TRUE(next->isEnabled());

  next->click();
  EXPECT_DOUBLE_EQ(std::stod(shown(dialog.get(), "rate")), 3.0);
  EXPECT_TRUE(previous->isEnabled());
}

// Calculating while an older record is shown adds a new record at the end (four in all) instead of
// replacing the one on screen.
TEST_F(CalculatorDialogTest, CalculatingFromAnOlderRecordLeavesNextDisabled) {
  auto dialog = open("effective-rate");
  for (const char* rate : {"1", "2", "3"}) {
    type(dialog.get(), "rate", rate);
    button(dialog.get(), "calculate")->click();
  }
  button(dialog.get(), "previous")->click();
  button(dialog.get(), "previous")->click();
  EXPECT_TRUE(button(dialog.get(), "next")->isEnabled());
  button(dialog.get(), "calculate")->click();
  // The new record is the newest: there is nothing after it to show.
  EXPECT_FALSE(button(dialog.get(), "next")->isEnabled());
  EXPECT_EQ(history.count(), 4);
}

TEST_F(CalculatorDialogTest, ReopenedDialogShowsTheCurrentRecordOfTheHistory) {
  {
    auto dialog = open("effective-rate");
    choose(dialog.get(), "period", "Quarterly");
    type(dialog.get(), "rate", "8");
    button(dialog.get(), "calculate")->click();
  }
  auto reopened = open("effective-rate");
  // The reopened dialog restores the field, the choice and the result from the history's current
  // record.
  EXPECT_DOUBLE_EQ(std::stod(shown(reopened.get(), "rate")), 8.0);
  EXPECT_EQ(reopened->findChild<QComboBox*>("period")->currentText().toStdString(), "Quarterly");
  EXPECT_FALSE(shown(reopened.get(), "result-effective-rate").empty());
}

// An 8% loan of 41210.74 over 10 years, paid monthly, comes to 500.00 each month.
TEST_F(CalculatorDialogTest, LoanPaymentOfTheExampleLoan) {
  auto dialog = open("loan-payment");
  type(dialog.get(), "amount", "41210.74");
  type(dialog.get(), "rate", "8");
  type(dialog.get(), "length", "10");
  choose(dialog.get(), "frequency", "Monthly");
  button(dialog.get(), "calculate")->click();
  EXPECT_EQ(shown(dialog.get(), "result-payment"), "$500.00  each month");
  const auto* record = history.current();
  ASSERT_NE(record, nullptr);
  // Heading, start line, 120 payments, totals and summary.
  EXPECT_EQ(record->calculation.scheduleLines.size(), 128u);
}

// Each refused input gives exactly one message, stores no record and leaves the result empty.
// Non-numbers, negative amounts and lengths over 20000 make no sense; a zero amount or zero length
// is missing information.
TEST_F(CalculatorDialogTest, LoanPaymentRefusalsShowTheirMessageAndStoreNothing) {
  struct Case {
    const char* amount;
    const char* length;
    std::string_view message;
  };
  const Case cases[] = {
      {"abc", "10", calculators::messages::kValuesMakeNoSense},
      {"", "10", calculators::messages::kValuesMakeNoSense},  // not a number when exchanged as one
      {"0", "10", calculators::messages::kInformationMissing},
      {"1000", "0", calculators::messages::kInformationMissing},
      {"-5", "10", calculators::messages::kValuesMakeNoSense},
      {"1000", "20001", calculators::messages::kValuesMakeNoSense},
  };
  auto dialog = open("loan-payment");
  for (const auto& c : cases) {
    // Cleared for each case, so the size check counts only this case's messages.
    prompts.messages.clear();
    type(dialog.get(), "amount", c.amount);
    type(dialog.get(), "rate", "8");
    type(dialog.get(), "length", c.length);
    button(dialog.get(), "calculate")->click();
    ASSERT_EQ(prompts.messages.size(), 1u) << c.amount << " " << c.length;
    EXPECT_EQ(prompts.messages.front(), c.message) << c.amount << " " << c.length;
  }
  EXPECT_EQ(history.count(), 0);
  EXPECT_EQ(shown(dialog.get(), "result-payment"), "");
}

TEST_F(CalculatorDialogTest, LoanPaymentPrintBeforeCalculatingIsRefused) {
  auto dialog = open("loan-payment");
  // A PDF target is set so that any printing would leave a file, and the file's absence shows
  // printing never began.
  prompts.printToPdf = (testing::scratchFolder("refused-print") / "never.pdf").string();
  button(dialog.get(), "print")->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages.front(), calculators::messages::kCalculateBeforePrinting);
  EXPECT_FALSE(std::filesystem::exists(*prompts.printToPdf));
}

// With "Each Period", only the third unit, Periods, is enabled, and it is chosen. Going back to
// Quarterly picks Years and disables Periods again.
TEST_F(CalculatorDialogTest, EachPeriodFrequencyCountsInPeriodsOnly) {
  auto dialog = open("loan-payment");
  auto* units = dialog->findChild<QComboBox*>("unit");
  auto* model = qobject_cast<QStandardItemModel*>(units->model());
  ASSERT_NE(model, nullptr);
  choose(dialog.get(), "frequency", "Each Period");
  EXPECT_EQ(units->currentText().toStdString(), "Periods");
  EXPECT_FALSE(model->item(0)->isEnabled());
  EXPECT_FALSE(model->item(1)->isEnabled());
  EXPECT_TRUE(model->item(2)->isEnabled());
  choose(dialog.get(), "frequency", "Quarterly");
  EXPECT_EQ(units->currentText().toStdString(), "Years");
  EXPECT_TRUE(model->item(0)->isEnabled());
  EXPECT_FALSE(model->item(2)->isEnabled());
}

// A unit that fits the frequency stays, whichever list is set first.
TEST_F(CalculatorDialogTest, FrequencyAndUnitListsAreIndependent) {
  struct Order {
    const char* firstList;
    const char* firstChoice;
    const char* secondList;
    const char* secondChoice;
  };
  const Order orders[] = {{"unit", "Months", "frequency", "Quarterly"},
                          {"frequency", "Quarterly", "unit", "Months"},
                          {"unit", "Months", "frequency", "Annual"}};
  // Each order gets a new dialog so no earlier choice carries over; Months must survive all three
  // orders.
  for (const auto& order : orders) {
    auto dialog = open("loan-payment");
    choose(dialog.get(), order.firstList, order.firstChoice);
    choose(dialog.get(), order.secondList, order.secondChoice);
    EXPECT_EQ(dialog->findChild<QComboBox*>("unit")->currentText().toStdString(), "Months") << order.firstList;
  }
}

// The missing-variable dialog has no history buttons. The field of the chosen unknown is
// read-only, starting with principal. The answer is written into that field, the history stays
// empty, and the inputs used are kept with the payment as number 0.
TEST_F(CalculatorDialogTest, MissingVariableFillsTheChosenFieldAndKeepsNoHistory) {
  auto dialog = open("missing-variable");
  EXPECT_EQ(dialog->findChild<QPushButton*>("previous"), nullptr);
  EXPECT_TRUE(edit(dialog.get(), "principal")->isReadOnly());
  choose(dialog.get(), "find", "Payment");
  EXPECT_TRUE(edit(dialog.get(), "payment")->isReadOnly());
  EXPECT_FALSE(edit(dialog.get(), "principal")->isReadOnly());
  type(dialog.get(), "payment", "");
  button(dialog.get(), "calculate")->click();
  EXPECT_EQ(shown(dialog.get(), "payment"), "500.00");
  EXPECT_EQ(history.count(), 0);
  ASSERT_TRUE(dialog->lastCalculatedInputs().has_value());
  EXPECT_DOUBLE_EQ(dialog->lastCalculatedInputs()->number(0), 500.0);
}

// Each unknown is cleared and worked out again from the same loan as the payment test: 41210.74 at
// 8% over 10 years with 500.00 a month.
TEST_F(CalculatorDialogTest, MissingVariableFindsEachUnknownFromTheInitialLoan) {
  struct Case {
    const char* find;
    const char* field;
    const char* expected;
  };
  const Case cases[] = {{"Principal", "principal", "41210.74"},
                        {"Payment", "payment", "500.00"},
                        {"Term", "years", "10"},
                        {"Interest", "rate", "8.00"}};
  for (const auto& c : cases) {
    auto dialog = open("missing-variable");
    choose(dialog.get(), "find", c.find);
    type(dialog.get(), c.field, "");
    button(dialog.get(), "calculate")->click();
    EXPECT_EQ(shown(dialog.get(), c.field), c.expected) << c.find;
    // A term answer is split into a years field and a months field: 10 years, 0 months.
    if (std::string(c.find) == "Term") {
      EXPECT_EQ(shown(dialog.get(), "months"), "0");
    }
  }
}

// The schedule window is modal, so its checks run in the whenModalOpens callback once it is shown;
// the callback saves, then cancels to let the click return.
TEST_F(CalculatorDialogTest, PaymentScheduleWindowListsAndSavesTheSchedule) {
  auto dialog = open("loan-payment");
  type(dialog.get(), "amount", "41210.74");
  type(dialog.get(), "rate", "8");
  type(dialog.get(), "length", "10");
  dialog->findChild<QDateEdit*>("start")->setDate(QDate(2026, 1, 31));
  const auto path = testing::scratchFolder("payment-schedule") / "loan.xls";
  // Scripted answers are used in order, one per file dialog.
  prompts.savePaths = {path.string()};
  int listed = 0;
  std::string secondPayment;
  testing::whenModalOpens([&](QWidget* schedule) {
    auto* list = schedule->findChild<QListWidget*>("schedule-list");
    listed = list->count();
    // Row 0 is the heading, row 1 the start line and row 2 the first payment, so row 3 holds the
    // second payment.
    secondPayment = list->item(3)->text().toStdString();
    schedule->findChild<QPushButton*>("save")->click();
    schedule->findChild<QPushButton*>("cancel")->click();
  });
  button(dialog.get(), "schedule")->click();
  EXPECT_EQ(listed, 128);
  EXPECT_EQ(secondPayment.rfind("2026/03/28", 0), 0u) << secondPayment;
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(testing::readBytes(path).substr(0, 4), std::string("\xD0\xCF\x11\xE0", 4));
  // The file check above needs no tools; reading the cells back needs ssconvert, so that part is
  // skipped without it.
  if (!testing::hasProgram("ssconvert")) GTEST_SKIP() << "ssconvert is not installed";
  const auto csv = path.parent_path() / "loan.csv";
  // Cells as Gnumeric shows them: the amounts are numbers with two decimals.
  testing::commandOutput("ssconvert -T Gnumeric_stf:stf_assistant -O 'format=preserve separator=,' '" + path.string() +
                         "' '" + csv.string() + "' 2>/dev/null");
  const std::string sheet = testing::readBytes(csv);
  EXPECT_EQ(sheet.rfind("Month,Payment,Interest,Principal,Balance", 0), 0u) << sheet.substr(0, 200);
  // First payment: interest 41210.74 × 8% / 12 = 274.74, principal 500.00 − 274.74 = 225.26, and
  // balance 41210.74 − 225.26 = 40985.48.
  EXPECT_NE(sheet.find("2026/02/28,500.00,274.74,225.26,40985.48"), std::string::npos);
}

TEST_F(CalculatorDialogTest, LoanPaymentPrintsItsSummary) {
  auto dialog = open("loan-payment");
  type(dialog.get(), "amount", "41210.74");
  type(dialog.get(), "rate", "8");
  type(dialog.get(), "length", "10");
  button(dialog.get(), "calculate")->click();
  prompts.printToPdf = (testing::scratchFolder("loan-print") / "loan.pdf").string();
  button(dialog.get(), "print")->click();
  EXPECT_TRUE(prompts.messages.empty());
  if (!testing::hasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  // pdftotext turns the printed PDF back into text, to check the page heading and the summary
  // lines.
  const std::string text = testing::commandOutput("pdftotext '" + *prompts.printToPdf + "' -");
  EXPECT_NE(text.find("Page 1"), std::string::npos);
  EXPECT_NE(text.find("Loan payment calculation"), std::string::npos);
  EXPECT_NE(text.find("$500.00"), std::string::npos);
}

// From the last day of a 31-day month, the schedule's next row falls on the last day of a
// leap-year February, and the row after keeps day 29.
TEST_F(CalculatorDialogTest, FutureValueScheduleFollowsTheEndOfTheMonth) {
  auto dialog = open("investment-future-value");
  type(dialog.get(), "present-value", "1000");
  type(dialog.get(), "periods", "12");
  type(dialog.get(), "rate", "12");
  type(dialog.get(), "months", "1");
  dialog->findChild<QDateEdit*>("start")->setDate(QDate(2024, 1, 31));
  button(dialog.get(), "calculate")->click();
  EXPECT_EQ(shown(dialog.get(), "result-future-value"), "1126.84");
  auto* list = dialog->findChild<QListWidget*>("schedule-list");
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->count(), 4);
  EXPECT_TRUE(list->item(1)->text().startsWith("2024/01/31"));
  EXPECT_TRUE(list->item(2)->text().startsWith("2024/02/29"));
  EXPECT_TRUE(list->item(3)->text().startsWith("2024/03/29"));
}

// Save with no result names the button to press and opens no file dialog, which an empty filter
// list shows.
TEST_F(CalculatorDialogTest, SaveBeforeCalculateIsRefusedAndWritesNothing) {
  auto dialog = open("loan-payment");
  const auto path = testing::scratchFolder("save-before-calculate") / "loan.txt";
  prompts.savePaths = {path.string()};
  button(dialog.get(), "save")->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages.front(), "There is no result to save yet: press \"Calculate loan payment\" first.");
  EXPECT_TRUE(prompts.filters.empty()) << "no file dialog";
  EXPECT_FALSE(std::filesystem::exists(path));
}

// After a good calculation, a refused months value of 0 clears the result and the schedule list
// and puts the focus on months. Save then finds no result either: a second message and still no
// file dialog.
TEST_F(CalculatorDialogTest, ARefusedInputClearsTheResultAndFocusesTheFieldAtFault) {
  auto dialog = open("loan-amount");
  type(dialog.get(), "payment", "500");
  type(dialog.get(), "payments", "12");
  type(dialog.get(), "rate", "8");
  type(dialog.get(), "months", "1");
  button(dialog.get(), "calculate")->click();
  ASSERT_NE(shown(dialog.get(), "result-amount"), "");
  auto* list = dialog->findChild<QListWidget*>("schedule-list");
  ASSERT_GT(list->count(), 0);

  type(dialog.get(), "months", "0");
  button(dialog.get(), "calculate")->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages.front(), calculators::messages::kValuesMakeNoSense);
  EXPECT_EQ(shown(dialog.get(), "result-amount"), "");
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(dialog->focusWidget(), edit(dialog.get(), "months"));
  // The old result is gone for Save too.
  button(dialog.get(), "save")->click();
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_TRUE(prompts.filters.empty());
}

// An untouched form is refused with the payment-below-interest message, and the focus goes to the
// payment field.
TEST_F(CalculatorDialogTest, AnEmptyPaymentCountFormFocusesThePayment) {
  auto dialog = open("loan-payment-count");
  button(dialog.get(), "calculate")->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages.front(), calculators::messages::kPaymentBelowInterest);
  EXPECT_EQ(dialog->focusWidget(), edit(dialog.get(), "payment"));
}

// The dialog is shown and its events processed so the layout gives the result field a real width
// before it is measured against the text.
TEST_F(CalculatorDialogTest, ALargeResultIsShownWhole) {
  auto dialog = open("loan-payment");
  type(dialog.get(), "amount", "999999999999999");
  type(dialog.get(), "rate", "9999");
  type(dialog.get(), "length", "1");
  button(dialog.get(), "calculate")->click();
  dialog->show();
  QApplication::processEvents();
  QLineEdit* result = edit(dialog.get(), "result-payment");
  ASSERT_GT(result->text().size(), 20);
  EXPECT_GE(result->width(), result->fontMetrics().horizontalAdvance(result->text())) << result->text().toStdString();
  dialog->hide();
}

TEST_F(CalculatorDialogTest, SchedulesAreShownInAFixedPitchFont) {
  auto dialog = open("loan-amount");
  auto* list = dialog->findChild<QListWidget*>("schedule-list");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(QFontInfo(list->font()).fixedPitch()) << QFontInfo(list->font()).family().toStdString();
  const QFontMetrics metrics(list->font());
  // Four narrow and four wide letters take the same width only in a fixed-pitch font.
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));
}

// Save through the dialog's format buttons, the file dialog answered by the test.
class CalculatorSaveTest : public CalculatorDialogTest {
 protected:
  // The same 10% monthly calculation as the first test, so every saved file carries 10.4713.
  std::unique_ptr<CCalculatorDialog> computedEffectiveRate() {
    auto dialog = open("effective-rate");
    choose(dialog.get(), "period", "Monthly");
    button(dialog.get(), "calculate")->click();
    return dialog;
  }
  // A folder per test name keeps one test's files from being seen by another.
  std::filesystem::path folder = testing::scratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// The first save names a file with no extension and gets ".txt". The second already ends in a
// suffix and is kept as given, with no ".txt" added. Every line ends in CR LF.
TEST_F(CalculatorSaveTest, TextGetsItsExtensionAndCrLfLineEnds) {
  auto dialog = computedEffectiveRate();
  prompts.savePaths = {(folder / "rate").string(), (folder / "report.txt.old").string()};
  button(dialog.get(), "save")->click();
  button(dialog.get(), "save")->click();
  // The Text format's filter, converted from its pipe form.
  EXPECT_EQ(prompts.filters.front(), ".txt (*.txt);;All Files (*)");
  const std::string expected =
      "Calculate Effective Interest Rate\r\n1. Annual Interest Rate:  10.00\r\nPayments made every month\r\n"
      "The Annual Effective Interest Rate is:        10.4713  \r\n";  // the line end in a field of 4
  EXPECT_EQ(testing::readBytes(folder / "rate.txt"), expected);
  EXPECT_EQ(testing::readBytes(folder / "report.txt.old"), expected);
  EXPECT_FALSE(std::filesystem::exists(folder / "report.txt.old.txt"));
  EXPECT_TRUE(prompts.messages.empty());
}

// With the answer No, the file keeps its old content; with Yes, the same save replaces it with the
// report.
TEST_F(CalculatorSaveTest, ReplacingAnExistingFileIsAskedFirst) {
  auto dialog = computedEffectiveRate();
  const auto path = folder / "kept.txt";
  std::ofstream(path) << "old";
  prompts.replaceAnswer = false;
  prompts.savePaths = {path.string()};
  button(dialog.get(), "save")->click();
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions.front(), path.string() + " already exist\nDo you want to replace it?");
  EXPECT_EQ(prompts.questionButtons.front(), ReplaceButtons::YesNo);
  EXPECT_EQ(testing::readBytes(path), "old");

  prompts.replaceAnswer = true;
  prompts.savePaths = {path.string()};
  button(dialog.get(), "save")->click();
  EXPECT_NE(testing::readBytes(path).find("10.4713"), std::string::npos);
}

// A folder that does not exist gives one message: the dialog's text, then a line naming the
// folder.
TEST_F(CalculatorSaveTest, AFileThatCannotBeCreatedIsReported) {
  auto dialog = computedEffectiveRate();
  prompts.savePaths = {(folder / "missing-folder" / "rate.txt").string()};
  button(dialog.get(), "save")->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages.front(), std::string(calculators::messages::kCouldNotCreateFile) + "\nthe folder " +
                                          (folder / "missing-folder").string() + " does not exist");
}

// The rate typed after calculating still reaches the page, with <, > and & written as entities.
TEST_F(CalculatorSaveTest, WebPageIsEscaped) {
  auto dialog = computedEffectiveRate();
  chooseFormat(dialog.get(), "format-html");
  type(dialog.get(), "rate", "10<b>&\"");
  prompts.savePaths = {(folder / "rate").string()};
  button(dialog.get(), "save")->click();
  const std::string page = testing::readBytes(folder / "rate.html");
  EXPECT_NE(page.find("<html"), std::string::npos);
  EXPECT_NE(page.find("10&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_EQ(page.find("10<b>"), std::string::npos);
}

// A PDF save goes through the printed pages, so it carries the "Page 1" heading.
TEST_F(CalculatorSaveTest, PdfHoldsThePrintedPage) {
  auto dialog = computedEffectiveRate();
  chooseFormat(dialog.get(), "format-pdf");
  prompts.savePaths = {(folder / "rate").string()};
  button(dialog.get(), "save")->click();
  const auto path = folder / "rate.pdf";
  EXPECT_EQ(testing::readBytes(path).substr(0, 5), "%PDF-");
  if (!testing::hasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = testing::commandOutput("pdftotext -layout '" + path.string() + "' -");
  EXPECT_NE(text.find("Page 1"), std::string::npos);
  EXPECT_NE(text.find("10.4713"), std::string::npos);
}

// The print dialog's answer is a PDF file, so printing leaves a file that starts as a PDF.
TEST_F(CalculatorSaveTest, PrintToPdfFileFromThePrintDialog) {
  auto dialog = computedEffectiveRate();
  prompts.printToPdf = (folder / "printed.pdf").string();
  button(dialog.get(), "print")->click();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(testing::readBytes(*prompts.printToPdf).substr(0, 5), "%PDF-");
}

// Two saves into one workbook ask nothing. ssconvert -S writes each sheet to its own CSV, showing
// the schedule's sheet beside a backup sheet.
TEST_F(CalculatorSaveTest, ScheduleGoesToItsWorksheet) {
  auto dialog = open("investment-future-value");
  type(dialog.get(), "present-value", "1000");
  type(dialog.get(), "periods", "3");
  type(dialog.get(), "rate", "12");
  type(dialog.get(), "months", "1");
  dialog->findChild<QDateEdit*>("start")->setDate(QDate(2024, 1, 31));
  button(dialog.get(), "calculate")->click();
  chooseFormat(dialog.get(), "format-xls");
  const auto path = folder / "growth.xls";
  prompts.savePaths = {path.string(), path.string()};
  button(dialog.get(), "save")->click();
  button(dialog.get(), "save")->click();
  EXPECT_TRUE(prompts.questions.empty());  // a workbook is added to, never replaced
  EXPECT_TRUE(prompts.messages.empty());
  const std::string bytes = testing::readBytes(path);
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xD0\xCF\x11\xE0", 4));  // a compound file
  if (!testing::hasProgram("ssconvert")) GTEST_SKIP() << "ssconvert is not installed";
  testing::commandOutput("ssconvert -S '" + path.string() + "' '" + (folder / "sheet_%s.csv").string() +
                         "' 2>/dev/null");
  const std::string sheet = testing::readBytes(folder / "sheet_FutureValueOfInvestment.csv");
  EXPECT_NE(sheet.find("Time,Investment,Interest"), std::string::npos);
  EXPECT_NE(sheet.find("2024/02/29"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder / "sheet_WorksheetBackup.csv"));
}

// Two cash flows are not enough for three years, so calculating asks for more. A third flow then
// entered by period is stored in the list before the value is computed. At 10%, 100 / 1.1 + 200 /
// 1.21 + 300 / 1.331 = 90.91 + 165.29 + 225.39 = 481.59.
TEST_F(CalculatorDialogTest, CashFlowListGrowsAndAsksForMoreWhenShort) {
  auto dialog = open("net-present-value");
  auto* flows = dialog->findChild<CListFieldEditor*>(QStringLiteral("cash-flows"));
  ASSERT_NE(flows, nullptr);
  type(dialog.get(), "rate", "10");
  type(dialog.get(), "years", "3");
  for (const char* value : {"100", "200"}) {
    flows->entry()->setText(QString::fromLatin1(value));
    button(flows, "add")->click();
  }
  EXPECT_EQ(flows->text(), "100,200");
  button(dialog.get(), "calculate")->click();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], "need more cash flow information");

  // The third cash flow entered by period is stored first, then the value is computed.
  type(dialog.get(), "period", "3");
  type(dialog.get(), "cash-flow", "300");
  button(dialog.get(), "calculate")->click();
  // Still one message: the second calculation added none.
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(shown(dialog.get(), "result-npv"), "481.59");
  EXPECT_EQ(flows->rows()->count(), 3);
  flows->rows()->setCurrentRow(0);
  button(flows, "remove")->click();
  // After calculating, the list holds the values with two decimals, so removing the first row
  // leaves "200.00,300.00".
  EXPECT_EQ(flows->text(), "200.00,300.00");
}

}  // namespace
}  // namespace zentivo::ui::financial
