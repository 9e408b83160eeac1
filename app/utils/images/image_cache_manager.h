#pragma once
// The file cache of downloaded pictures: one file per address under the cache folder, an index
// of the same name beside it, a limit of files evicted by least recent use and a limit of
// downloads at a time shared by everyone who fetches. Downloads carry no credentials, take only
// http and https and store only a complete 2xx answer, atomically. Last uses are written in
// batches, so a hit writes nothing.

#include "image_cache_index.h"
#include "offline_clock.h"

#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace morvik::images {

class ImageFetchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ImageCacheSettings {
  QString key;           // the folder's and the index's name
  QString parentFolder;  // where both live
  std::chrono::seconds stalePeriod{0};
  int maxFiles = 0;
  int maxDownloads = 0;
  qint64 maxBytes = 20 * 1024 * 1024;
  std::chrono::milliseconds lastUseDelay{std::chrono::seconds(5)};
  // Read at each download; empty: the network library's own.
  std::function<QString()> userAgent;
};

class ImageCacheManager : public QObject {
  Q_OBJECT

 public:
  // origin: the address relative picture addresses resolve against, read at each fetch.
  ImageCacheManager(ImageCacheSettings settings, std::function<QString()> origin, net::NowFunction now = net::systemNow,
                    QObject* parent = nullptr);
  ~ImageCacheManager() override;

  // The question pictures and every other remote picture ("imageCache").
  static ImageCacheManager& instance();
  // The user's cache folder, where the caches live.
  static QString cacheRoot();
  // The API's address, against which relative picture addresses resolve; empty before start-up.
  static QString apiOrigin();

  // The path of the stored file of the address, downloaded first unless a fresh one is
  // stored. Throws ImageFetchError.
  QCoro::Task<QString> getSingleFile(QString address);
  // Forgets a stored file that turned out to be unusable.
  void removeFile(const QString& address);
  // Forgets every stored file; a download under way when it is called is not kept.
  QCoro::Task<> clearAll();
  // Writes the pending last uses now; completes when the index holds them.
  QCoro::Task<> flushLastUse();
  // Opens the index on its thread unless it is open or opening; the first use opens it otherwise.
  void openIndex();

  const ImageCacheSettings& settings() const { return settings_; }
  QString folder() const;
  QString indexPath() const;

 private:
  struct Download;
  // Suspends its coroutine until the next download ends.
  struct DownloadEnd {
    ImageCacheManager* manager;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { manager->downloadEndWaiters_.push_back(waiter); }
    void await_resume() const noexcept {}
  };
  void wakeDownloadEndWaiters();

  QUrl resolve(const QString& address) const;
  static QString fileNameOf(const QUrl& url);
  QCoro::Task<> loaded();
  QCoro::Task<> download(QUrl url, QString name, std::shared_ptr<Download> pending);
  QCoro::Task<QByteArray> fetchBody(QUrl url);
  void evictOverflow();
  void scheduleLastUse(const QString& name);
  qint64 nowMs() const;
  template <typename Work>
  QFuture<void> onIndexThread(Work work);

  ImageCacheSettings settings_;
  std::function<QString()> origin_;
  net::NowFunction now_;
  QNetworkAccessManager network_;
  QThreadPool indexThread_;
  std::unique_ptr<ImageCacheIndex> index_;  // used on indexThread_ only
  bool indexRequested_ = false;
  QFuture<void> loading_;
  bool loaded_ = false;
  QHash<QString, CachedFile> entries_;
  QHash<QString, std::shared_ptr<Download>> downloads_;
  int activeDownloads_ = 0;
  quint64 clearings_ = 0;  // a download started before a clearing is not kept
  std::vector<std::coroutine_handle<>> downloadEndWaiters_;
  QHash<QString, qint64> pendingLastUse_;
  QTimer lastUseTimer_;
  QFuture<void> lastWrite_;
};

}  // namespace morvik::images
