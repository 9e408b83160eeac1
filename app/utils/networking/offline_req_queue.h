#pragma once
// The persisted queue of writes that failed for lack of a connection: one row per write in
// "offline_requests.db", opened on first use. Database work runs on a worker thread of its
// own, one operation at a time; every failure reaches the caller as OfflineQueueError.

#include "offline_clock.h"
#include "queued_request.h"

#include <QCoroTask>
#include <QList>
#include <QThreadPool>

#include <functional>
#include <memory>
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
  // A state write succeeded: the older ones of its account to the same method and path go.
  QCoro::Task<> removeSuperseded(HttpRequest request);
  QCoro::Task<> removeRequest(QString id);
  // In the order of storing. A row that cannot be read back is logged and deleted.
  QCoro::Task<QList<QueuedRequest>> getQueuedRequests();
  QCoro::Task<> setRetryCount(QString id, int retryCount);
  // The writes waiting, of every account.
  QCoro::Task<int> countRequests();
  // At sign-out and when public learning starts.
  QCoro::Task<> removeAccountRequests(QString account);
  QCoro::Task<> removeAllRequests();

  const QString& databasePath() const { return path_; }

 private:
  using DatabaseWork = std::function<void(SqliteDatabase&)>;
  QCoro::Task<> onDatabase(DatabaseWork work);
  SqliteDatabase& database();

  QString path_;
  NowFunction now_;
  std::unique_ptr<SqliteDatabase> database_;  // used on the worker thread only
  QThreadPool worker_;
};

}  // namespace morvik::net
