#include "offline_req_queue.h"

#include "account_fingerprint.h"
#include "net_logging.h"
#include "offline_requests_sql.h"
#include "owner_only_files.h"
#include "sqlite_database.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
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

StoredRequestRow rowOf(const SqliteStatement& select) {
  return {select.text(0), select.text(1),    select.text(2), select.text(3),   select.text(4),
          select.text(5), select.integer(6), select.text(7), select.integer(8)};
}

}  // namespace

bool isStateWrite(const HttpRequest& request) { return request.method == "PUT" || request.method == "PATCH"; }

OfflineReqQueue::OfflineReqQueue(QString databasePath, NowFunction now)
    : path_(std::move(databasePath)), now_(std::move(now)) {
  worker_.setMaxThreadCount(1);
}

OfflineReqQueue::~OfflineReqQueue() {
  worker_.waitForDone();
  database_.reset();
}

std::shared_ptr<OfflineReqQueue> OfflineReqQueue::instance() {
  static const auto queue = std::make_shared<OfflineReqQueue>(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/offline_requests.db"));
  return queue;
}

SqliteDatabase& OfflineReqQueue::database() {
  if (!database_) {
    if (!storage::makeOwnerOnlyFolder(QFileInfo(path_).absolutePath())) {
      throw OfflineQueueError("cannot create the folder of " + path_.toStdString());
    }
    // SQLite gives the -wal and -shm files the database file's mode, so it is created
    // private before SQLite first opens it; files of an earlier version are mended.
    QFile file(path_);
    if (!file.exists() && !file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner)) {
      throw OfflineQueueError("cannot create " + path_.toStdString());
    }
    file.close();
    auto opened = std::make_unique<SqliteDatabase>(path_);
    opened->execute(sql("schema"));
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
      storage::restrictToOwner(path_ + suffix);
    }
    database_ = std::move(opened);
  }
  return *database_;
}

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
  const DatabaseWork work = [method, path, account, id](SqliteDatabase& db) {
    db.prepare(sql("delete_superseded")).bind(1, method).bind(2, path).bind(3, account).bind(4, id).run();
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
  QStringList damaged;
  for (const StoredRequestRow& row : rows) {
    try {
      queued << fromStoredRow(row);
    } catch (const std::exception& failure) {
      qCWarning(lcNet).noquote() << "OfflineReqQueue: Dropping unreadable request " + row.id + u' ' + row.path +
                                        QStringLiteral(": ") + QString::fromUtf8(failure.what());
      damaged << row.id;
    }
  }
  for (const QString& id : damaged) co_await removeRequest(id);
  co_return queued;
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

QCoro::Task<> OfflineReqQueue::setRetryCount(QString id, int retryCount) {
  const DatabaseWork work = [id, retryCount](SqliteDatabase& db) {
    db.prepare(sql("set_retry_count")).bind(1, id).bind(2, qint64(retryCount)).run();
  };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::removeAccountRequests(QString account) {
  const DatabaseWork work = [account](SqliteDatabase& db) { db.prepare(sql("delete_account")).bind(1, account).run(); };
  co_await onDatabase(work);
}

QCoro::Task<> OfflineReqQueue::removeAllRequests() {
  const DatabaseWork work = [](SqliteDatabase& db) { db.execute(sql("delete_all")); };
  co_await onDatabase(work);
}

}  // namespace morvik::net
