#pragma once
// The response cache's file store: one file per entry in a folder per account, written
// atomically. Work on one entry runs in order (a read never sees half a write); different
// entries proceed side by side on a small pool of threads, off the UI loop.

#include "cache_entry.h"
#include "offline_clock.h"

#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace morvik::net {

class ResponseCacheStore {
 public:
  // Creates the folder (owner only) and starts deleting every entry whose drop time has
  // passed; work on entries waits for that.
  explicit ResponseCacheStore(QString folder, NowFunction now = systemNow);
  ~ResponseCacheStore();
  ResponseCacheStore(const ResponseCacheStore&) = delete;
  ResponseCacheStore& operator=(const ResponseCacheStore&) = delete;

  // Completes when the sweep at creation is done.
  QCoro::Task<> swept();

  // account: a fingerprint, empty for requests without a credential. An entry past its drop
  // time is deleted and counts as absent; so does one that cannot be read.
  QCoro::Task<std::optional<CacheEntry>> load(QString account, QString key);
  // Completes when the entry is on disk; a failure to write is logged and leaves none.
  QCoro::Task<> save(QString account, CacheEntry entry);
  QCoro::Task<> clearAccount(QString account);
  QCoro::Task<> clearAll();
  // How often it was cleared: an answer to a request sent before a clearing is not kept.
  quint64 clearings() const { return clearings_; }

  const QString& folder() const { return folder_; }

 private:
  QString accountFolder(const QString& account) const;
  QString entryPath(const QString& account, const QString& key) const;
  // Runs work after every earlier work on the same path.
  template <typename Work>
  auto serialised(const QString& path, Work work);
  // Runs work once everything before it on the paths under the prefix is done; later work on
  // any path that has nothing pending waits for it.
  QFuture<void> afterPending(const QString& pathPrefix, std::function<void()> work);
  void forgetIfDone(const QString& path);
  void sweepExpired() const;

  QString folder_;
  NowFunction now_;
  QThreadPool pool_;
  QFuture<void> sweep_;
  QFuture<void> barrier_;  // the sweep, then the last clearing
  QHash<QString, QFuture<void>> pending_;
  quint64 clearings_ = 0;
};

}  // namespace morvik::net
