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
  QCoro::Task<std::optional<CacheEntry>> load(const QString& account, const QString& key);
  // Completes when the entry is on disk; a failure to write is logged and leaves none.
  QCoro::Task<> save(const QString& account, CacheEntry entry);
  QCoro::Task<> clearAccount(const QString& account);
  QCoro::Task<> clearAll();

  const QString& folder() const { return folder_; }

 private:
  QString accountFolder(const QString& account) const;
  QString entryPath(const QString& account, const QString& key) const;
  // Runs work after every earlier work on the same path.
  template <typename Work>
  auto serialised(const QString& path, Work work);
  QCoro::Task<> waitForPending(const QString& pathPrefix);
  void sweepExpired() const;

  QString folder_;
  NowFunction now_;
  QThreadPool pool_;
  QFuture<void> sweep_;
  QHash<QString, QFuture<void>> pending_;
};

}  // namespace morvik::net
