/*
 * Runs the database operations as jobs on a one-thread pool while the calling coroutine waits. An
 * operation prepares its values, hands onDatabase a function and, where it reads, lets that
 * function fill a local variable that is returned afterwards. The job opens the database on first
 * use, and a standard exception it throws comes back to the caller as OfflineQueueError. Since one
 * thread serves the jobs, they share one connection without a lock.
 */
#include "offline_req_queue.h"

#include "account_fingerprint.h"
#include "net_logging.h"
#include "offline_requests_sql.h"
#include "owner_only_files.h"
#include "sqlite_database.h"

#include <sqlite3.h>

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QUuid>
#include <QtConcurrent>

namespace morvik::net {

namespace {

// The statements of offline_requests.sql by their "-- name:" line.
// Never destroyed: a queue's last job may still read it while the process exits.
const QHash<QString, QString>& statements() {
  static const auto* byName = new QHash<QString, QString>([] {
    QHash<QString, QString> all;
    QString name;
    for (const QString& line : QString::fromUtf8(offlineRequestsSql).split(u'\n')) {
      if (line.startsWith(u"-- name: ")) {
        // The prefix has nine characters, so "-- name: count_all" gives "count_all"; the lines up
        // to the next such line are its text.
        name = line.mid(9).trimmed();
      } else if (!name.isEmpty()) {
        all[name] += line + u'\n';
      }
    }
    return all;
  }());
  return *byName;
}

QString sql(const char* name) { return statements().value(QString::fromLatin1(name)); }

// Columns are read by position: select_all and select_one must both return them in the field order
// of StoredRequestRow, with integers at 6, 8, 9 and 10.
StoredRequestRow rowOf(const SqliteStatement& select) {
  return {select.text(0),    select.text(1),    select.text(2),     select.text(3),
          select.text(4),    select.text(5),    select.integer(6),  select.text(7),
          select.integer(8), select.integer(9), select.integer(10)};
}

// An invalid moment is stored as 0, which undeliveredWrites turns back into an invalid one.
qint64 millisecondsOf(const QDateTime& moment) { return moment.isValid() ? moment.toMSecsSinceEpoch() : 0; }

void insertUndelivered(SqliteDatabase& db, const UndeliveredWrite& write) {
  db.prepare(sql("insert_undelivered"))
      .bind(1, write.id)
      .bind(2, QString::fromLatin1(write.method))
      .bind(3, write.url.toString(QUrl::FullyEncoded))
      .bind(4, write.account)
      .bind(5, millisecondsOf(write.queuedAt))
      .bind(6, undeliveredReasonName(write.reason))
      .bind(7, qint64(write.status))
      .run();
}

// The schema, the columns an earlier version lacked, and a check that every page reads.
std::unique_ptr<SqliteDatabase> openChecked(const QString& path) {
  auto opened = std::make_unique<SqliteDatabase>(path);
  opened->execute(sql("schema"));
  QStringList columns;
  SqliteStatement names = opened->prepare(sql("columns"));
  while (names.step()) columns << names.text(0);
  // notBefore stands for its whole group: a file without it gets the attempt columns, and one that
  // has it is left alone, since SQLite refuses to add a column twice.
  if (!columns.contains(u"notBefore"_qs)) opened->execute(sql("add_attempt_columns"));
  SqliteStatement check = opened->prepare(QStringLiteral("PRAGMA quick_check"));
  // A sound file gives the one row "ok"; other text, or no row, counts as damage and carries the
  // code SQLite itself uses for it.
  if (!check.step() || check.text(0) != u"ok") throw SqliteError("the file is damaged", SQLITE_CORRUPT);
  return opened;
}

// SQLite gives the -wal and -shm files the database file's mode, so it is created private
// before SQLite first opens it; files of an earlier version are mended.
void createPrivateFile(const QString& path) {
  QFile file(path);
  if (!file.exists() && !file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner)) {
    throw OfflineQueueError("cannot create " + path.toStdString());
  }
}

const QStringList& journalSuffixes() {
  static const QStringList suffixes = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
  return suffixes;
}

}  // namespace

bool isStateWrite(const HttpRequest& request) { return request.method == "PUT" || request.method == "PATCH"; }

OfflineReqQueue::OfflineReqQueue(QString databasePath, NowFunction now)
    : path_(std::move(databasePath)), now_(std::move(now)) {
  // A single thread makes the pool a queue: jobs start in the order of their submission, and two
  // never run at once.
  worker_.setMaxThreadCount(1);
}

OfflineReqQueue::~OfflineReqQueue() {
  // Jobs capture this and use database_, so the last must have ended before the connection goes.
  worker_.waitForDone();
  database_.reset();
}

std::shared_ptr<OfflineReqQueue> OfflineReqQueue::instance() {
  // The path is fixed at the first call; Qt derives the folder from the application's name, which
  // must be set by then.
  static const auto queue = std::make_shared<OfflineReqQueue>(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/offline_requests.db"));
  return queue;
}

SqliteDatabase& OfflineReqQueue::database() {
  // Runs inside a job, so on the worker thread. database_ is set as the last step: if anything
  // before it throws, it stays null and the next job tries to open the file again.
  if (!database_) {
    if (!storage::makeOwnerOnlyFolder(QFileInfo(path_).absolutePath())) {
      throw OfflineQueueError("cannot create the folder of " + path_.toStdString());
    }
    createPrivateFile(path_);
    std::unique_ptr<SqliteDatabase> opened;
    // If openChecked throws, its SqliteDatabase is destroyed on the way out, before setAside
    // renames the files.
    try {
      opened = openChecked(path_);
    } catch (const SqliteError& failure) {
      // A failure of the moment (a full disk, a lock) leaves the file for the next try.
      if (!failure.damagedFile()) throw;
      // What it held cannot be sent; a new file keeps the writes to come, and the learner hears
      // of the loss.
      setAside(failure.what());
      createPrivateFile(path_);
      opened = openChecked(path_);
      UndeliveredWrite lost;  // when its writes were made is lost with them
      // No id of the lost writes is known, so the entry gets one of its own, by which
      // discardUndelivered can remove it.
      lost.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      lost.reason = UndeliveredWrite::Reason::unreadable;
      insertUndelivered(*opened, lost);
    }
    for (const QString& suffix : journalSuffixes()) storage::restrictToOwner(path_ + suffix);
    database_ = std::move(opened);
  }
  return *database_;
}

void OfflineReqQueue::setAside(const std::string& reason) {
  // The three files share one random id and keep their suffixes, so they still belong together:
  // offline_requests.db-wal gets the new database name with -wal at its end. A journal left behind
  // would lie beside the new database under the name SQLite expects.
  const QString aside = path_ + QStringLiteral(".unreadable-") + QUuid::createUuid().toString(QUuid::Id128);
  for (const QString& suffix : journalSuffixes()) {
    if (QFile::exists(path_ + suffix) && !QFile::rename(path_ + suffix, aside + suffix)) {
      throw OfflineQueueError("cannot set the unreadable " + path_.toStdString() + " aside (" + reason + ")");
    }
  }
  qCWarning(lcNet).noquote() << "OfflineReqQueue: " + path_ + " cannot be read (" + QString::fromStdString(reason) +
                                    "); kept as " + aside + ", starting a new one";
}

// Work may hold references to locals of its caller, as in getQueuedRequests: the caller waits here
// until the job has ended, so they outlive it.
QCoro::Task<> OfflineReqQueue::onDatabase(DatabaseWork work) {
  // Lambdas and futures are named: GCC 12 mishandles temporaries inside co_await.
  auto job = [this, work = std::move(work)]() -> std::optional<QString> {
    try {
      work(database());
      return std::nullopt;
    } catch (const std::exception& failure) {
      return QString::fromUtf8(failure.what());
    }
  };
  QFuture<std::optional<QString>> done = QtConcurrent::run(&worker_, std::move(job));
  co_await done;
  if (const std::optional<QString> error = done.result()) throw OfflineQueueError(error->toStdString());
}

QCoro::Task<> OfflineReqQueue::addRequest(QString id, HttpRequest request) {
  qCDebug(lcNet).noquote() << "OfflineReqQueue: Saving request " + id + u' ' + request.url.toString();
  // Built before the job is queued, so the stored time is that of the call, however long earlier
  // jobs take.
  const StoredRequestRow row = toStoredRow(id, request, now_());
  const bool supersedes = isStateWrite(request);
  const DatabaseWork work = [row, supersedes](SqliteDatabase& db) {
    db.prepare(sql("insert"))
        .bind(1, row.id)
        .bind(2, row.method)
        .bind(3, row.path)
        .bind(4, row.headers)
        .bind(5, row.queryParameters)
        .bind(6, row.data)
        .bind(7, row.account)
        .bind(8, row.queuedAtMs)
        .run();
    // The newer row is stored before older ones are deleted: a failure in between leaves one row
    // too many instead of none. With one PUT queued and a second made to the same address, the
    // second goes in and then the first goes out; two POSTs both stay.
    if (supersedes) {
      db.prepare(sql("delete_superseded")).bind(1, row.method).bind(2, row.path).bind(3, row.account).bind(4, row.id).run();
    }
  };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::removeSuperseded(HttpRequest request) {
  // The columns as toStoredRow writes them; the body plays no part (it may be a form).
  const QString method = QString::fromLatin1(request.method);
  const QString path = request.url.toString(QUrl::FullyEncoded);
  const QString account = accountFingerprint(request.headers);
  const QString id = QString::fromLatin1(request.headers.value("X-Request-ID"));
  // A write sent now is newer than every queued one; a replay only than those queued before it.
  const bool replay = request.headers.contains("X-Request-Retry");
  const DatabaseWork work = [method, path, account, id, replay](SqliteDatabase& db) {
    if (replay) {
      db.prepare(sql("delete_superseded")).bind(1, method).bind(2, path).bind(3, account).bind(4, id).run();
    } else {
      db.prepare(sql("delete_path")).bind(1, method).bind(2, path).bind(3, account).run();
    }
  };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::removeRequest(QString id) {
  const DatabaseWork work = [id](SqliteDatabase& db) { db.prepare(sql("delete_one")).bind(1, id).run(); };
  co_await onDatabase(work);
}

QCoro::Task<QList<QueuedRequest>> OfflineReqQueue::getQueuedRequests() {
  QList<StoredRequestRow> rows;
  const DatabaseWork work = [&rows](SqliteDatabase& db) {
    SqliteStatement select = db.prepare(sql("select_all"));
    while (select.step()) rows << rowOf(select);
  };
  co_await onDatabase(work);
  QList<QueuedRequest> queued;
  QList<QueuedRequest> damaged;
  for (const StoredRequestRow& row : rows) {
    // One bad row does not hold up the rest: if the second of three throws, the first and third
    // are returned and the second is moved.
    try {
      queued << fromStoredRow(row);
    } catch (const std::exception& failure) {
      qCWarning(lcNet).noquote() << "OfflineReqQueue: Giving up the unreadable request " + row.id + u' ' + row.path +
                                        QStringLiteral(": ") + QString::fromUtf8(failure.what());
      // Filled from the plain columns alone, since the headers, query or body may be what could
      // not be read; an undelivered write needs no more.
      QueuedRequest unreadable;
      unreadable.id = row.id;
      unreadable.request.method = row.method.toLatin1();
      unreadable.request.url = QUrl(row.path);
      unreadable.account = row.account;
      unreadable.queuedAt = QDateTime::fromMSecsSinceEpoch(row.queuedAtMs, Qt::UTC);
      damaged << unreadable;
    }
  }
  // Moved after the loop, each in a job of its own. If a move fails, the exception replaces the
  // list and the rows not yet moved stay queued.
  for (const QueuedRequest& row : damaged) co_await moveToUndelivered(row, UndeliveredWrite::Reason::unreadable);
  co_return queued;
}

QCoro::Task<std::optional<QueuedRequest>> OfflineReqQueue::queuedRequest(QString id) {
  std::optional<StoredRequestRow> row;
  const DatabaseWork work = [id, &row](SqliteDatabase& db) {
    SqliteStatement select = db.prepare(sql("select_one"));
    select.bind(1, id);
    if (select.step()) row = rowOf(select);
  };
  co_await onDatabase(work);
  if (!row) co_return std::nullopt;
  co_return fromStoredRow(*row);
}

QCoro::Task<bool> OfflineReqQueue::replaceBody(QString id, Json body) {
  bool replaced = false;
  const QString data = QString::fromStdString(body.dump());
  const DatabaseWork work = [id, data, &replaced](SqliteDatabase& db) {
    db.prepare(sql("replace_data")).bind(1, id).bind(2, data).run();
    // Read in the same job as the update, so no other statement can change the count; 0 means that
    // the id had left the queue.
    replaced = db.changes() > 0;
  };
  co_await onDatabase(work);
  co_return replaced;
}

QCoro::Task<> OfflineReqQueue::moveToUndelivered(QueuedRequest queued, UndeliveredWrite::Reason reason, int status) {
  UndeliveredWrite write{queued.id,       queued.request.method, queued.request.url, queued.account,
                         queued.queuedAt, reason,                status};
  const DatabaseWork work = [write](SqliteDatabase& db) {
    // Both steps form one transaction. Were the program to stop between them without it, the write
    // would be in both tables, told to the learner as lost and still due to be sent.
    db.execute(QStringLiteral("BEGIN"));
    try {
      insertUndelivered(db, write);
      db.prepare(sql("delete_one")).bind(1, write.id).run();
      db.execute(QStringLiteral("COMMIT"));
    } catch (...) {
      // The connection is kept for later jobs; left inside this transaction, it would refuse their
      // BEGIN.
      db.execute(QStringLiteral("ROLLBACK"));
      throw;
    }
  };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::recordRefused(HttpRequest request, int status) {
  // No row exists to take these values from: the id and account come from the headers the request
  // was sent with, the time from the clock.
  const UndeliveredWrite write{QString::fromLatin1(request.headers.value("X-Request-ID")),
                               request.method,
                               request.url,
                               accountFingerprint(request.headers),
                               now_(),
                               UndeliveredWrite::Reason::refused,
                               status};
  const DatabaseWork work = [write](SqliteDatabase& db) { insertUndelivered(db, write); };
  co_await onDatabase(work);
}

QCoro::Task<QList<UndeliveredWrite>> OfflineReqQueue::undeliveredWrites() {
  QList<UndeliveredWrite> writes;
  const DatabaseWork work = [&writes](SqliteDatabase& db) {
    SqliteStatement select = db.prepare(sql("select_undelivered"));
    while (select.step()) {
      // A time of 0 means unknown, as in the entry database() makes for a lost file, and must not
      // show as 1970.
      writes << UndeliveredWrite{select.text(0),
                                 select.text(1).toLatin1(),
                                 QUrl(select.text(2)),
                                 select.text(3),
                                 select.integer(4) > 0 ? QDateTime::fromMSecsSinceEpoch(select.integer(4), Qt::UTC)
                                                       : QDateTime(),
                                 undeliveredReasonOf(select.text(5)),
                                 int(select.integer(6))};
    }
  };
  co_await onDatabase(work);
  co_return writes;
}

QCoro::Task<> OfflineReqQueue::discardUndelivered(QString id) {
  const DatabaseWork work = [id](SqliteDatabase& db) { db.prepare(sql("delete_undelivered")).bind(1, id).run(); };
  co_await onDatabase(work);
}

QCoro::Task<int> OfflineReqQueue::countRequests() {
  int count = 0;
  const DatabaseWork work = [&count](SqliteDatabase& db) {
    SqliteStatement select = db.prepare(sql("count_all"));
    if (select.step()) count = int(select.integer(0));
  };
  co_await onDatabase(work);
  co_return count;
}

QCoro::Task<> OfflineReqQueue::recordAttempt(QString id, int retryCount, QDateTime at, QDateTime notBefore) {
  const qint64 atMs = millisecondsOf(at);
  const qint64 notBeforeMs = millisecondsOf(notBefore);
  const DatabaseWork work = [id, retryCount, atMs, notBeforeMs](SqliteDatabase& db) {
    db.prepare(sql("record_attempt")).bind(1, id).bind(2, qint64(retryCount)).bind(3, atMs).bind(4, notBeforeMs).run();
  };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::removeAccountRequests(QString account) {
  // One job for both deletions, so no other operation finds the account half removed.
  const DatabaseWork work = [account](SqliteDatabase& db) {
    db.prepare(sql("delete_account")).bind(1, account).run();
    db.prepare(sql("delete_account_undelivered")).bind(1, account).run();
  };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::removeAllRequests() {
  const DatabaseWork work = [](SqliteDatabase& db) { db.execute(sql("delete_all")); };
  co_await onDatabase(work);
}

}  // namespace morvik::net
