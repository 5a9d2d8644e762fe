// The window's durable sales, training (from the settings and the examples), the journal
// window and the programming backup of the settings dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "register/journal.h"
#include "register/register_ini.h"
#include "register/ui/journal_dialog.h"
#include "register/ui/password_dialog.h"
#include "register/ui/settings_dialog.h"
#include "register/ui/shortcuts_dialog.h"
#include "register/ui/tests/register_window_fixture.h"
#include "settings/atomic_file.h"
#include "testing/test_home.h"

namespace tolvarin::ui::testing {
namespace {

using zentivo::ui::testing::whenModalOpens;


// Adds two helpers to the register fixture: pressing a run of keys, and reading the totals back
// from the settings file so they can be compared with what the engine holds.
class RegisterRecordsTest : public RegisterWindowTest {
 protected:
  // Each face is pressed in order through click. A face with no button fails inside click, and
  // because that assert only leaves click, the remaining faces are still pressed.
  void ring(std::initializer_list<const char*> faces) {
    for (const char* face : faces) click(face);
  }
  // Rereads the whole settings file on every call, so it shows what reached the disk, not what the
  // pad keeps in memory.
  TotalsRecord totalsOnDisk() const { return readRegisterFile(settingsFile()).contents.totals; }
};

TEST_F(RegisterRecordsTest, AFinishedSaleIsOnDiskBeforeTheNextKeyAndInTheFileOnceIdle) {
  writeExampleSettings();
  openPad();
  ring({"1F", "0F", "0F", "1U2"});
  Journal* journal = pad->recorder()->journal();
  ASSERT_NE(journal, nullptr);
  EXPECT_FALSE(pad->recorder()->fileBehind());  // an open sale is not a finished receipt
  ring({"TotalU"});
  // The journal holds the receipt and the totals after it, synced, before the next key.
  EXPECT_EQ(journal->list().size(), 1u);
  // The journal's totals snapshot must equal the engine's totals byte for byte once encoded, as
  // soon as Total returns.
  EXPECT_EQ(journal->totalsSnapshot(), encodeTotalsBlock(pad->engine().totals()));
  // Here the file lags the journal: the sale is journalled but not yet written to the settings
  // file.
  EXPECT_TRUE(pad->recorder()->fileBehind());
  // A moment later the settings file has them too.
  for (int wait = 0; wait < 40 && pad->recorder()->fileBehind(); ++wait) QTest::qWait(50);
  EXPECT_EQ(totalsOnDisk(), pad->engine().totals());
  EXPECT_EQ(totalsOnDisk().departments[0].amount, 100);
  // The journal also records that the file now holds these totals.
  EXPECT_EQ(journal->fileTotals(), encodeTotalsBlock(pad->engine().totals()));
}

TEST_F(RegisterRecordsTest, TheExamplesFromHelpTrainAndLeaveTheTotalsAlone) {
  writeExampleSettings();
  openPad();
  ring({"1F", "0F", "0F", "1U2", "TotalU"});
  // The totals block after one real sale, kept as raw bytes. It is compared later with the same
  // span of the settings file.
  const std::vector<std::uint8_t> block = encodeTotalsBlock(pad->engine().keptTotals());
  const std::string before(block.begin(), block.end());
  EXPECT_TRUE(pad->tapeWindow()->trainingBanner()->isHidden());
  CShortcutsDlg* window = pad->openShortcuts();
  window->exampleValuesButton()->click();
  EXPECT_TRUE(pad->engine().training());
  EXPECT_FALSE(pad->tapeWindow()->trainingBanner()->isHidden());
  // Both this 5.00 sale and the RAU press are made in training, so they become journal entries on
  // the training day rather than changes to the totals.
  ring({"5F", "0F", "0F", "1U2", "TotalU", "9F", "9F", "RAU"});
  EXPECT_TRUE(tapeWords().contains(QStringLiteral("TRAINING")));
  // Closing the shortcuts window ends training and hides the banner again.
  window->close();
  EXPECT_FALSE(pad->engine().training());
  EXPECT_TRUE(pad->tapeWindow()->trainingBanner()->isHidden());
  // Closing the pad writes the file, so the byte comparison below sees its final state.
  pad->close();
  // The shop's totals are as the real sale left them, byte for byte.
  EXPECT_EQ(zentivo::test_support::readBytes(settingsFile()).substr(kTotalsOffset, kTotalsBlockSize), before);
  Journal::Opened journal = Journal::openForReading(journalPathBeside(settingsFile()));
  ASSERT_TRUE(journal.journal);
  const auto entries = journal.journal->list();
  // One real sale, then the two training entries, in that order.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(entries[0].training);
  EXPECT_EQ(entries[1].day, kTrainingDay);
  EXPECT_EQ(entries[2].day, kTrainingDay);
}

TEST_F(RegisterRecordsTest, TrainingChosenInTheSettingsIsKeptForTheNextStart) {
  writeExampleSettings();
  openPad();
  RegisterChoices choices;
  choices.training = true;
  choices.salesFolder = settingsFile().parent_path() / "sales";
  // applyChoices switches the engine to training at once and writes the choices to the register
  // ini.
  pad->applyChoices(choices);
  EXPECT_TRUE(pad->engine().training());
  const auto ini = readRegisterIni(registerIniPath());
  ASSERT_TRUE(ini);
  // The choices read back from the ini must equal the ones applied.
  EXPECT_EQ(registerChoicesFrom(*ini), choices);
  // openPad destroys the old pad first, so the new one starts from the saved choices.
  openPad();
  EXPECT_TRUE(pad->engine().training());
  EXPECT_FALSE(pad->tapeWindow()->trainingBanner()->isHidden());
  ring({"1F", "0F", "0F", "1U2", "TotalU"});
  // A sale rung in training leaves the totals on disk empty.
  EXPECT_EQ(totalsOnDisk(), TotalsRecord{});
}

TEST_F(RegisterRecordsTest, TheJournalWindowListsFindsShowsReprintsAndClears) {
  writeExampleSettings();
  openPad();
  // Two sales: 1.00 in department 1 and 2.50 in department 2.
  ring({"1F", "0F", "0F", "1U2", "TotalU", "2F", "5F", "0F", "2U2", "TotalU"});
  RegisterSettings settings = pad->engine().settings();
  settings.operateMode = kReportAndResetMode;
  pad->engine().applySettings(settings);
  // In report-and-reset mode, Total prints a Z report that closes day 1. The journal then holds 3
  // entries.
  ring({"TotalU"});  // Z: day 1 ends
  settings.operateMode = kJournalMode;
  pad->engine().applySettings(settings);
  // Back in journal mode, this press becomes the single entry of the still-open day 2, for 4
  // entries in all.
  ring({"7F", "0F", "0F", "RAU"});

  // The print callback splits the text on line breaks and prints each non-empty line to the tape.
  // The third callback always returns true.
  CJournalDlg dialog(*pad->recorder()->journal(), [this](const std::string& text) {
    for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      pad->tapeWindow()->printLine(line);
    }
  }, [] { return true; });
  ASSERT_EQ(dialog.dayList()->count(), 2);
  EXPECT_TRUE(dialog.dayList()->item(1)->text().startsWith(QStringLiteral("Day 2 (open)")));
  // The dialog opens on the open day, so only its one receipt is listed.
  EXPECT_EQ(dialog.receiptList()->rowCount(), 1);  // the open day is shown first
  dialog.dayList()->setCurrentRow(0);
  // Day 1 lists its two sales and the Z report, whose kind text is in column 4.
  ASSERT_EQ(dialog.receiptList()->rowCount(), 3);
  EXPECT_EQ(dialog.receiptList()->item(2, 4)->text(), QStringLiteral("Z report"));

  dialog.findKind()->setCurrentIndex(2);
  dialog.findField()->setText(QStringLiteral("2.50"));
  // Searching with the kind at index 2 for "2.50" leaves only receipt 2. The found receipt is
  // shown and also printed to the tape.
  dialog.find();
  ASSERT_EQ(dialog.receiptList()->rowCount(), 1);
  EXPECT_EQ(dialog.receiptList()->item(0, 0)->text(), QStringLiteral("2"));
  const QString shown = dialog.receiptView()->toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("2.50")));
  // The tape separates lines with "\r\n" and the view with "\n", so the shown text is converted
  // before searching the tape.
  EXPECT_TRUE(pad->tapeWindow()->tapeText().contains(QString(shown).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));

  dialog.reprint();
  const QStringList tape = pad->tapeWindow()->tapeText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // The receipt again, between two "COPY" lines.
  ASSERT_EQ(tape.back(), QStringLiteral("COPY"));
  // Searching back from the second-last line skips the closing COPY and finds the opening one. For
  // a tape ending [COPY, a, b, COPY] of size n, opening is n−4 and mid(n−3, 2) gives [a, b].
  const qsizetype opening = tape.lastIndexOf(QStringLiteral("COPY"), tape.size() - 2);
  ASSERT_GE(opening, 0);
  EXPECT_EQ(tape.mid(opening + 1, tape.size() - opening - 2), shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts));

  // Clearing asks first; "No" keeps everything.
  whenModalOpens([](QWidget* box) { static_cast<QMessageBox*>(box)->reject(); });
  dialog.clearClosedDays();
  EXPECT_EQ(pad->recorder()->journal()->list().size(), 4u);
  // Called with true, it clears: day 1's three entries go, and only the open day with its one
  // entry remains.
  dialog.clearClosedDays(true);
  EXPECT_EQ(dialog.dayList()->count(), 1);
  EXPECT_EQ(pad->recorder()->journal()->list().size(), 1u);
}

TEST_F(RegisterRecordsTest, TheJournalOpensOnlyBehindThePassword) {
  writeExampleSettings();
  openPad();
  ring({"1F", "0F", "0F", "1U2", "TotalU"});
  int rows = -1;
  // The handlers are nested. The password handler fills in the manager password set by the
  // fixture, then registers the journal handler before accepting, because accepting is what opens
  // the journal modally.
  whenModalOpens([&rows](QWidget* modal) {
    auto* password = qobject_cast<CPasswordDlg*>(modal);
    ASSERT_NE(password, nullptr);
    password->field()->setText(QStringLiteral("4321"));
    whenModalOpens([&rows](QWidget* next) {
      auto* journal = qobject_cast<CJournalDlg*>(next);
      ASSERT_NE(journal, nullptr);
      rows = journal->receiptList()->rowCount();
      journal->reject();
    });
    password->accept();
  });
  pad->openJournal();
  // The journal opened and listed the one receipt sold.
  EXPECT_EQ(rows, 1);
  // Rejecting the password dialog keeps the journal closed, so rows stays at its marker of −1.
  whenModalOpens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  rows = -1;
  pad->openJournal();
  EXPECT_EQ(rows, -1);
}

TEST_F(RegisterRecordsTest, ProgrammingSavedAndLoadedInTheSettingsDialog) {
  writeExampleSettings();
  const RegisterSettings original = readRegisterFile(settingsFile()).contents.settings;
  const std::filesystem::path backup = settingsFile().parent_path() / "programming.ini";
  {
    CSettingsDlg dialog(original);
    // An empty result means the backup was written.
    ASSERT_FALSE(dialog.saveProgramming(backup));
  }
  RegisterSettings other = original;
  other.taxRates[0] = 725;
  other.plu[5] = {3, 0, 990};
  CSettingsDlg dialog(other);
  // A file that does not load whole changes nothing in the dialog.
  std::string text = zentivo::test_support::readBytes(backup);
  // Keeps the file up to tax_rate_2, gives that key a non-number, and drops everything after it.
  const std::string broken = text.substr(0, text.find("tax_rate_2=")) + "tax_rate_2=x\n";
  const std::filesystem::path brokenFile = settingsFile().parent_path() / "broken.ini";
  zentivo::settings::writeFileAtomically(brokenFile, broken);
  const auto refused = dialog.loadProgramming(brokenFile);
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("line 9: tax_rate_2"), std::string::npos) << *refused;
  // The failed load is all or nothing: the model still holds `other` unchanged.
  EXPECT_EQ(std::get<RegisterSettings>(dialog.model().accept()), other);
  ASSERT_FALSE(dialog.loadProgramming(backup));
  // Loading the whole backup replaces both changed values with the original ones.
  EXPECT_EQ(std::get<RegisterSettings>(dialog.model().accept()), original);
}

}  // namespace
}  // namespace tolvarin::ui::testing
