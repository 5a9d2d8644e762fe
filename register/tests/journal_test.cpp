// The electronic journal: whole receipts by business day, queries, clearing, and files
// that are not a journal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "register/journal.h"
#include "register/receipt_recorder.h"
#include "register/settings_file.h"
#include "register/sqlite_database.h"
#include "register/tests/engine_fixture.h"
#include "settings/atomic_file.h"
#include "settings/suite_directory.h"
#include "testing/test_home.h"

namespace tolvarin::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using zentivo::test_support::readBytes;

// Gives each test its own journal folder, named after the test. It is wiped first so files from
// earlier runs cannot affect the result.
fs::path freshFolder() {
  const fs::path folder =
      zentivo::settings::suiteDirectory() / "journal" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Rings sales on the examples' engine and keeps every receipt it finishes.
class JournalTest : public RegisterEngineTest {
 protected:
  // The engine fixture sets up first, so the clock and settings are in place before any keys are
  // pressed.
  void SetUp() override {
    RegisterEngineTest::SetUp();
    folder = freshFolder();
    path = folder / kJournalFileName;
  }

  // A fresh folder means opening must raise neither an error nor a set-aside notice. The error is
  // only dereferenced when the expectation fails.
  Journal open() {
    Journal::Opened opened = Journal::openForRecording(path);
    EXPECT_FALSE(opened.error) << *opened.error;
    EXPECT_FALSE(opened.notice) << *opened.notice;
    return std::move(*opened.journal);
  }

  // Changes only the operating mode, keeping every other setting the engine already has.
  void setMode(std::int32_t mode) {
    RegisterSettings settings = engine.settings();
    settings.operateMode = mode;
    engine.applySettings(settings);
  }

  fs::path folder;
  fs::path path;
};

TEST_F(JournalTest, KeepsEveryReceiptWholeByBusinessDay) {
  Journal journal = open();
  // This is two sales: 1.00 on department 1 with 5.00 tendered, and 2 × 1.50 on department 2.
  keys({"100", "D1", "ST", "500", "TOTAL", "2", "QTY", "150", "D2", "TOTAL"});
  setMode(kReportAndResetMode);
  keys({"TOTAL"});  // the Z report closes day 1
  setMode(kJournalMode);
  keys({"700", "RA"});
  engine.setTraining(true);
  keys({"100", "D1", "TOTAL"});
  // Receipts are recorded after the sales are finished, in the order the engine handed them over.
  for (const FinishedReceipt& receipt : sink.receipts) journal.record(receipt);

  const std::vector<JournalEntry> all = journal.list();
  ASSERT_EQ(all.size(), 5u);
  std::vector<std::int64_t> days;
  for (const JournalEntry& entry : all) days.push_back(entry.day);
  // The two sales and the Z report belong to day 1. The received-on-account entry opens day 2, and
  // the training sale is kept under kTrainingDay instead of a business day.
  EXPECT_EQ(days, (std::vector<std::int64_t>{1, 1, 1, 2, kTrainingDay}));
  EXPECT_EQ(journal.zCount(), 1);
  // One Z report has closed day 1, so day 2 is current.
  EXPECT_EQ(journal.currentDay(), 2);
  EXPECT_EQ(entryModeText(all[2]), "Z report");
  EXPECT_EQ(entryModeText(all[4]), "POS journal TRAINING");

  // A receipt reads back exactly as printed, its money with it.
  const auto second = journal.entry(2);
  // Numbers start at 1, so entry 2 is the second receipt handed over.
  ASSERT_TRUE(second);
  ASSERT_EQ(second->lines.size(), sink.receipts[1].lines.size());
  EXPECT_EQ(second->lines, sink.receipts[1].lines);
  EXPECT_EQ(second->total, 300);
  // The date and time come from the fixture's clock: 2026-12-12 09:05:07.
  EXPECT_EQ(second->date, "2026-12-12");
  EXPECT_EQ(second->time, "09:05:07");
  // An unused number gives no entry.
  EXPECT_FALSE(journal.entry(99));
  EXPECT_EQ(journal.integrityCheck(), "ok");
}

TEST_F(JournalTest, FindsByDateNumberClerkAndAmount) {
  Journal journal = open();
  // Receipt 1 is 1.06, because 1.00 on the taxed department 1 adds 5.50 % tax. Receipt 2 is 2.50
  // on the untaxed department, and receipt 3 is 7.00 received on account, all by clerk 1.
  keys({"100", "D1", "TOTAL", "250", "D2", "TOTAL", "700", "RA"});
  engine.logOnClerk(3);
  // Receipt 4 is another untaxed 2.50, rung by clerk 3.
  keys({"250", "D2", "TOTAL"});
  for (const FinishedReceipt& receipt : sink.receipts) journal.record(receipt);
  auto numbers = [&](const JournalQuery& query) {
    std::vector<std::int64_t> found;
    for (const JournalEntry& entry : journal.list(query)) found.push_back(entry.number);
    return found;
  };
  using Numbers = std::vector<std::int64_t>;
  // Builds a query with only the fields the lambda sets, so each check shows a single filter or
  // one combination.
  auto query = [](auto fill) {
    JournalQuery made;
    fill(made);
    return made;
  };
  EXPECT_EQ(numbers(query([](JournalQuery& q) { q.date = "2026-12-12"; })), (Numbers{1, 2, 3, 4}));
  EXPECT_EQ(numbers(query([](JournalQuery& q) { q.date = "2026-12-13"; })), Numbers{});
  EXPECT_EQ(numbers(query([](JournalQuery& q) { q.number = 3; })), Numbers{3});
  EXPECT_EQ(numbers(query([](JournalQuery& q) { q.clerk = 3; })), Numbers{4});
  // The amount matches both 2.50 receipts, whoever rang them.
  EXPECT_EQ(numbers(query([](JournalQuery& q) { q.total = 250; })), (Numbers{2, 4}));
  // Filters combine: clerk 1 and 2.50 leave only receipt 2.
  EXPECT_EQ(numbers(query([](JournalQuery& q) {
              q.clerk = 1;
              q.total = 250;
            })),
            Numbers{2});
}

TEST_F(JournalTest, ClearingKeepsTheOpenDayAndNeverReusesANumber) {
  {
    Journal journal = open();
    // Day 1 gets receipt 1 (the sale) and receipt 2 (its Z report). Receipt 3 opens day 2.
    keys({"100", "D1", "TOTAL"});
    setMode(kReportAndResetMode);
    keys({"TOTAL"});
    setMode(kJournalMode);
    keys({"200", "D1", "TOTAL"});
    for (const FinishedReceipt& receipt : sink.receipts) journal.record(receipt);
    // Only closed days are cleared, so day 2 and its receipt 3 stay.
    journal.clearClosedDays();
    const std::vector<JournalEntry> left = journal.list();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].number, 3);
    EXPECT_EQ(left[0].day, 2);
    ASSERT_EQ(journal.days().size(), 1u);
  }
  // Opened again: the day and the numbers go on.
  Journal journal = open();
  keys({"300", "D1", "TOTAL"});
  // Numbers 1 and 2 were cleared, yet the next receipt gets 4, so cleared numbers are not handed
  // out again.
  EXPECT_EQ(journal.record(sink.receipts.back()), 4);
  EXPECT_EQ(journal.list().back().day, 2);
}

// A file in the journal's place that is not a journal, made by each case.
struct HostileFile {
  const char* name;
  void (*make)(const fs::path& path);
  const char* reason;
};

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void makeJournal(const fs::path& path, int receipts) {
  Journal::Opened opened = Journal::openForRecording(path);
  FinishedReceipt receipt;
  receipt.lines.assign(20, ReceiptLine{std::string(60, 'x'), 100});
  for (int i = 0; i < receipts; ++i) opened.journal->record(receipt);
}

// Runs raw SQL against the file without the journal's checks. Errors are ignored, because the
// later assertions show what the file became.
void runSql(const fs::path& path, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
  sqlite3_close(database);
}

// Each entry puts a different non-journal file in the journal's place: plain bytes, a file whose
// SQLite header is followed by junk, a half-cut journal, a foreign database, a journal with a
// trigger, and a journal without its lines table.
const HostileFile kHostileFiles[] = {
    {"random_bytes", [](const fs::path& path) { writeBytes(path, std::string(5000, '\x5a')); },
     "not an SQLite database"},
    {"sqlite_header_then_garbage",
     [](const fs::path& path) { writeBytes(path, std::string("SQLite format 3\0", 16) + std::string(4000, '\x07')); },
     "cannot be used"},
    {"truncated_journal",
     [](const fs::path& path) {
       makeJournal(path, 300);
       fs::resize_file(path, fs::file_size(path) / 2);
     },
     "cannot be used"},
    {"another_programs_database",
     [](const fs::path& path) { runSql(path, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('x');"); },
     "another program's database"},
    {"journal_with_a_trigger",
     [](const fs::path& path) {
       makeJournal(path, 1);
       // Switching to DELETE journal mode makes sure the trigger is written into the main database
       // file, not left in a write-ahead log.
       runSql(path, "PRAGMA journal_mode=DELETE; CREATE TRIGGER t AFTER INSERT ON lines BEGIN DELETE FROM receipts; END;");
     },
     "triggers or views"},
    {"journal_without_its_lines",
     [](const fs::path& path) {
       makeJournal(path, 1);
       runSql(path, "PRAGMA journal_mode=DELETE; DROP TABLE lines;");
     },
     "no such table"},
};

class HostileJournalTest : public ::testing::TestWithParam<HostileFile> {
 protected:
  void SetUp() override {
    folder = freshFolder() / GetParam().name;
    fs::create_directories(folder);
    path = folder / kJournalFileName;
    // Each case writes its hostile file before the test body runs.
    GetParam().make(path);
  }
  fs::path folder;
  fs::path path;
};

TEST_P(HostileJournalTest, IsRefusedForReadingAndSetAsideForRecording) {
  // The bytes are kept so the test can show that neither opening for reading nor setting the file
  // aside alters it.
  const std::string bytes = readBytes(path);
  const Journal::Opened read = Journal::openForReading(path);
  EXPECT_FALSE(read.journal);
  ASSERT_TRUE(read.error);
  EXPECT_THAT(*read.error, HasSubstr(path.string()));
  // The refusal names the file and the reason specific to that case.
  EXPECT_THAT(*read.error, HasSubstr(GetParam().reason));
  EXPECT_TRUE(readBytes(path) == bytes);  // reading changes nothing

  // Recording must go on: the bad file is moved aside unchanged and a new, empty journal takes its
  // place.
  Journal::Opened recording = Journal::openForRecording(path);
  ASSERT_TRUE(recording.journal) << recording.error.value_or("");
  ASSERT_TRUE(recording.notice);
  EXPECT_THAT(*recording.notice, HasSubstr(damagedJournalPath(path).string()));
  EXPECT_TRUE(readBytes(damagedJournalPath(path)) == bytes) << "the damaged file is kept as it was";
  EXPECT_TRUE(recording.journal->list().empty());
  // The new journal numbers from 1.
  EXPECT_EQ(recording.journal->record(FinishedReceipt{}), 1);
  EXPECT_EQ(recording.journal->integrityCheck(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Files, HostileJournalTest, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(JournalPlaceTest, AFolderOrAPipeInItsPlaceIsNeverWaitedOnNorReplaced) {
  const fs::path folder = freshFolder();
  const fs::path asFolder = folder / "folder" / kJournalFileName;
  fs::create_directories(asFolder);
  const fs::path asPipe = folder / "pipe" / kJournalFileName;
  fs::create_directories(asPipe.parent_path());
  // Opening a FIFO for reading normally blocks until a writer appears, so this case would hang if
  // the journal code opened the pipe.
  ASSERT_EQ(::mkfifo(asPipe.c_str(), 0600), 0);
  for (const fs::path& path : {asFolder, asPipe}) {
    EXPECT_TRUE(Journal::openForReading(path).error) << path;
    const Journal::Opened recording = Journal::openForRecording(path);
    EXPECT_FALSE(recording.journal) << path;
    ASSERT_TRUE(recording.error) << path;
    EXPECT_THAT(*recording.error, HasSubstr(path.string()));
  }
  // Neither the folder nor the pipe is removed or replaced.
  EXPECT_TRUE(fs::is_directory(asFolder));
  EXPECT_TRUE(fs::is_fifo(asPipe));
}

// A journal that cannot be written never stops a sale: the totals are kept on disk, and
// the journal's failure is said once.
TEST_F(JournalTest, AJournalThatCannotBeWrittenIsReportedOnceAndTheTotalsAreStillKept) {
  const fs::path settingsFile = folder / kSettingsFileName;
  ASSERT_FALSE(writeSettingsFile(settingsFile, exampleSettings(), TotalsRecord{}));
  // Three taxed department 1 sales of 1.00, 2.00 and 3.00. At 5.50 %, the tax rounds them to 1.06,
  // 2.11 and 3.17.
  keys({"100", "D1", "TOTAL", "200", "D1", "TOTAL", "300", "D1", "TOTAL"});
  // The file-size limit and the ignored signal apply to the whole process, so they are set in a
  // child to leave the test runner itself unaffected.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReceiptRecorder recorder({settingsFile, path, std::nullopt}, readRegisterFile(settingsFile));
    // The journal file is created; then the disk is "full" for it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Capping the file size at the journal's current size makes every later journal write fail.
    const rlimit limit{static_cast<rlim_t>(fs::file_size(path)), static_cast<rlim_t>(fs::file_size(path))};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TotalsRecord totals;
    int messages = 0;
    for (const FinishedReceipt& receipt : sink.receipts) {
      totals.post(1, receipt.total, PostingKind::DepartmentSale, 1);
      for (const std::string& message : recorder.record(receipt, totals, false)) {
        // One point per "could not record" message and 100 for any other message. An exit status
        // of 1 therefore means exactly one journal failure and nothing else.
        messages += message.find("could not record") != std::string::npos ? 1 : 100;
      }
    }
    ::_exit(messages);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const LoadedRegisterFile saved = readRegisterFile(settingsFile);
  // The settings file still received all three totals: 106 + 211 + 317.
  EXPECT_EQ(saved.contents.totals.departments[0].amount, 106 + 211 + 317);
  EXPECT_EQ(saved.contents.totals.departments[0].count, 3);
  // What the journal holds is whole.
  Journal::Opened journal = Journal::openForReading(path);
  ASSERT_TRUE(journal.journal) << journal.error.value_or("");
  // The receipts that did fit in the journal left it intact.
  EXPECT_EQ(journal.journal->integrityCheck(), "ok");
}

TEST_F(JournalTest, TotalsTheFileMissedAreTakenFromTheJournalAndANewerFileIsTrusted) {
  const fs::path settingsFile = folder / kSettingsFileName;
  ASSERT_FALSE(writeSettingsFile(settingsFile, exampleSettings(), TotalsRecord{}));
  keys({"100", "D1", "TOTAL", "250", "D2", "TOTAL"});
  {
    // A run that stops (killed) before the idle write of the file.
    ReceiptRecorder run({settingsFile, path, std::nullopt}, readRegisterFile(settingsFile));
    TotalsRecord after;
    for (const FinishedReceipt& receipt : sink.receipts) {
      after.post(1, receipt.total, PostingKind::DepartmentSale, 1);
      EXPECT_TRUE(run.record(receipt, after, false).empty());
    }
    // The journal now holds receipts that the settings file's totals do not include yet.
    EXPECT_TRUE(run.fileBehind());
  }
  // The settings file still holds zero totals.
  EXPECT_EQ(readRegisterFile(settingsFile).contents.totals, TotalsRecord{});
  TotalsRecord expected;
  // 1.00 on department 1 plus 5.50 % tax is 1.06. The 2.50 on untaxed department 2 stays 2.50.
  expected.post(1, 106, PostingKind::DepartmentSale, 1);
  expected.post(1, 250, PostingKind::DepartmentSale, 1);
  {
    ReceiptRecorder next({settingsFile, path, std::nullopt}, readRegisterFile(settingsFile));
    // At start, the totals missing from the file are rebuilt from the journal, written back to the
    // file, and reported once.
    EXPECT_EQ(next.startTotals(), expected);
    const auto notices = next.takeStartNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], HasSubstr("taken from the journal"));
    EXPECT_EQ(readRegisterFile(settingsFile).contents.totals, expected);
  }
  // The file written since by a run without this journal (or restored by hand) is newer.
  TotalsRecord restored;
  restored.post(2, 999, PostingKind::DepartmentSale, 1);
  // A file saved after the journal's last receipt is newer, so it is taken as it stands.
  ASSERT_FALSE(saveAtExit(settingsFile, restored, false));
  {
    ReceiptRecorder later({settingsFile, path, std::nullopt}, readRegisterFile(settingsFile));
    EXPECT_EQ(later.startTotals(), restored);
    EXPECT_TRUE(later.takeStartNotices().empty());
    TotalsRecord more = restored;
    more.post(2, 1, PostingKind::DepartmentSale, 1);
    // This receipt goes into the journal, but the file is not written before the run ends.
    later.record(sink.receipts[0], more, false);  // and stops before the file is written
  }
  // Nor is anything taken from the journal for a file that could not be read, or whose
  // totals were found damaged (they start from zero).
  LoadedRegisterFile unread = readRegisterFile(settingsFile);
  unread.error = "could not be read";
  // A file that could not be read keeps the totals loaded with it, and nothing is taken from the
  // journal.
  EXPECT_EQ(ReceiptRecorder({settingsFile, path, std::nullopt}, unread).startTotals(), restored);
  LoadedRegisterFile damaged;
  damaged.totalsDamaged = true;
  // Totals found damaged start from zero.
  EXPECT_EQ(ReceiptRecorder({settingsFile, path, std::nullopt}, damaged).startTotals(), TotalsRecord{});
  // A settings file made anew (empty: no settings to keep totals beside) starts from
  // zero, whatever the journal kept from sales that could not be saved in it.
  std::ofstream(settingsFile, std::ios::trunc).close();
  {
    ReceiptRecorder run({settingsFile, path, std::nullopt}, readRegisterFile(settingsFile));
    run.record(sink.receipts[0], expected, false);
    // Saving to the emptied settings file fails.
    EXPECT_TRUE(run.saveAtExit(expected, false).failed);
  }
  // Even though the journal holds sales, the rebuilt file starts its totals from zero.
  EXPECT_EQ(ReceiptRecorder({settingsFile, path, std::nullopt}, readRegisterFile(settingsFile)).startTotals(),
            TotalsRecord{});
}

}  // namespace
}  // namespace tolvarin::testing
