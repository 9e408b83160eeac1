/*
 * Keeps byte records in one SQLite table, keyed by account, kind and key, and lists them in the
 * order of their last writing. Reads and writes prepare a statement, bind its values and step it
 * through the helpers, which throw std::runtime_error on an SQLite error; the Statement pointer
 * finalizes it on the way out, thrown or not. Texts are bound as UTF-8 blobs, so keys compare byte
 * by byte.
 */
#include "sample_store.h"

#include <QDir>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace morvik::test {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
  throw std::runtime_error(std::string("sample store: ") + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) fail(db, "prepare");
  return {statement, &sqlite3_finalize};
}

void bind(sqlite3* db, sqlite3_stmt* statement, int index, const QByteArray& value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which the QString overload needs: its UTF-8
  // temporary is gone before the statement is stepped.
  if (sqlite3_bind_blob(statement, index, value.constData(), int(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    fail(db, "bind");
}

void bind(sqlite3* db, sqlite3_stmt* statement, int index, const QString& value) { bind(db, statement, index, value.toUtf8()); }

QByteArray column(sqlite3_stmt* statement, int index) {
  // The bytes are copied out because SQLite's pointer is valid only until the next step or
  // finalize. Columns count from 0, bound values from 1.
  return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, index)), sqlite3_column_bytes(statement, index));
}

bool step(sqlite3* db, sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) fail(db, "step");
  return false;
}

}  // namespace

SampleStore::SampleStore(const QString& folder) {
  QString path = u":memory:"_qs;
  if (!folder.isEmpty()) {
    if (!QDir().mkpath(folder)) throw std::runtime_error("sample store: cannot make " + folder.toStdString());
    path = fileIn(folder);
  }
  if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // The text belongs to the connection, so it is copied before the close. A failed open can
    // still leave a handle, and the destructor does not run after a throwing constructor.
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("sample store: open " + path.toStdString() + ": " + message);
  }
  // The writing order is the rowid's: a replaced record takes a new one.
  const char* schema =
      "CREATE TABLE IF NOT EXISTS records (account BLOB NOT NULL, kind BLOB NOT NULL, key BLOB NOT NULL, "
      "body BLOB NOT NULL, PRIMARY KEY (account, kind, key))";
  if (sqlite3_exec(db_, schema, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_, "schema");
}

SampleStore::~SampleStore() { sqlite3_close(db_); }

QString SampleStore::fileIn(const QString& folder) { return QDir(folder).filePath(u"sample-backend.sqlite"_qs); }

void SampleStore::put(const QString& account, const QString& kind, const QString& key, const QByteArray& body) {
  // Deleting first gives the record a new rowid, one above the largest left. With rows 1, 2 and 3,
  // rewriting 2 leaves 1, 3 and 4; an UPDATE would keep the old place.
  Statement remove = prepare(db_, "DELETE FROM records WHERE account = ? AND kind = ? AND key = ?");
  bind(db_, remove.get(), 1, account);
  bind(db_, remove.get(), 2, kind);
  bind(db_, remove.get(), 3, key);
  step(db_, remove.get());
  Statement insert = prepare(db_, "INSERT INTO records (account, kind, key, body) VALUES (?, ?, ?, ?)");
  bind(db_, insert.get(), 1, account);
  bind(db_, insert.get(), 2, kind);
  bind(db_, insert.get(), 3, key);
  bind(db_, insert.get(), 4, body);
  step(db_, insert.get());
}

std::optional<QByteArray> SampleStore::get(const QString& account, const QString& kind, const QString& key) const {
  Statement select = prepare(db_, "SELECT body FROM records WHERE account = ? AND kind = ? AND key = ?");
  bind(db_, select.get(), 1, account);
  bind(db_, select.get(), 2, kind);
  bind(db_, select.get(), 3, key);
  // The primary key allows one row at most, so a single step settles it.
  if (!step(db_, select.get())) return std::nullopt;
  return column(select.get(), 0);
}

std::vector<SampleRecord> SampleStore::all(const QString& account, const QString& kind) const {
  Statement select = prepare(db_, "SELECT key, body FROM records WHERE account = ? AND kind = ? ORDER BY rowid");
  bind(db_, select.get(), 1, account);
  bind(db_, select.get(), 2, kind);
  std::vector<SampleRecord> records;
  while (step(db_, select.get()))
    records.push_back({QString::fromUtf8(column(select.get(), 0)), column(select.get(), 1)});
  return records;
}

}  // namespace morvik::test
