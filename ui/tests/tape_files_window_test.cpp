// Save Tape and Open Tape in the window: a column of figures saved, the program
// started again, the tape opened above the new work; the registers stay as they are.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ui/calculator_window.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

void press(CCalculatorWindow& window, const QStringList& operations) {
  for (const QString& operation : operations) window.pressKey(operation);
}

TEST(TapeFilesWindow, SavedTapeOpensAgainAfterARestart) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("figures.txt"));
  QString savedText;
  {
    CCalculatorWindow window{StartSwitches{}};
    press(window, {"1", "2", "0", "ADD", "3", "0", "ADD", "5", "EQU"});
    ASSERT_TRUE(window.saveTapeTo(path));
    savedText = window.tapeWindow()->tapeFieldText();
    window.exitProgram();
  }
  CCalculatorWindow restarted{StartSwitches{}};
  press(restarted, {"7", "ADD"});
  ASSERT_TRUE(restarted.openTapeFrom(path));
  EXPECT_EQ(restarted.engine().accumulator(), 7);  // opening changes no register
  press(restarted, {"2", "EQU"});
  const QString text = restarted.tapeWindow()->tapeFieldText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("==== opened figures.txt, "))) << text.toStdString();
  EXPECT_TRUE(text.contains(savedText)) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("7.\n+  2.\n----------------------------\nRunning SubTotal  9\n")))
      << text.toStdString();
  EXPECT_EQ(restarted.engine().display(), "9");
}

TEST(TapeFilesWindow, ExportWritesCsvRows) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  QTemporaryDir folder;
  CCalculatorWindow window{StartSwitches{}};
  press(window, {"1", "2", "ADD", "3", "EQU"});
  const QString path = folder.filePath(QStringLiteral("tape.csv"));
  ASSERT_TRUE(window.exportTapeCsvTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(csv.startsWith(QStringLiteral("line,number,mark,label,value,note\r\n1,,,,12,\r\n2,,+,,3,\r\n"))) << csv.toStdString();
  EXPECT_TRUE(csv.contains(QStringLiteral(",Running SubTotal,15,"))) << csv.toStdString();
}

}  // namespace
}  // namespace zentivo::ui
