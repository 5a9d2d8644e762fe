#pragma once
// The electronic journal: a copy of every receipt and report the register printed, kept
// by business day in an SQLite file beside the settings file. One transaction per
// receipt (write-ahead log, synced at each commit), so a crash or a power cut leaves
// whole receipts. A Z report ends its business day; closed days stay until cleared.
//
// Only a run that holds the register lock records, so two runs never write at once.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "register/finished_receipt.h"
#include "register/sqlite_database.h"

namespace tolvarin {

// Named after its settings file: "initialSetting.dat.journal".
inline constexpr const char* kJournalFileName = "initialSetting.dat.journal";
// The business day of training receipts: never one of the shop's days.
inline constexpr std::int64_t kTrainingDay = 0;

// The journal of a settings file: "<file>.journal", beside it.
std::filesystem::path journalPathBeside(const std::filesystem::path& settingsFile);

struct JournalEntry {
  std::int64_t number = 0;  // the journal's own number, never reused
  std::int64_t day = 0;     // business day: 1 + the Z reports before it; kTrainingDay in training
  int printedNumber = 0;    // the receipt number the trailer printed
  std::string date;         // YYYY-MM-DD
  std::string time;         // HH:MM:SS
  int clerk = 1;
  std::int32_t operateMode = 0;
  ReceiptKind kind = ReceiptKind::Sale;
  bool training = false;
  std::int32_t decimals = 2;
  std::int64_t total = 0;
  std::vector<ReceiptLine> lines;  // only in what entry() returns
};

// "POS journal", "POS receipt", "X report", "Z report", "PLU report", with " TRAINING".
std::string entryModeText(const JournalEntry& entry);

struct JournalDay {
  std::int64_t day = 0;
  std::string firstDate;
  std::string lastDate;
  std::int64_t receipts = 0;
};

// What list() returns; an empty field matches everything.
struct JournalQuery {
  std::optional<std::string> date;     // YYYY-MM-DD
  std::optional<std::int64_t> day;
  std::optional<std::int64_t> number;  // the journal number or the printed receipt number
  std::optional<int> clerk;
  std::optional<std::int64_t> total;   // in the smallest unit
};

class Journal {
 public:
  struct Opened;

  // For recording, by the run that holds the register lock: a missing file is created; a
  // file that is not a journal, or fails its integrity check, is renamed to
  // "<file>.damaged" and a new journal started (Opened::notice says so). error is set
  // when no journal can be used at all (a read-only folder, a full disk).
  static Opened openForRecording(const std::filesystem::path& path);
  // For reading: nothing changes on disk. A file that is not a journal or fails its
  // check is refused with error. A missing file reads as an empty journal.
  static Opened openForReading(const std::filesystem::path& path);

  Journal(Journal&&) = default;

  // Records one receipt in one transaction and returns its journal number; throws
  // SqliteError (the file then holds the receipts before it, whole). With totals, the
  // transaction also keeps them as the register's latest totals (totalsSnapshot).
  std::int64_t record(const FinishedReceipt& receipt, std::span<const std::uint8_t> totals = {});

  // The totals block kept with the last receipt, and the one the settings file was last
  // written with by a run recording here. When the file still holds the latter and the
  // two differ, the register stopped before it could write the file: the snapshot is
  // the truth. Nothing when never kept.
  std::optional<std::vector<std::uint8_t>> totalsSnapshot();
  std::optional<std::vector<std::uint8_t>> fileTotals();
  void setFileTotals(std::span<const std::uint8_t> totals);

  std::vector<JournalEntry> list(const JournalQuery& query = {});
  std::optional<JournalEntry> entry(std::int64_t number);
  std::vector<JournalDay> days();
  // The business day being recorded now.
  std::int64_t currentDay();
  // The Z reports recorded so far (training ones aside).
  std::int64_t zCount();
  // Removes every closed day and the training receipts; the current day stays.
  void clearClosedDays();
  // "ok", or what SQLite's integrity check found.
  std::string integrityCheck();

 private:
  explicit Journal(SqliteDatabase database) : database_(std::move(database)) {}
  // Throws SqliteError unless the file holds this journal's tables and nothing else.
  void checkShape(bool full);
  void createTables();

  SqliteDatabase database_;
};

struct Journal::Opened {
  std::optional<Journal> journal;      // nothing for a missing file read, or on error
  std::optional<std::string> error;    // why no journal can be used
  std::optional<std::string> notice;   // a damaged file set aside
};

// "<file>.damaged", where a damaged journal is kept.
std::filesystem::path damagedJournalPath(const std::filesystem::path& path);

}  // namespace tolvarin
