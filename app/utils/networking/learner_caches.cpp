/*
 * Keeps a process-wide list of caches and uses it twice when clearing: each cache first empties
 * itself, then its name shields its files from the sweep of the folder. A cache must be registered
 * beforehand to be spared.
 */
#include "learner_caches.h"

#include <QDir>
#include <QLoggingCategory>

#include <vector>

namespace morvik::net {

namespace {
Q_LOGGING_CATEGORY(lcLearnerCaches, "morvik.net.caches", QtInfoMsg)

struct LearnerCache {
  QString name;
  std::function<QCoro::Task<>()> clear;
};

std::vector<LearnerCache>& registered() {
  static std::vector<LearnerCache> caches;
  return caches;
}

// A cache named "tiles" keeps "tiles", "tiles.db" and "tiles.db-wal".
bool kept(const QString& entry) {
  if (entry == u"http_cache" || entry == u"qmlcache" || entry.startsWith(u"qtshadercache")) return true;
  for (const LearnerCache& cache : registered())
    if (entry == cache.name || entry.startsWith(cache.name + QStringLiteral(".db"))) return true;
  return false;
}
}  // namespace

void registerLearnerCache(QString name, std::function<QCoro::Task<>()> clear) {
  registered().push_back({std::move(name), std::move(clear)});
}

QCoro::Task<> clearLearnerCaches(QString cacheHome) {
  // Register no cache while this loop is suspended: a growing vector would invalidate its
  // iterators.
  for (const LearnerCache& cache : registered()) co_await cache.clear();
  const QDir home(cacheHome);
  for (const QFileInfo& entry : home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (kept(entry.fileName())) continue;
    // A link to a folder is removed as a link; recursing would empty its target.
    const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.absoluteFilePath()).removeRecursively()
                                                             : QFile::remove(entry.absoluteFilePath());
    if (!removed) qCWarning(lcLearnerCaches) << "could not remove" << entry.fileName() << "from the cache home";
  }
}

}  // namespace morvik::net
