// Save Tape and Open Tape in the window: a column of figures saved, the program
// started again, the tape opened above the new work; the registers stay as they are.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "ui/calculator_window.h"
#include "ui/tape/tape_files.h"
#include "ui/tape/tape_window.h"
#include "ui/tests/test_application.h"

namespace zentivo::ui {
namespace {

// Feeds each key name to the window in order.
void press(CCalculatorWindow& window, const QStringList& operations) {
  for (const QString& operation : operations) window.pressKey(operation);
}

// A tape saved in one run opens in the next under an "==== opened figures.txt, " heading. The work
// keyed since then, 7 + 2 = 9, still ends the field. Opening leaves the accumulator at 7, so the
// calculation carries on unchanged.
TEST(TapeFilesWindow, SavedTapeOpensAgainAfterARestart) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("figures.txt"));
  QString savedText;
  {
    CCalculatorWindow window{StartSwitches{}};
    press(window, {"1", "2", "0", "ADD", "3", "0", "ADD", "5", "EQU"});
    ASSERT_TRUE(window.tapeFiles().saveTo(path));
    savedText = window.tapeWindow()->tapeFieldText();
    window.exitProgram();
  }
  CCalculatorWindow restarted{StartSwitches{}};
  press(restarted, {"7", "ADD"});
  ASSERT_TRUE(restarted.tapeFiles().openFrom(path));
  EXPECT_EQ(restarted.engine().accumulator(), 7);  // opening changes no register
  press(restarted, {"2", "EQU"});
  const QString text = restarted.tapeWindow()->tapeFieldText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("==== opened figures.txt, "))) << text.toStdString();
  EXPECT_TRUE(text.contains(savedText)) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("7.\n+  2.\n----------------------------\nRunning SubTotal  9\n")))
      << text.toStdString();
  EXPECT_EQ(restarted.engine().display(), "9");
}

// Export writes a header row, then one row per tape line numbered from 1, with CR LF line ends.
// The mark and value have their own columns: 12 has no mark, and 3 has "+".
TEST(TapeFilesWindow, ExportWritesCsvRows) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  QTemporaryDir folder;
  CCalculatorWindow window{StartSwitches{}};
  press(window, {"1", "2", "ADD", "3", "EQU"});
  const QString path = folder.filePath(QStringLiteral("tape.csv"));
  ASSERT_TRUE(window.tapeFiles().exportCsvTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(csv.startsWith(QStringLiteral("line,number,mark,label,value,note\r\n1,,,,12,\r\n2,,+,,3,\r\n"))) << csv.toStdString();
  EXPECT_TRUE(csv.contains(QStringLiteral(",Running SubTotal,15,"))) << csv.toStdString();
}

// A name typed into the Save dialog, and the file name it must produce.
struct SuffixCase {
  const char* typed;
  const char* written;
};

// Each case answers the Save dialog by typing into its name box. A bare name gains ".txt", and a
// name with any suffix is kept. The folder must then hold only the tape and its ".keys" file, and
// the dialog must have offered all files. The filter list sits behind a shared pointer so the
// handler copy kept by the polling timer writes the same list the test reads.
TEST(TapeFilesWindow, SaveTapeAddsTxtWhenNoSuffixIsTyped) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  press(window, {"1", "2", "ADD"});
  for (const SuffixCase& c : {SuffixCase{"tape1", "tape1.txt"}, SuffixCase{"notes.log", "notes.log"},
                              SuffixCase{"march.txt", "march.txt"}}) {
    QTemporaryDir folder;
    auto filters = std::make_shared<QStringList>();
    testing::whenModalOpens([&folder, c, filters](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      // Any other modal is closed so that save() cannot stay blocked in it.
      if (dialog == nullptr) return modal->close(), void();
      *filters = dialog->nameFilters();
      dialog->setDirectory(folder.path());
      // Typed into the name box, as a user would.
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name != nullptr) name->setText(QString::fromLatin1(c.typed));
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
    });
    window.tapeFiles().save();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QString::fromLatin1(c.written)))) << c.typed;
    // The tape and the keys of its run beside it, nothing else.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({QString::fromLatin1(c.written), QString::fromLatin1(c.written) + QStringLiteral(".keys")}))
        << c.typed;
    EXPECT_TRUE(filters->contains(QStringLiteral("All files (*)"))) << filters->join(';').toStdString();
  }
}

// The Open dialog offers the tape filter and all files, in that order.
TEST(TapeFilesWindow, OpenTapeOffersAllFilesToo) {
  testing::ApplicationScope application;
  testing::TemporaryHome home;
  CCalculatorWindow window{StartSwitches{}};
  QStringList filters;
  testing::whenModalOpens([&filters](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) filters = dialog->nameFilters();
    modal->close();
  });
  window.tapeFiles().open();
  EXPECT_EQ(filters, (QStringList{"Tape (*.txt)", "All files (*)"}));
}

}  // namespace
}  // namespace zentivo::ui
