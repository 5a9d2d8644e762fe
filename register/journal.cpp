/*
 * Keeps finished receipts and their printed lines in an SQLite database beside the settings file,
 * marked with an application id and schema version. openForRecording inspects the file's first
 * bytes and moves a foreign or damaged file to ".damaged". It then retries once with a fresh file,
 * creating the tables in an empty database, checking their shape and switching to WAL with full
 * sync. record writes each receipt, its lines, the Z count and the latest totals in one
 * transaction. Days are numbered from the Z count, and the listing, lookup, day summary and
 * clearing queries read the same tables.
 */
#include "register/journal.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "register/regular_file.h"

namespace tolvarin {
namespace {

// "TOLV": marks a file as this journal, so another program's database is refused.
constexpr std::int64_t kApplicationId = 0x544F4C56;
// A journal whose user_version differs from this is refused by checkShape.
constexpr std::int64_t kSchemaVersion = 1;
// The 16 bytes every SQLite database file begins with; the explicit length includes the closing
// NUL.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// AUTOINCREMENT keeps receipt numbers from being reused after clearClosedDays deletes rows. Lines
// are keyed by receipt number and position, meta holds the Z count starting at 0, and totals holds
// blobs by key.
constexpr const char* kCreateTables = R"(
CREATE TABLE receipts (
  number INTEGER PRIMARY KEY AUTOINCREMENT,
  day INTEGER NOT NULL,
  printed INTEGER NOT NULL,
  date TEXT NOT NULL,
  time TEXT NOT NULL,
  clerk INTEGER NOT NULL,
  operate_mode INTEGER NOT NULL,
  kind TEXT NOT NULL,
  training INTEGER NOT NULL,
  decimals INTEGER NOT NULL,
  total INTEGER NOT NULL
);
CREATE INDEX receipts_by_day ON receipts(day);
CREATE TABLE lines (
  receipt INTEGER NOT NULL,
  line INTEGER NOT NULL,
  text TEXT NOT NULL,
  amount INTEGER,
  PRIMARY KEY (receipt, line)
) WITHOUT ROWID;
CREATE TABLE meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO meta VALUES ('z_count', 0);
CREATE TABLE totals (key TEXT PRIMARY KEY, block BLOB NOT NULL) WITHOUT ROWID;
)";

// The column order matches the indexes entryFrom reads.
constexpr const char* kEntryColumns =
    "SELECT number, day, printed, date, time, clerk, operate_mode, kind, training, decimals, total FROM receipts";

// An overlong result comes back empty, as strftime returns 0 for it.
std::string formatted(const std::tm& time, const char* format) {
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), format, &time);
  return {text.data(), length};
}

JournalEntry entryFrom(const SqliteStatement& row) {
  JournalEntry entry;
  entry.number = row.integer(0);
  entry.day = row.integer(1);
  entry.printedNumber = static_cast<int>(row.integer(2));
  entry.date = row.text(3);
  entry.time = row.text(4);
  entry.clerk = static_cast<int>(row.integer(5));
  entry.operateMode = static_cast<std::int32_t>(row.integer(6));
  // A kind text the journal does not know reads as a sale.
  entry.kind = receiptKindNamed(row.text(7)).value_or(ReceiptKind::Sale);
  entry.training = row.integer(8) != 0;
  entry.decimals = static_cast<std::int32_t>(row.integer(9));
  entry.total = row.integer(10);
  return entry;
}

std::string couldNotUse(const std::filesystem::path& path, const std::string& why) {
  return "The journal " + path.string() + " cannot be used: " + why;
}

// Errors are ignored, so side files that do not exist cause no failure.
void removeSideFiles(const std::filesystem::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = path;
    side += suffix;
    std::filesystem::remove(side, ignored);
  }
}

// Moves the file (and its log, which belongs to it) to "<file>.damaged".
std::optional<std::string> setAside(const std::filesystem::path& path) {
  const std::filesystem::path damaged = damagedJournalPath(path);
  std::error_code error;
  // Side files left from an earlier damaged copy are removed first, so they are not taken as the
  // log of the file moved there.
  removeSideFiles(damaged);
  std::filesystem::rename(path, damaged, error);
  if (error) return "Couldn't keep the damaged journal as " + damaged.string() + ": " + error.message();
  std::filesystem::path log = path;
  log += "-wal";
  std::filesystem::path damagedLog = damaged;
  damagedLog += "-wal";
  // Only a failure to move the main file is reported. The log moves if it can, then the path's
  // remaining side files are removed, so the new journal starts without them.
  std::filesystem::rename(log, damagedLog, error);
  removeSideFiles(path);
  return std::nullopt;
}

enum class FileState { Missing, Empty, Database, Foreign };

struct FileLook {
  FileState state = FileState::Missing;
  std::optional<std::string> error;
};

// A look at the first bytes, without waiting on anything that is not a regular file.
FileLook lookAt(const std::filesystem::path& path) {
  const RegularFileRead read = readRegularFile(path, kSqliteHeader.size());
  // A missing file gives Missing without error, and a read error gives Missing with it. Any
  // non-empty file that does not begin with the full header, including one shorter than 16 bytes,
  // is Foreign.
  if (read.missing) return {};
  if (read.error) return {FileState::Missing, read.error};
  if (read.bytes.empty()) return {FileState::Empty, {}};
  return {read.bytes == kSqliteHeader ? FileState::Database : FileState::Foreign, {}};
}

}  // namespace

// For example, settings.ini gives settings.ini.journal.
std::filesystem::path journalPathBeside(const std::filesystem::path& settingsFile) {
  std::filesystem::path journal = settingsFile;
  journal += ".journal";
  return journal;
}

std::filesystem::path damagedJournalPath(const std::filesystem::path& path) {
  std::filesystem::path damaged = path;
  damaged += ".damaged";
  return damaged;
}

std::string entryModeText(const JournalEntry& entry) {
  std::string text;
  switch (entry.kind) {
    // A sale is named by the mode it was taken in: journal mode, or otherwise receipt.
    case ReceiptKind::Sale: text = entry.operateMode == kJournalMode ? "POS journal" : "POS receipt"; break;
    case ReceiptKind::XReport: text = "X report"; break;
    case ReceiptKind::ZReport: text = "Z report"; break;
    case ReceiptKind::PluReport: text = "PLU report"; break;
  }
  if (entry.training) text += " TRAINING";
  return text;
}

// Every failure throws SqliteError with a code that openForRecording counts as damage, so a
// journal failing here is set aside there.
void Journal::checkShape(bool full) {
  if (full) {
    // The full check: the quick one passes indexes that no longer match their tables.
    const std::string check = database_.queryText("PRAGMA integrity_check");
    if (check != "ok") throw SqliteError("the file is damaged (" + check + ")", SQLITE_CORRUPT);
  }
  if (database_.queryInteger("PRAGMA application_id") != kApplicationId) {
    throw SqliteError("it is another program's database, not a tolvarin journal", SQLITE_NOTADB);
  }
  if (database_.queryInteger("PRAGMA user_version") != kSchemaVersion) {
    throw SqliteError("it is a journal of another version", SQLITE_NOTADB);
  }
  if (database_.queryInteger("SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')") != 0) {
    throw SqliteError("it holds triggers or views a journal never has", SQLITE_NOTADB);
  }
  // The statements the journal runs, prepared once: a table or column missing fails here.
  database_.prepare(std::string(kEntryColumns) + " LIMIT 0");
  database_.prepare("SELECT receipt, line, text, amount FROM lines LIMIT 0");
  database_.queryInteger("SELECT value FROM meta WHERE key = 'z_count'");
  database_.prepare("SELECT key, block FROM totals LIMIT 0");
}

void Journal::createTables() {
  SqliteTransaction transaction(database_);
  database_.execute(kCreateTables);
  database_.execute("PRAGMA application_id = " + std::to_string(kApplicationId));
  database_.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  transaction.commit();
}

Journal::Opened Journal::openForRecording(const std::filesystem::path& path) {
  Opened opened;
  const FileLook look = lookAt(path);
  // A file that cannot be read is reported and left untouched.
  if (look.error) {
    opened.error = couldNotUse(path, *look.error);
    return opened;
  }
  // A non-SQLite file is moved aside before SQLite opens the path.
  if (look.state == FileState::Foreign) {
    if (auto error = setAside(path)) {
      opened.error = couldNotUse(path, *error);
      return opened;
    }
    opened.notice = "The journal " + path.string() + " was not a journal; it is kept as " +
                    damagedJournalPath(path).string() + " and a new journal begins.";
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      Journal journal(SqliteDatabase(path, SqliteDatabase::Access::ReadWrite));
      // Only a database with no schema objects and no application id gets the tables; another
      // program's database that has tables fails checkShape instead.
      if (journal.database_.queryInteger("SELECT count(*) FROM sqlite_schema") == 0 &&
          journal.database_.queryInteger("PRAGMA application_id") == 0) {
        journal.createTables();
      }
      // Checked before anything is written, so a file set aside is kept as it was found.
      journal.checkShape(true);
      // Synced at every commit: a receipt recorded survives a power cut.
      journal.database_.execute("PRAGMA journal_mode = WAL");
      journal.database_.execute("PRAGMA synchronous = FULL");
      opened.journal.emplace(std::move(journal));
      return opened;
    } catch (const SqliteError& failure) {
      // Corrupt, not-a-database, format and plain errors, such as a missing table, count as
      // damage: the file is set aside and the loop opens a fresh one. Other codes, and any failure
      // on the second try, are reported with the file left where it is.
      const bool damaged = failure.code == SQLITE_CORRUPT || failure.code == SQLITE_NOTADB ||
                           failure.code == SQLITE_ERROR || failure.code == SQLITE_FORMAT;
      if (attempt > 0 || !damaged) {
        opened.error = couldNotUse(path, failure.what());
        return opened;
      }
      if (auto error = setAside(path)) {
        opened.error = couldNotUse(path, *error);
        return opened;
      }
      opened.notice = "The journal " + path.string() + " was damaged (" + failure.what() + "); it is kept as " +
                      damagedJournalPath(path).string() + " and a new journal begins.";
    }
  }
  return opened;
}

// Never creates, repairs or moves anything. A missing or empty file yields neither a journal nor
// an error, and a foreign file yields only an error.
Journal::Opened Journal::openForReading(const std::filesystem::path& path) {
  Opened opened;
  const FileLook look = lookAt(path);
  if (look.error) {
    opened.error = couldNotUse(path, *look.error);
  } else if (look.state == FileState::Foreign) {
    opened.error = couldNotUse(path, "it is not an SQLite database");
  } else if (look.state == FileState::Database) {
    try {
      Journal journal(SqliteDatabase(path, SqliteDatabase::Access::ReadOnly));
      journal.checkShape(true);
      opened.journal.emplace(std::move(journal));
    } catch (const SqliteError& failure) {
      opened.error = couldNotUse(path, failure.what());
    }
  }
  return opened;
}

std::int64_t Journal::zCount() { return database_.queryInteger("SELECT value FROM meta WHERE key = 'z_count'"); }

// The day is 1 until the first non-training Z report. record reads the day before raising the
// count, so a Z report belongs to the day it closes.
std::int64_t Journal::currentDay() { return zCount() + 1; }

// Writes the receipt row, its lines, the Z count and the latest totals in one transaction, and
// returns the journal's own number for the receipt, which is separate from its printed number.
// Training receipts go to kTrainingDay and never close a day. Lines are numbered from 1, and empty
// totals leave the stored snapshot as it was.
std::int64_t Journal::record(const FinishedReceipt& receipt, std::span<const std::uint8_t> totals) {
  SqliteTransaction transaction(database_);
  const bool closesDay = receipt.kind == ReceiptKind::ZReport && !receipt.training;
  const std::int64_t day = receipt.training ? kTrainingDay : currentDay();
  database_
      .prepare(
          "INSERT INTO receipts (day, printed, date, time, clerk, operate_mode, kind, training, decimals, total) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .bind(1, day)
      .bind(2, std::int64_t{receipt.number})
      .bind(3, formatted(receipt.clock, "%Y-%m-%d"))
      .bind(4, formatted(receipt.clock, "%H:%M:%S"))
      .bind(5, std::int64_t{receipt.clerk})
      .bind(6, std::int64_t{receipt.operateMode})
      .bind(7, receiptKindName(receipt.kind))
      .bind(8, std::int64_t{receipt.training ? 1 : 0})
      .bind(9, std::int64_t{receipt.decimals})
      .bind(10, receipt.total)
      .run();
  const std::int64_t number = database_.lastInsertedRow();
  SqliteStatement insertLine = database_.prepare("INSERT INTO lines (receipt, line, text, amount) VALUES (?, ?, ?, ?)");
  std::int64_t lineNumber = 0;
  for (const ReceiptLine& line : receipt.lines) {
    insertLine.bind(1, number).bind(2, ++lineNumber).bind(3, line.text).bind(4, line.amount).run();
    // The statement is reset before the next line's values are bound to it.
    insertLine.reset();
  }
  if (closesDay) database_.execute("UPDATE meta SET value = value + 1 WHERE key = 'z_count'");
  if (!totals.empty()) {
    database_.prepare("INSERT OR REPLACE INTO totals (key, block) VALUES ('latest', ?)").bindBlob(1, totals).run();
  }
  transaction.commit();
  return number;
}

namespace {

// No row under the key gives nullopt.
std::optional<std::vector<std::uint8_t>> totalsNamed(SqliteDatabase& database, std::string_view key) {
  SqliteStatement select = database.prepare("SELECT block FROM totals WHERE key = ?");
  select.bind(1, key);
  if (!select.step()) return std::nullopt;
  return select.blob(0);
}

}  // namespace

// record writes 'latest' with each receipt that brings totals; 'file' is written only by
// setFileTotals.
std::optional<std::vector<std::uint8_t>> Journal::totalsSnapshot() { return totalsNamed(database_, "latest"); }

std::optional<std::vector<std::uint8_t>> Journal::fileTotals() { return totalsNamed(database_, "file"); }

void Journal::setFileTotals(std::span<const std::uint8_t> totals) {
  database_.prepare("INSERT OR REPLACE INTO totals (key, block) VALUES ('file', ?)").bindBlob(1, totals).run();
}

std::vector<JournalEntry> Journal::list(const JournalQuery& query) {
  // A filter left unbound stays NULL, as SQLite leaves every unbound parameter, and then matches
  // every row. ?3 matches either the journal number or the printed number, so one printed number
  // can find receipts from several days.
  SqliteStatement select = database_.prepare(
      std::string(kEntryColumns) +
      " WHERE (?1 IS NULL OR date = ?1) AND (?2 IS NULL OR day = ?2) AND (?3 IS NULL OR number = ?3 OR printed = ?3)"
      " AND (?4 IS NULL OR clerk = ?4) AND (?5 IS NULL OR total = ?5) ORDER BY number");
  if (query.date) select.bind(1, *query.date);
  select.bind(2, query.day);
  select.bind(3, query.number);
  if (query.clerk) select.bind(4, std::int64_t{*query.clerk});
  select.bind(5, query.total);
  std::vector<JournalEntry> entries;
  while (select.step()) entries.push_back(entryFrom(select));
  return entries;
}

std::optional<JournalEntry> Journal::entry(std::int64_t number) {
  SqliteStatement select = database_.prepare(std::string(kEntryColumns) + " WHERE number = ?");
  select.bind(1, number);
  if (!select.step()) return std::nullopt;
  JournalEntry entry = entryFrom(select);
  SqliteStatement lines = database_.prepare("SELECT text, amount FROM lines WHERE receipt = ? ORDER BY line");
  lines.bind(1, number);
  while (lines.step()) entry.lines.push_back({lines.text(0), lines.optionalInteger(1)});
  return entry;
}

// Dates are stored as YYYY-MM-DD text, so min and max as text give the first and last date of each
// day.
std::vector<JournalDay> Journal::days() {
  SqliteStatement select =
      database_.prepare("SELECT day, min(date), max(date), count(*) FROM receipts GROUP BY day ORDER BY day");
  std::vector<JournalDay> days;
  while (select.step()) days.push_back({select.integer(0), select.text(1), select.text(2), select.integer(3)});
  return days;
}

void Journal::clearClosedDays() {
  SqliteTransaction transaction(database_);
  const std::string current = std::to_string(currentDay());
  // Lines are deleted first because their delete finds receipt numbers through the receipts still
  // present. Every day below the current one is removed.
  database_.execute("DELETE FROM lines WHERE receipt IN (SELECT number FROM receipts WHERE day < " + current + ")");
  database_.execute("DELETE FROM receipts WHERE day < " + current);
  transaction.commit();
}

// Returns "ok" for a sound file, otherwise SQLite's description of the damage.
std::string Journal::integrityCheck() { return database_.queryText("PRAGMA integrity_check"); }

}  // namespace tolvarin
