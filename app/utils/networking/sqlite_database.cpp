/*
 * Runs SQL on a SQLite connection through function pointers fetched from the shared library at run
 * time; the SQLite header supplies only types and constants. Opening a database resolves that
 * table first, and statements and later calls then read the same one. Failures are thrown with
 * SQLite's result code where there is one, so a caller can tell a damaged file from a passing
 * condition. A statement borrows the connection's handle, so it has to be destroyed before the
 * database that prepared it.
 */
#include "sqlite_database.h"

#include "on_demand_library.h"

#include <sqlite3.h>

namespace morvik::net {

bool SqliteError::damagedFile() const {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT. The default code 0 matches neither constant.
  const int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

namespace {

// SQLite's functions, looked up when the first database opens: no database opens before the
// first frame.
struct Sqlite {
  decltype(sqlite3_bind_int64)* bind_int64;
  decltype(sqlite3_bind_text)* bind_text;
  decltype(sqlite3_busy_timeout)* busy_timeout;
  decltype(sqlite3_changes)* changes;
  decltype(sqlite3_close)* close;
  decltype(sqlite3_column_bytes)* column_bytes;
  decltype(sqlite3_column_int64)* column_int64;
  decltype(sqlite3_column_text)* column_text;
  decltype(sqlite3_errcode)* errcode;
  decltype(sqlite3_errmsg)* errmsg;
  decltype(sqlite3_exec)* exec;
  decltype(sqlite3_finalize)* finalize;
  decltype(sqlite3_free)* free;
  decltype(sqlite3_open_v2)* open_v2;
  decltype(sqlite3_prepare_v2)* prepare_v2;
  decltype(sqlite3_step)* step;
};

// Throws std::runtime_error until the library is there.
const Sqlite& sqlite() {
  // Filled once, even with several threads calling. If the lambda throws, the static stays
  // uninitialised and the next call tries the library again.
  static const Sqlite functions = [] {
    const OnDemandLibrary library("libsqlite3.so.0");
#define MORVIK_SQLITE(name) library.function<decltype(sqlite3_##name)>("sqlite3_" #name)
    // The values are matched to the members by position, so both lists need the same order. A swap
    // of changes and errcode would still compile, as both take a connection and return an int.
    return Sqlite{
        MORVIK_SQLITE(bind_int64), MORVIK_SQLITE(bind_text),    MORVIK_SQLITE(busy_timeout), MORVIK_SQLITE(changes),
        MORVIK_SQLITE(close),      MORVIK_SQLITE(column_bytes), MORVIK_SQLITE(column_int64), MORVIK_SQLITE(column_text),
        MORVIK_SQLITE(errcode),    MORVIK_SQLITE(errmsg),       MORVIK_SQLITE(exec),         MORVIK_SQLITE(finalize),
        MORVIK_SQLITE(free),       MORVIK_SQLITE(open_v2),      MORVIK_SQLITE(prepare_v2),   MORVIK_SQLITE(step)};
#undef MORVIK_SQLITE
  }();
  return functions;
}

[[noreturn]] void fail(sqlite3* db, const char* what) {
  // Message and code are read from the connection's last error, so this has to run before another
  // call on the same connection replaces it.
  throw SqliteError(std::string(what) + ": " + (db ? sqlite().errmsg(db) : "out of memory"),
                    db ? sqlite().errcode(db) : SQLITE_NOMEM);
}

// The functions for a database about to open; a missing library fails the opening.
const Sqlite& sqliteToOpen() {
  try {
    return sqlite();
  } catch (const std::runtime_error& missing) {
    // Callers that catch SqliteError see a missing library too. The code stays 0, so damagedFile()
    // is false and the file is not blamed.
    throw SqliteError(std::string("open: ") + missing.what());
  }
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : db_(db) {
  const QByteArray text = sql.toUtf8();
  // Only the first statement in the text is compiled; the null last argument discards where the
  // rest begins. On failure SQLite leaves the handle null, so nothing leaks although the
  // destructor does not run.
  if (sqlite().prepare_v2(db_, text.constData(), int(text.size()), &statement_, nullptr) != SQLITE_OK) {
    fail(db_, "prepare");
  }
}

SqliteStatement::~SqliteStatement() { sqlite().finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because utf8 is gone when this
  // returns. A null QString is bound as an empty string, not as NULL.
  if (sqlite().bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(db_, "bind");
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, qint64 number) {
  if (sqlite().bind_int64(statement_, index, number) != SQLITE_OK) fail(db_, "bind");
  return *this;
}

bool SqliteStatement::step() {
  const int result = sqlite().step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  fail(db_, "step");
}

QString SqliteStatement::text(int column) const {
  // The text is fetched before its length, because the fetch may convert the value to UTF-8 and so
  // change the byte count. A NULL column gives a null pointer with length 0, hence a null QString.
  const auto* data = reinterpret_cast<const char*>(sqlite().column_text(statement_, column));
  return QString::fromUtf8(data, sqlite().column_bytes(statement_, column));
}

// A NULL column reads as 0, just like a stored 0.
qint64 SqliteStatement::integer(int column) const { return sqlite().column_int64(statement_, column); }

int SqliteDatabase::changes() const { return sqlite().changes(db_); }

SqliteDatabase::SqliteDatabase(const QString& path) {
  const Sqlite& api = sqliteToOpen();
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (api.open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails. The error is copied from it
    // before close() releases it.
    const std::string message = db_ ? api.errmsg(db_) : "out of memory";
    const int code = db_ ? api.errcode(db_) : SQLITE_NOMEM;
    api.close(db_);
    throw SqliteError("open: " + message, code);
  }
  api.busy_timeout(db_, 2000);
  try {
    // SQLite opens files lazily, so this is the first real read and the place where a file that is
    // no database shows itself.
    execute(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"));
  } catch (const SqliteError&) {
    api.close(db_);  // a file that is no database: no destructor runs for it
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() { sqlite().close(db_); }

void SqliteDatabase::execute(const QString& sql) {
  char* message = nullptr;
  const int result = sqlite().exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    // The text is copied before SQLite's own buffer is released. Statements ahead of the failing
    // one keep their effect unless the SQL opened a transaction.
    const std::string text = message ? message : sqlite().errmsg(db_);
    sqlite().free(message);
    throw SqliteError("execute: " + text, result);
  }
}

}  // namespace morvik::net
