#include "sqlite_database.h"

#include <sqlite3.h>

namespace morvik::net {

bool SqliteError::damagedFile() const {
  const int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
  throw SqliteError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"),
                    db ? sqlite3_errcode(db) : SQLITE_NOMEM);
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &statement_, nullptr) != SQLITE_OK) {
    fail(db_, "prepare");
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  if (sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(db_, "bind");
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, qint64 number) {
  if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) fail(db_, "bind");
  return *this;
}

bool SqliteStatement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  fail(db_, "step");
}

QString SqliteStatement::text(int column) const {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return QString::fromUtf8(data, sqlite3_column_bytes(statement_, column));
}

qint64 SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

int SqliteDatabase::changes() const { return sqlite3_changes(db_); }

SqliteDatabase::SqliteDatabase(const QString& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    const int code = db_ ? sqlite3_errcode(db_) : SQLITE_NOMEM;
    sqlite3_close(db_);
    throw SqliteError("open: " + message, code);
  }
  sqlite3_busy_timeout(db_, 2000);
  try {
    execute(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
  } catch (const SqliteError&) {
    sqlite3_close(db_);  // a file that is no database: no destructor runs for it
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::execute(const QString& sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    const std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw SqliteError("execute: " + text, result);
  }
}

}  // namespace morvik::net
