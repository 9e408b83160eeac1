#pragma once
// The rule of the offline queue: a write the learner made is kept until the server has accepted
// it or has refused it for good, is sent at most once per acceptance, only under the account
// that made it, and the learner is told of every write that will never arrive (docs/offline.md).
//
// The persisted queue of writes that failed for lack of a connection: one row per write in
// "offline_requests.db", opened on first use, and beside it the writes that will never arrive,
// kept until the learner has discarded them. A file that cannot be opened or read is set aside
// and a new one made, which then holds one unreadable write to tell the learner of. Database
// work runs on a worker thread of its own, one operation at a time; every failure reaches the
// caller as OfflineQueueError.

#include "offline_clock.h"
#include "queued_request.h"

#include <QCoroTask>
#include <QList>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace morvik::net {

class SqliteDatabase;

// PUT and PATCH set a state; a newer one to the same address makes an older one stale. A POST
// or DELETE records work (an answer, a session, a view) and is sent again as it is.
bool isStateWrite(const HttpRequest& request);

class OfflineQueueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OfflineReqQueue {
 public:
  explicit OfflineReqQueue(QString databasePath, NowFunction now = systemNow);
  ~OfflineReqQueue();

  // The process's queue, in the application's data folder.
  static std::shared_ptr<OfflineReqQueue> instance();

  // A state write (isStateWrite) replaces the queued writes of its account to the same method
  // and path: only the newest state is sent again.
  QCoro::Task<> addRequest(QString id, HttpRequest request);
  // A state write reached the server: the rows of its account to the same method and path
  // queued before it go (all of them when it is not queued itself).
  QCoro::Task<> removeSuperseded(HttpRequest request);
  QCoro::Task<> removeRequest(QString id);
  // In the order of storing. A row that cannot be read back becomes an unreadable write.
  QCoro::Task<QList<QueuedRequest>> getQueuedRequests();
  // The row as it stands now; nothing once it is gone.
  QCoro::Task<std::optional<QueuedRequest>> queuedRequest(QString id);
  // Gives a queued write a new JSON body; false when it is no longer queued.
  QCoro::Task<bool> replaceBody(QString id, Json body);
  QCoro::Task<> recordAttempt(QString id, int retryCount, QDateTime at, QDateTime notBefore);
  // The row leaves the queue and is kept as a write that will never arrive.
  QCoro::Task<> moveToUndelivered(QueuedRequest queued, UndeliveredWrite::Reason reason, int status = 0);
  // A write that was never queued, refused for good when it was made.
  QCoro::Task<> recordRefused(HttpRequest request, int status);
  // In the order they were given up.
  QCoro::Task<QList<UndeliveredWrite>> undeliveredWrites();
  QCoro::Task<> discardUndelivered(QString id);
  // The writes waiting, of every account.
  QCoro::Task<int> countRequests();
  // At sign-out and when public learning starts: the queued and the undelivered writes.
  QCoro::Task<> removeAccountRequests(QString account);
  QCoro::Task<> removeAllRequests();

  const QString& databasePath() const { return path_; }

 private:
  using DatabaseWork = std::function<void(SqliteDatabase&)>;
  QCoro::Task<> onDatabase(DatabaseWork work);
  SqliteDatabase& database();
  // Moves the file and its journal aside under a name of their own.
  void setAside(const std::string& reason);

  QString path_;
  NowFunction now_;
  std::unique_ptr<SqliteDatabase> database_;  // used on the worker thread only
  QThreadPool worker_;
};

}  // namespace morvik::net
