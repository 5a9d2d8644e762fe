// The number tool dialogs driven as a user would: type, press a task button,
// read the answer or the list, cancel a long list, print and save.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tools/numbers/number_messages.h"
#include "ui/financial/tests/test_support.h"
#include "ui/tools/statistics_numbers/number_list_model.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"

namespace zentivo::ui::tools {
namespace {

using financial::testing::ScriptedPrompts;

class NumberToolDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { financial::testing::testApplication(); }

  // A failed ASSERT leaves only this helper, not the test; the failure is still reported, with the
  // field name.
  static void type(QWidget* dialog, const char* field, const char* text) {
    auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(QString::fromLatin1(text));
  }
  static void press(QWidget* dialog, const char* name) {
    auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }

  ScriptedPrompts prompts;
};

// 9 is not prime, so the answer ends with its factors.
TEST_F(NumberToolDialogTest, PrimeCheckAnswersInItsField) {
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  type(&dialog, "prime-check-number", "9");
  press(&dialog, "prime-check");
  EXPECT_TRUE(dialog.answerText(0).endsWith("3 * 3 = 9")) << dialog.answerText(0).toStdString();
  // This number is refused with kTooLarge. The check below makes sure the refusal writes nothing
  // into the answer field.
  type(&dialog, "prime-check-number", "2305843009213693951");
  press(&dialog, "prime-check");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], zentivo::tools::messages::kTooLarge);
  EXPECT_TRUE(dialog.answerText(0).endsWith("3 * 3 = 9"));  // the refusal leaves the earlier answer
  auto* mersenne = dialog.findChild<QCheckBox*>(QStringLiteral("mersenne"));
  ASSERT_NE(mersenne, nullptr);
  EXPECT_FALSE(mersenne->isEnabled());
}

// 1 to 31 holds eleven primes: ten fill row 0, and 31 starts row 1.
TEST_F(NumberToolDialogTest, PrimeListFillsRowsOfTenAndReportsThem) {
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  type(&dialog, "prime-list-first", "1");
  type(&dialog, "prime-list-last", "31");
  press(&dialog, "prime-list");
  dialog.waitForWork();
  const auto* model = dialog.listModel();
  ASSERT_EQ(model->rowCount(), 2);
  EXPECT_EQ(model->columnCount(), 10);
  EXPECT_EQ(model->data(model->index(0, 0)).toString(), "2");
  EXPECT_EQ(model->data(model->index(1, 0)).toString(), "31");
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Prime");
  // Each cell is right-aligned in ten characters, and each row, even a short last one, ends with
  // the given line end.
  EXPECT_EQ(dialog.listReport("\r\n"),
            "         2         3         5         7        11        13        17        19        23        29\r\n"
            "        31\r\n");
}

// The range is so long that the click returns while the list is still being made. Cancelling keeps
// the primes found so far and marks the list stopped.
TEST_F(NumberToolDialogTest, CancelStopsALongPrimeListAndKeepsTheWindowFree) {
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  type(&dialog, "prime-list-first", "1");
  type(&dialog, "prime-list-last", "2000000000000000");
  press(&dialog, "prime-list");
  EXPECT_TRUE(dialog.isWorking());  // the button returned while the list is being made
  EXPECT_EQ(dialog.statusText().toStdString(), zentivo::tools::messages::kPrimeListStatus);
  dialog.cancelWork();
  dialog.waitForWork();
  EXPECT_FALSE(dialog.isWorking());
  EXPECT_GT(dialog.listModel()->list().size(), 0u);
  EXPECT_TRUE(dialog.listModel()->list().stopped);
}

TEST_F(NumberToolDialogTest, RefusedListLeavesTheEarlierList) {
  CNumberToolDialog dialog(randomNumbersLayout(), prompts);
  type(&dialog, "random-list-count", "50");
  type(&dialog, "random-list-smallest", "5");
  type(&dialog, "random-list-largest", "6");
  press(&dialog, "random-list");
  dialog.waitForWork();
  const auto& list = dialog.listModel()->list();
  ASSERT_EQ(list.size(), 50u);
  // With smallest 5 and largest 6, every one of the 50 cells must be one of those two values.
  for (std::size_t k = 0; k < list.size(); ++k) EXPECT_TRUE(list.cell(k) == "5" || list.cell(k) == "6");
  // Both ends are negative here; the dialog refuses this range with kRandomRangeOutside and keeps
  // the earlier 50 cells.
  type(&dialog, "random-list-largest", "-1");
  type(&dialog, "random-list-smallest", "-9");
  press(&dialog, "random-list");
  dialog.waitForWork();
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], zentivo::tools::messages::kRandomRangeOutside);
  EXPECT_EQ(dialog.listModel()->list().size(), 50u);
}

TEST_F(NumberToolDialogTest, FibonacciListSavesRowsOfFour) {
  const auto folder = financial::testing::scratchFolder("fibonacci");
  CNumberToolDialog dialog(fibonacciNumbersLayout(), prompts);
  type(&dialog, "fibonacci-number-position", "93");
  press(&dialog, "fibonacci-number");
  EXPECT_EQ(dialog.answerText(0), "7540113804746346429");
  // The list is made in the background like the others, hence the wait before saving.
  press(&dialog, "fibonacci-list");
  dialog.waitForWork();
  prompts.savePaths.push_back((folder / "series").string());
  dialog.save();
  const auto text = financial::testing::readBytes(folder / "series.txt");
  // Each cell is 20 characters: 19 spaces and one digit. Four cells and "\r\n" make the 82
  // characters compared.
  EXPECT_EQ(text.substr(0, 82), std::string(19, ' ') + "0" + std::string(19, ' ') + "1" + std::string(19, ' ') + "1" +
                                    std::string(19, ' ') + "2\r\n");
}

// 1 to 100 in steps of 2 is 1, 3, …, 99: 50 terms averaging 50, so the sum is 2500.
TEST_F(NumberToolDialogTest, SeriesSumAndItsRefusal) {
  CNumberToolDialog dialog(arithmeticSeriesLayout(), prompts);
  type(&dialog, "arithmetic-series-first", "1");
  type(&dialog, "arithmetic-series-last", "100");
  type(&dialog, "arithmetic-series-increase", "2");
  press(&dialog, "arithmetic-series");
  EXPECT_EQ(dialog.answerText(0), "2500");
  // An increase of 0 is refused with kIncreaseAboveZero, and the earlier 2500 stays.
  type(&dialog, "arithmetic-series-increase", "0");
  press(&dialog, "arithmetic-series");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], zentivo::tools::messages::kIncreaseAboveZero);
  EXPECT_EQ(dialog.answerText(0), "2500");
}

}  // namespace
}  // namespace zentivo::ui::tools
