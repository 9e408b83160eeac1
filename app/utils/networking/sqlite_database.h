#pragma once
// A thin owner of one sqlite3 connection in WAL mode. Every failure throws SqliteError.
// One connection is used by one thread at a time.

#include <QString>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace morvik::net {

class SqliteError : public std::runtime_error {
 public:
  explicit SqliteError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
  // SQLite's result code (0 when not known).
  int code() const { return code_; }
  // The file is no database, or a damaged one; not a failure of the moment (a full disk, a lock).
  bool damagedFile() const;

 private:
  int code_;
};

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const QString& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1.
  SqliteStatement& bind(int index, const QString& text);
  SqliteStatement& bind(int index, qint64 number);
  // True while a row is there to read.
  bool step();
  void run() { step(); }
  QString text(int column) const;
  qint64 integer(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
 public:
  explicit SqliteDatabase(const QString& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // One or more statements without parameters.
  void execute(const QString& sql);
  SqliteStatement prepare(const QString& sql) { return SqliteStatement(db_, sql); }
  // The rows the last statement inserted, changed or deleted.
  int changes() const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace morvik::net
