/*
 * Wraps an SQLite connection, its prepared statements and its write transactions so that every
 * failing call becomes a thrown SqliteError. checkSqlite is the single gate: each prepare, bind
 * and step passes its result code through it, and ROW and DONE count as success, so step can still
 * report whether a row is there. Statements keep the connection's raw pointer without owning it.
 * SqliteTransaction begins a write transaction and rolls it back in its destructor unless commit
 * succeeded.
 */
#include "register/sqlite_database.h"

#include <sqlite3.h>

#include <utility>

namespace tolvarin {

// Prefers the connection's message, which describes the latest failure; without a connection only
// the generic text for the code exists. The mask keeps the primary code: SQLITE_CONSTRAINT_UNIQUE
// (2067) & 0xff gives SQLITE_CONSTRAINT (19).
void checkSqlite(sqlite3* database, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  const char* message = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
  throw SqliteError(message ? message : sqlite3_errstr(code), code & 0xff);
}

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
  // The length is passed, so the SQL need not end in a NUL and a view into a larger buffer is read
  // only up to its size.
  checkSqlite(database_, sqlite3_prepare_v2(database_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

// Leaves the source null, so its destructor's sqlite3_finalize does nothing; SQLite accepts a null
// statement there.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  checkSqlite(database_, sqlite3_bind_int64(statement_, index, value));
  return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may point at a temporary that
// is gone before step.
SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  checkSqlite(database_,
              sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
  return *this;
}

// An empty optional binds SQL NULL instead of a number.
SqliteStatement& SqliteStatement::bind(int index, const std::optional<std::int64_t>& value) {
  if (value) return bind(index, *value);
  checkSqlite(database_, sqlite3_bind_null(statement_, index));
  return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
  checkSqlite(database_,
              sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
  return *this;
}

// Errors throw, so false here means SQLITE_DONE, the end of the results.
bool SqliteStatement::step() {
  const int code = sqlite3_step(statement_);
  checkSqlite(database_, code);
  return code == SQLITE_ROW;
}

// Steps until DONE, discarding any rows the statement returns.
void SqliteStatement::run() {
  while (step()) {
  }
}

// Rewinds for another run and sets every parameter back to NULL, so a reused statement never
// carries the last run's values; sqlite3_reset only repeats the last step's error, already thrown.
void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

// Checks the storage type first because integer() reads NULL as 0.
std::optional<std::int64_t> SqliteStatement::optionalInteger(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
  return integer(column);
}

std::string SqliteStatement::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  if (!bytes) return {};
  // The length comes from sqlite3_column_bytes, called after the text, so embedded NUL bytes are
  // kept.
  return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::vector<std::uint8_t> SqliteStatement::blob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  // SQLite gives a null pointer for both a NULL column and a zero-length blob, and both come out
  // as an empty vector.
  if (!bytes) return {};
  return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
}

// ReadWrite creates a missing file, while ReadOnly fails on one. SQLITE_OPEN_NOFOLLOW refuses a
// path that is a symbolic link. Even when the open fails, SQLite may return a handle, so its
// message is read before it is closed.
SqliteDatabase::SqliteDatabase(const std::filesystem::path& path, Access access) {
  const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int code = sqlite3_open_v2(path.c_str(), &database_, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (code != SQLITE_OK) {
    const std::string message = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(code);
    sqlite3_close(database_);
    throw SqliteError(message, code & 0xff);
  }
  // A file from elsewhere may carry triggers or views meant to run code: none of its
  // schema is trusted, and the connection refuses writes that could corrupt the file.
  sqlite3_db_config(database_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(database_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(database_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(database_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  // Another connection's lock is retried for up to 2000 ms before a call fails with SQLITE_BUSY.
  sqlite3_busy_timeout(database_, 2000);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)) {}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(database_); }

// Copies the view because sqlite3_exec needs NUL-terminated text; it runs every statement in that
// text. SQLite allocates the error message, so it is freed before the throw.
void SqliteDatabase::execute(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  const int code = sqlite3_exec(database_, text.c_str(), nullptr, nullptr, &message);
  if (code != SQLITE_OK) {
    const std::string what = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    throw SqliteError(what, code & 0xff);
  }
}

std::int64_t SqliteDatabase::queryInteger(std::string_view sql) {
  SqliteStatement statement = prepare(sql);
  // A query with no row is an error rather than 0, so a missing row cannot pass as a value.
  if (!statement.step()) throw SqliteError("no result", SQLITE_ERROR);
  return statement.integer(0);
}

std::string SqliteDatabase::queryText(std::string_view sql) {
  SqliteStatement statement = prepare(sql);
  if (!statement.step()) throw SqliteError("no result", SQLITE_ERROR);
  return statement.text(0);
}

std::int64_t SqliteDatabase::lastInsertedRow() const { return sqlite3_last_insert_rowid(database_); }

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : database_(database) {
  // IMMEDIATE takes the write lock at once, so a busy database fails here, after the busy timeout,
  // rather than at the first write.
  database_.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  if (done_) return;
  // A destructor must not throw, so a failing ROLLBACK is swallowed.
  try {
    database_.execute("ROLLBACK");
  } catch (const SqliteError&) {
    // A failed commit may already have rolled back.
  }
}

void SqliteTransaction::commit() {
  database_.execute("COMMIT");
  // Set only after COMMIT returns; when COMMIT throws, the destructor still tries a ROLLBACK.
  done_ = true;
}

}  // namespace tolvarin
