// The generated lists in the window: long lists in little memory, numbers of
// any width kept apart in the view, the saved file and the printed pages.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include "calculators/report_text.h"
#include "tools/numbers/tests/peak_memory.h"
#include "ui/financial/tests/test_support.h"
#include "ui/tools/statistics_numbers/number_list_model.h"
#include "ui/tools/statistics_numbers/number_tool_layouts.h"

namespace zentivo::ui::tools {
namespace {

namespace memory = zentivo::tools::test_support;
using financial::testing::ScriptedPrompts;

// The fixture builds prime lists through the dialog's own boxes and button, and compares saved or
// printed text by its numbers alone.
class NumberListViewTest : public ::testing::Test {
 protected:
  // Runs before each test, so every dialog below is built with the shared test application already
  // in place.
  void SetUp() override { financial::testing::testApplication(); }

  // The prime list is made in the background, so this helper calls waitForWork after the click;
  // without it the list and model read next could still be empty or partial.
  void listPrimes(CNumberToolDialog& dialog, const char* first, const char* last) {
    dialog.findChild<QLineEdit*>(QStringLiteral("prime-list-first"))->setText(QString::fromLatin1(first));
    dialog.findChild<QLineEdit*>(QStringLiteral("prime-list-last"))->setText(QString::fromLatin1(last));
    dialog.findChild<QPushButton*>(QStringLiteral("prime-list"))->click();
    dialog.waitForWork();
  }

  // Splits on any run of whitespace. Two texts then compare equal when they hold the same numbers
  // in the same order, whatever their padding or line ends.
  static std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> read;
    for (std::string word; stream >> word;) read.push_back(word);
    return read;
  }

  ScriptedPrompts prompts;
};

TEST_F(NumberListViewTest, TenDigitPrimesStayApartWhenSavedAndShown) {
  const auto folder = financial::testing::scratchFolder("ten-digit-primes");
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  dialog.show();
  auto* view = dialog.findChild<QTableView*>(QStringLiteral("number-list"));
  ASSERT_NE(view, nullptr);
  listPrimes(dialog, "1", "3000");
  // Scrolls the short list fully right first, so the final check can see that a new list resets
  // the horizontal scroll to its left edge.
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());

  // This range straddles nine and ten digits. The expected bytes show a ten-digit number still
  // gets a space before it, so it does not run into its neighbour.
  listPrimes(dialog, "999999900", "1000000100");
  const auto& list = dialog.listModel()->list();
  ASSERT_EQ(list.size(), 9u);
  prompts.savePaths.push_back((folder / "primes").string());
  dialog.save();
  const std::string saved = financial::testing::readBytes(folder / "primes.txt");
  EXPECT_EQ(saved,
            " 999999929 999999937 1000000007 1000000009 1000000021 1000000033 1000000087 1000000093 1000000097\r\n");
  // The printed report uses another line end than the file, so only the words are compared.
  EXPECT_EQ(words(dialog.listReport(calculators::kPrintLineEnd)), words(saved));

  // Every cell shows its whole number, and the new list starts at its left.
  for (int column = 0; column < 9; ++column) {
    // QTableView makes sizeHintForColumn protected, while QAbstractItemView has it public, hence
    // the cast to reach it.
    EXPECT_LE(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column), view->columnWidth(column)) << column;
  }
  EXPECT_EQ(view->horizontalScrollBar()->value(), view->horizontalScrollBar()->minimum());
}

TEST_F(NumberListViewTest, ABillionIsShownWithoutHoldingTheList) {
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  // The peak is reset and read just before listing, so the difference measures only the listing.
  // 50847534 numbers of 8 bytes each would need about 400 MB, far over the 64 MB allowed.
  memory::resetPeakMemory();
  const std::uint64_t before = memory::peakMemoryBytes();
  listPrimes(dialog, "1", "1e9");
  const auto* model = dialog.listModel();
  ASSERT_EQ(dialog.listModel()->list().size(), 50847534u);
  // 50847534 cells, ten a row, make 5084754 rows. The last row holds 4 cells, so its column 3
  // holds the last prime.
  const int lastRow = model->rowCount() - 1;
  EXPECT_EQ(lastRow, 5084753);
  EXPECT_EQ(model->data(model->index(lastRow, 3)).toString(), QStringLiteral("999999937"));
  EXPECT_EQ(model->data(model->index(0, 0)).toString(), QStringLiteral("2"));
  EXPECT_LT(memory::peakMemoryBytes() - before, 64 * memory::kMegabyte);
}

TEST_F(NumberListViewTest, SavesALongListAsItIsSieved) {
  const auto folder = financial::testing::scratchFolder("long-prime-list");
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  listPrimes(dialog, "1", "1e8");
  prompts.savePaths.push_back((folder / "primes").string());
  // The peak is reset after the list is made, so only the saving is measured against the 32 MB
  // bound.
  memory::resetPeakMemory();
  const std::uint64_t before = memory::peakMemoryBytes();
  dialog.save();
  EXPECT_LT(memory::peakMemoryBytes() - before, 32 * memory::kMegabyte);
  // 5761455 cells of 10 characters, ten a row.
  EXPECT_EQ(std::filesystem::file_size(folder / "primes.txt"), 5761455u * 10 + 576146u * 2);
  // The file is over 60 MB, so it is deleted at once.
  std::filesystem::remove(folder / "primes.txt");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(NumberListViewTest, PrintsALongListPageByPage) {
  const auto folder = financial::testing::scratchFolder("printed-primes");
  CNumberToolDialog dialog(primeNumbersLayout(), prompts);
  listPrimes(dialog, "1", "100000");
  prompts.printToPdf = (folder / "primes.pdf").string();
  dialog.print();
  EXPECT_TRUE(prompts.messages.empty());
  // 9592 primes: 960 rows, 50 a page.
  const std::string pdf = financial::testing::readBytes(folder / "primes.pdf");
  std::size_t pages = 0;
  // Counts page objects in the PDF. "/Type /Pages" marks the page tree, not a page, so the
  // 12-character compare skips it.
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  // 9592 / 10 rounds up to 960 rows. At 50 rows a page, that is 19.2, so 20 pages.
  EXPECT_EQ(pages, 20u);
}

}  // namespace
}  // namespace zentivo::ui::tools
