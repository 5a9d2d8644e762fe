#pragma once
// A small owner of an SQLite connection and its prepared statements. Failures are thrown
// as SqliteError with SQLite's own message; the journal turns them into one line for the user.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tolvarin {

struct SqliteError : std::runtime_error {
  SqliteError(const std::string& what, int errorCode) : std::runtime_error(what), code(errorCode) {}
  int code;  // SQLite's primary result code
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, std::string_view sql);
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&&) = delete;
  SqliteStatement(const SqliteStatement&) = delete;
  ~SqliteStatement();

  // Parameters count from 1.
  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, const std::optional<std::int64_t>& value);
  SqliteStatement& bindBlob(int index, std::span<const std::uint8_t> bytes);
  // True while a row is there to read.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  void reset();

  std::int64_t integer(int column) const;
  std::optional<std::int64_t> optionalInteger(int column) const;
  std::string text(int column) const;
  std::vector<std::uint8_t> blob(int column) const;

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
 public:
  enum class Access { ReadOnly, ReadWrite };
  // Opens (ReadWrite: creates when missing) the file; throws SqliteError when it cannot.
  SqliteDatabase(const std::filesystem::path& path, Access access);
  SqliteDatabase(SqliteDatabase&& other) noexcept;
  SqliteDatabase& operator=(SqliteDatabase&&) = delete;
  SqliteDatabase(const SqliteDatabase&) = delete;
  ~SqliteDatabase();

  void execute(std::string_view sql);
  SqliteStatement prepare(std::string_view sql) { return SqliteStatement(database_, sql); }
  // The single value of a one-row query.
  std::int64_t queryInteger(std::string_view sql);
  std::string queryText(std::string_view sql);
  std::int64_t lastInsertedRow() const;

 private:
  sqlite3* database_ = nullptr;
};

// Throws SqliteError with the connection's message when code is not SQLITE_OK/ROW/DONE.
void checkSqlite(sqlite3* database, int code);

// Begins a write transaction; rolls it back unless commit() was called.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDatabase& database);
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  ~SqliteTransaction();
  void commit();

 private:
  SqliteDatabase& database_;
  bool done_ = false;
};

}  // namespace tolvarin
