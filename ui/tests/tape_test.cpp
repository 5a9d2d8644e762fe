/*
 * Checks the tape's layout helpers and its live field. Covered are large-display text cut with
 * dots, lines filled into columns in order, CR LF splitting, and printing two columns per sheet,
 * read back from a PDF through pdftotext. The field must keep text a user typed while the engine
 * rewrites its last line.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/tape/large_display_text.h"
#include "window_kit/tape_page_layout.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// Text that fits is returned whole: "1,234,567." is exactly 10 characters. Longer text keeps width
// minus three characters plus "...", so "123,456,789,012." at 10 becomes "123,456...". At width 2
// only the dots remain.
TEST(LargeDisplayText, CutsToWhatFitsMinusThreeAndDots) {
  EXPECT_EQ(fitLargeDisplayText("1,234.", 10), "1,234.");
  EXPECT_EQ(fitLargeDisplayText("1,234,567.", 10), "1,234,567.");
  EXPECT_EQ(fitLargeDisplayText("123,456,789,012.", 10), "123,456...");
  EXPECT_EQ(fitLargeDisplayText("123456", 2), "...");
}

// Seven lines at three per column give columns of 3, 3 and 1.
TEST(TapeColumns, FillsLeftThenRightThenNextSheet) {
  QStringList lines;
  for (int i = 1; i <= 7; ++i) lines << QString::number(i);
  const auto columns = splitIntoColumns(lines, 3);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0], QStringList({"1", "2", "3"}));
  EXPECT_EQ(columns[1], QStringList({"4", "5", "6"}));
  EXPECT_EQ(columns[2], QStringList({"7"}));
}

TEST(TapeColumns, SplitsCrLfText) {
  // A trailing CR LF yields a final empty line.
  EXPECT_EQ(tapeLines("12.\r\n+  3.\r\n"), QStringList({"12.", "+  3.", ""}));
}

// pdftotext with -layout keeps the two columns side by side on one row, and pages come separated
// by form feeds. Empty text is returned if it runs longer than 20 seconds.
QString pdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(20000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// 150 lines must overflow one sheet. The page count is the rounded-up quotient of 150 and two
// columns' worth: 40 lines per column gives 80 per sheet and 2 pages.
TEST(TapePrinting, PdfHasTwoColumnsPerSheet) {
  testing::testApplication();
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext missing";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath(QStringLiteral("tape.pdf"));

  QStringList lines;
  // Zero-padded to three digits so "L1" can never match inside "L10" or "L100".
  for (int i = 1; i <= 150; ++i) lines << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
  TapePrintResult result;
  {
    QPdfWriter writer(pdf);
    writer.setResolution(300);
    result = printTapePages(writer, lines.join(QStringLiteral("\r\n")));
  }
  ASSERT_GT(result.linesPerColumn, 5);
  ASSERT_LT(result.linesPerColumn, 75) << "150 lines must need more than one sheet";

  const QString text = pdfText(pdf);
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  const int perSheet = 2 * result.linesPerColumn;
  EXPECT_EQ(result.pages, (150 + perSheet - 1) / perSheet);

  // The first printed row holds the first line of the left column and, beside it,
  // the first line of the right column.
  const QString rightFirst = QStringLiteral("L%1").arg(result.linesPerColumn + 1, 3, 10, QLatin1Char('0'));
  const QStringList rows = pages.value(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_TRUE(rows.first().contains(QStringLiteral("L001"))) << rows.first().toStdString();
  EXPECT_TRUE(rows.first().contains(rightFirst)) << rows.first().toStdString();
  EXPECT_LT(rows.first().indexOf(QStringLiteral("L001")), rows.first().indexOf(rightFirst));
  // The second sheet starts with the line after the first sheet's right column.
  if (pages.size() > 1) {
    const QString secondSheetFirst = QStringLiteral("L%1").arg(perSheet + 1, 3, 10, QLatin1Char('0'));
    EXPECT_TRUE(pages[1].trimmed().startsWith(secondSheetFirst)) << pages[1].left(80).toStdString();
  }
}

// The field shows CR LF engine text with LF. Text typed at its start survives the engine rewriting
// its last figure, and an empty engine tape empties the field.
TEST(TapeWindow, KeepsTypedDescriptionsWhileTheEngineRewritesItsLiveLine) {
  testing::testApplication();
  CTapeWindow tape(nullptr);
  tape.showEngineTape(QStringLiteral("12."));
  tape.showEngineTape(QStringLiteral("12.\r\n+  3."));
  tape.showEngineTape(QStringLiteral("12.\r\n+  34."));
  EXPECT_EQ(tape.tapeFieldText(), QStringLiteral("12.\n+  34."));

  // The user types a note at the start of the tape; the engine keeps writing its tail.
  QTextCursor cursor(tape.tapeField()->document());
  cursor.insertText(QStringLiteral("Invoice 7 "));
  tape.showEngineTape(QStringLiteral("12.\r\n+  345."));
  EXPECT_EQ(tape.tapeFieldText(), QStringLiteral("Invoice 7 12.\n+  345."));

  tape.showEngineTape(QString());
  EXPECT_EQ(tape.tapeFieldText(), QString());
}

}  // namespace
}  // namespace zentivo::ui
