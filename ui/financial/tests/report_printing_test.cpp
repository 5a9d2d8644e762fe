// The printed pages (through their PDF form) and the save dialog's filters.
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include <gtest/gtest.h>

#include "calculators/messages.h"
#include "calculators/report_files.h"
#include "calculators/report_save.h"
#include "ui/financial/report_printing.h"
#include "ui/financial/report_saving.h"
#include "ui/financial/tests/test_support.h"

namespace zentivo::ui::financial {
namespace {

std::string numberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += "line " + std::to_string(line) + "\n";
  return text;
}

// The PDF is always written and checked for success. Only the page-text checks are skipped when
// pdftotext is missing.
TEST(ReportPrinting, HundredTwentyLinesPrintOnPagesOfFiftyFiftyTwenty) {
  testing::testApplication();
  const auto path = testing::scratchFolder("pages") / "report.pdf";
  ASSERT_TRUE(writeReportPdf(path, numberedLines(120)));
  if (!testing::hasProgram("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  struct Page {
    int number;
    int first;
    int last;
  };
  for (const Page page : {Page{1, 1, 50}, Page{2, 51, 100}, Page{3, 101, 120}}) {
    const std::string n = std::to_string(page.number);
    const std::string text =
        testing::commandOutput("pdftotext -f " + n + " -l " + n + " '" + path.string() + "' -");
    // rfind with start position 0 is true only when the page text begins with the header.
    EXPECT_EQ(text.rfind("Page " + n, 0), 0u) << text;
    EXPECT_NE(text.find("line " + std::to_string(page.first) + "\n"), std::string::npos) << n;
    EXPECT_NE(text.find("line " + std::to_string(page.last) + "\n"), std::string::npos) << n;
    EXPECT_EQ(text.find("line " + std::to_string(page.last + 1) + "\n"), std::string::npos) << n;
  }
  const std::string info = testing::commandOutput("pdfinfo '" + path.string() + "'");
  const auto pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  // pages + 6 steps past the six characters of "Pages:", and stoi skips the spaces before the
  // count.
  EXPECT_EQ(std::stoi(info.substr(pages + 6)), 3) << info;
}

TEST(ReportPrinting, PdfIntoAFolderThatDoesNotExistFails) {
  testing::testApplication();
  // The folder "no" is never created, so the PDF cannot be opened and false is expected.
  EXPECT_FALSE(writeReportPdf(testing::scratchFolder("bad-pdf") / "no" / "such.pdf", "text\n"));
}

// Under a file-size limit far below the pages, the save fails with the system's reason
// and the old file stays whole.
TEST(ReportPrinting, APdfOverTheSizeLimitKeepsTheOldFile) {
  testing::testApplication();
  const auto path = testing::scratchFolder("pdf-size-limit") / "report.pdf";
  { std::ofstream(path, std::ios::binary) << "%PDF old"; }
  calculators::ReportContent content;
  content.htmlText = numberedLines(400);
  calculators::SaveResult result;
  {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, going over the limit makes the write fail with EFBIG ("File too
    // large") instead of ending the test process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    // Only the soft limit is lowered, to 2048 bytes, which 400 lines of pages exceed. The last
    // check below confirms that size.
    lowered.rlim_cur = 2048;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    result = writeReport(calculators::ReportFormat::Pdf, content, path.string());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
  }
  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.message, calculators::messages::kCouldNotCreateFile);
  EXPECT_NE(result.detail.find("File too large"), std::string::npos) << result.detail;
  // The unchanged old bytes show the failed save neither truncated nor replaced the existing file.
  EXPECT_EQ(testing::readBytes(path), "%PDF old");
  // Without the limit the same pages are written.
  ASSERT_TRUE(writeReport(calculators::ReportFormat::Pdf, content, path.string()).saved);
  EXPECT_EQ(testing::readBytes(path).rfind("%PDF", 0), 0u);
  // The unlimited write is larger than 2048 bytes, which proves the limited run really crossed the
  // limit.
  EXPECT_GT(std::filesystem::file_size(path), 2048u);
}

TEST(ReportPrinting, NoPrinterAndNoFileGivesTheMessage) {
  testing::testApplication();
  testing::ScriptedPrompts prompts;
  // printerChosen defaults to true and printToPdf is empty, so the print dialog counts as accepted
  // with no file chosen.
  printReportText(nullptr, prompts, "text\n");
  // A machine with a printer set up would print instead.
  if (prompts.messages.empty()) GTEST_SKIP() << "a printer is set up here";
  EXPECT_EQ(prompts.messages.front(),
            "I cannot print anything because you have not setup a default printer for this computer.");
}

TEST(ReportPrinting, CancelledPrintDialogPrintsNothing) {
  testing::testApplication();
  testing::ScriptedPrompts prompts;
  // With printerChosen false, setUpPrinter returns false, as the Cancel button would.
  prompts.printerChosen = false;
  printReportText(nullptr, prompts, "text\n");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(ReportSaving, FiltersInQtForm) {
  EXPECT_EQ(qtFileFilter(calculators::reportSaveFilter(calculators::ReportFormat::Text)).toStdString(),
            ".txt (*.txt);;All Files (*)");
  EXPECT_EQ(qtFileFilter(calculators::kScheduleSaveFilter).toStdString(), ".txt (*.txt);;.xls (*.xls);;All Files (*)");
}

TEST(ReportSaving, ScheduleSaveFollowsTheExtension) {
  testing::testApplication();
  const auto folder = testing::scratchFolder("schedule-save");
  ReportContent content;
  content.printText = "a\nb\n";
  content.saveText = "a\r\nb\r\n";
  content.htmlText = content.printText;
  testing::ScriptedPrompts prompts;
  // The queued answers are used in order: the first save gets schedule.txt and the second gets
  // schedule.csv.
  prompts.savePaths = {(folder / "schedule.txt").string(), (folder / "schedule.csv").string()};
  saveScheduleWithDialog(nullptr, prompts, content);
  saveScheduleWithDialog(nullptr, prompts, content);
  EXPECT_EQ(prompts.defaultSuffixes.front(), "txt");
  // The file holds saveText with its CRLF line ends, not printText.
  EXPECT_EQ(testing::readBytes(folder / "schedule.txt"), "a\r\nb\r\n");
  // Answering with a .csv name writes no file at all.
  EXPECT_FALSE(std::filesystem::exists(folder / "schedule.csv"));

  // schedule.txt already exists, so the replace question is asked, with OK/Cancel buttons.
  // Declining it leaves the earlier bytes in place.
  prompts.replaceAnswer = false;
  prompts.savePaths = {(folder / "schedule.txt").string()};
  content.saveText = "changed\r\n";
  saveScheduleWithDialog(nullptr, prompts, content);
  EXPECT_EQ(prompts.questionButtons.back(), ReplaceButtons::OkCancel);
  EXPECT_EQ(testing::readBytes(folder / "schedule.txt"), "a\r\nb\r\n");
}

}  // namespace
}  // namespace zentivo::ui::financial
