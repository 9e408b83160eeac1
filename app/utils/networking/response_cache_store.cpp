#include "response_cache_store.h"

#include "net_logging.h"
#include "owner_only_files.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent>

namespace morvik::net {

namespace {

const QString anonymousFolder = QStringLiteral("anonymous");
constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
using storage::makeOwnerOnlyFolder;

// An entry that cannot be read counts as absent and goes, so that it costs nothing next time.
std::optional<CacheEntry> readEntryFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<CacheEntry> entry;
  try {
    entry = readCacheEntry(file);
  } catch (const std::exception&) {
    entry.reset();
  }
  if (!entry) {
    qCWarning(lcNet) << "Unreadable cache entry removed:" << QFileInfo(path).fileName();
    file.close();
    QFile::remove(path);
  }
  return entry;
}

void writeEntryFile(const QString& folder, const QString& path, const CacheEntry& entry) {
  if (!makeOwnerOnlyFolder(folder)) {
    qCWarning(lcNet) << "Cache folder cannot be created; answer not stored";
    return;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    qCWarning(lcNet) << "Cache entry cannot be written:" << file.errorString();
    return;
  }
  file.setPermissions(ownerOnlyFile);
  writeCacheEntry(file, entry);
  if (!file.commit()) qCWarning(lcNet) << "Cache entry cannot be written:" << file.errorString();
}

}  // namespace

ResponseCacheStore::ResponseCacheStore(QString folder, NowFunction now)
    : folder_(std::move(folder)), now_(std::move(now)) {
  pool_.setMaxThreadCount(2);
  if (!makeOwnerOnlyFolder(folder_)) qCWarning(lcNet) << "Cache folder cannot be created:" << folder_;
  sweep_ = QtConcurrent::run(&pool_, [this] { sweepExpired(); });
  barrier_ = sweep_;
}

ResponseCacheStore::~ResponseCacheStore() { pool_.waitForDone(); }

QCoro::Task<> ResponseCacheStore::swept() { co_await sweep_; }

QString ResponseCacheStore::accountFolder(const QString& account) const {
  return folder_ + u'/' + (account.isEmpty() ? anonymousFolder : account);
}

QString ResponseCacheStore::entryPath(const QString& account, const QString& key) const {
  return accountFolder(account) + u'/' + key;
}

template <typename Work>
auto ResponseCacheStore::serialised(const QString& path, Work work) {
  QFuture<void>& previous = pending_[path];
  if (!previous.isValid()) previous = barrier_;
  // The pool runs work in the order it was queued, so the earlier work has started by the
  // time this one waits for it.
  auto next = QtConcurrent::run(&pool_, [earlier = previous, work = std::move(work)]() mutable {
    earlier.waitForFinished();
    return work();
  });
  previous = QFuture<void>(next);
  return next;
}

QCoro::Task<std::optional<CacheEntry>> ResponseCacheStore::load(QString account, QString key) {
  const QString path = entryPath(account, key);
  // Lambdas and futures are named: GCC 12 mishandles temporaries inside co_await.
  auto read = [path, now = now_()]() -> std::optional<CacheEntry> {
    std::optional<CacheEntry> entry = readEntryFile(path);
    if (entry && entry->isExpired(now)) {
      QFile::remove(path);
      return std::nullopt;
    }
    return entry;
  };
  QFuture<std::optional<CacheEntry>> entry = serialised(path, std::move(read));
  co_await entry;
  forgetIfDone(path);
  co_return entry.result();
}

QCoro::Task<> ResponseCacheStore::save(QString account, CacheEntry entry) {
  const QString folder = accountFolder(account);
  const QString path = entryPath(account, entry.key);
  auto write = [folder, path, entry = std::move(entry)] { writeEntryFile(folder, path, entry); };
  QFuture<void> written = serialised(path, std::move(write));
  co_await written;
  forgetIfDone(path);
}

void ResponseCacheStore::forgetIfDone(const QString& path) {
  // Only the last work on a path is kept, and only while it runs: the map does not grow
  // with every URL ever read, nor hold their bodies.
  const auto last = pending_.constFind(path);
  if (last != pending_.constEnd() && last->isFinished()) pending_.erase(last);
}

QFuture<void> ResponseCacheStore::afterPending(const QString& pathPrefix, std::function<void()> work) {
  // Work on the paths waits for this from now on; it waits for the work before it.
  QList<QFuture<void>> earlier{barrier_};
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it.key().startsWith(pathPrefix) || it->isFinished()) {
      earlier << *it;
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  barrier_ = QtConcurrent::run(&pool_, [earlier, work = std::move(work)] {
    for (QFuture<void> before : earlier) before.waitForFinished();
    work();
  });
  return barrier_;
}

QCoro::Task<> ResponseCacheStore::clearAccount(QString account) {
  ++clearings_;
  const QString folder = accountFolder(account);
  QFuture<void> removed = afterPending(folder + u'/', [folder] { QDir(folder).removeRecursively(); });
  co_await removed;
}

QCoro::Task<> ResponseCacheStore::clearAll() {
  ++clearings_;
  QFuture<void> removed = afterPending(folder_ + u'/', [folder = folder_] {
    for (const QFileInfo& account : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QDir(account.absoluteFilePath()).removeRecursively();
    }
  });
  co_await removed;
}

void ResponseCacheStore::sweepExpired() const {
  const QDateTime now = now_();
  for (const QFileInfo& account : QDir(folder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    makeOwnerOnlyFolder(account.absoluteFilePath());
  }
  QDirIterator files(folder_, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const std::optional<QDateTime> dropAt = readCacheEntryDropTime(file);
    file.close();
    if (!dropAt || *dropAt <= now) {
      QFile::remove(path);
    } else {
      // Left by an earlier version with the umask's mode.
      storage::restrictToOwner(path);
    }
  }
}

}  // namespace morvik::net
