#include "response_cache_store.h"

#include "net_logging.h"

#include <QCoroFuture>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent>

namespace morvik::net {

namespace {

const QString anonymousFolder = QStringLiteral("anonymous");
constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

bool makeOwnerOnlyFolder(const QString& path) {
  QDir dir;
  if (!dir.exists(path)) {
    const QString parent = QFileInfo(path).absolutePath();
    if (!dir.mkpath(parent) || !dir.mkdir(path, ownerOnlyFolder)) return dir.exists(path);
  }
  return QFile::setPermissions(path, ownerOnlyFolder);
}

std::optional<CacheEntry> readEntryFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<CacheEntry> entry = readCacheEntry(file);
  if (!entry) qCWarning(lcNet) << "Unreadable cache entry treated as absent:" << QFileInfo(path).fileName();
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
  if (!previous.isValid()) previous = sweep_;
  // The pool runs work in the order it was queued, so the earlier work has started by the
  // time this one waits for it.
  auto next = QtConcurrent::run(&pool_, [earlier = previous, work = std::move(work)]() mutable {
    earlier.waitForFinished();
    return work();
  });
  previous = QFuture<void>(next);
  return next;
}

QCoro::Task<std::optional<CacheEntry>> ResponseCacheStore::load(const QString& account, const QString& key) {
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
  co_return entry.result();
}

QCoro::Task<> ResponseCacheStore::save(const QString& account, CacheEntry entry) {
  const QString folder = accountFolder(account);
  const QString path = entryPath(account, entry.key);
  auto write = [folder, path, entry = std::move(entry)] { writeEntryFile(folder, path, entry); };
  QFuture<void> written = serialised(path, std::move(write));
  co_await written;
}

QCoro::Task<> ResponseCacheStore::waitForPending(const QString& pathPrefix) {
  // Taken out first: new work may arrive while this waits.
  QList<QFuture<void>> works;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it.key().startsWith(pathPrefix) || it->isFinished()) {
      works << *it;
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (QFuture<void>& work : works) co_await work;
}

QCoro::Task<> ResponseCacheStore::clearAccount(const QString& account) {
  const QString folder = accountFolder(account);
  co_await sweep_;
  const QString prefix = folder + u'/';
  co_await waitForPending(prefix);
  QFuture<void> removed = QtConcurrent::run(&pool_, [folder] { QDir(folder).removeRecursively(); });
  co_await removed;
}

QCoro::Task<> ResponseCacheStore::clearAll() {
  co_await sweep_;
  const QString prefix = folder_ + u'/';
  co_await waitForPending(prefix);
  QFuture<void> removed = QtConcurrent::run(&pool_, [this] {
    for (const QFileInfo& account : QDir(folder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QDir(account.absoluteFilePath()).removeRecursively();
    }
  });
  co_await removed;
}

void ResponseCacheStore::sweepExpired() const {
  const QDateTime now = now_();
  QDirIterator files(folder_, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const std::optional<QDateTime> dropAt = readCacheEntryDropTime(file);
    file.close();
    if (!dropAt || *dropAt <= now) QFile::remove(path);
  }
}

}  // namespace morvik::net
