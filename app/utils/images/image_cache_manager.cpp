/*
 * Hands out local paths of pictures by address, downloading those that are not stored or have
 * expired. getSingleFile waits for the index to load, then returns a stored file or joins the one
 * download running for that name. The maps of entries, downloads and pending uses are the working
 * state in memory; file writes and database work are queued on a pool of one thread, whose order
 * keeps writes, evictions and clearings from overlapping. A counter of clearings tells a running
 * download that its result is no longer wanted.
 */
#include "image_cache_manager.h"

#include "api_endpoint.h"
#include "images_logging.h"
#include "learner_caches.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent>

#include <algorithm>

namespace morvik::images {

// Shared by one download and the callers waiting for it; they hold it by shared pointer, so the
// result stays readable after the download leaves the map.
struct ImageCacheManager::Download {
  bool done = false;
  QString error;  // empty when stored
};

QString ImageCacheManager::cacheRoot() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

QString ImageCacheManager::apiOrigin() {
  try {
    return net::apiEndpoint();
  } catch (const net::NotInitializedError&) {
    // With an empty origin a relative address stays without a scheme, and resolve refuses it.
    return {};
  }
}

ImageCacheManager& ImageCacheManager::instance() {
  using namespace std::chrono_literals;
  static auto* const cache = [] {
    // 36500 days is about a century, so in practice pictures leave through eviction or clearing,
    // not through age.
    auto* created = new ImageCacheManager(
        {.key = QStringLiteral("imageCache"), .parentFolder = cacheRoot(), .stalePeriod = 36500 * 24h,
         .maxFiles = 8000, .maxDownloads = 10, .userAgent = {}},
        apiOrigin);
    // The callback holds a plain pointer, which stays valid because the instance is never deleted.
    net::registerLearnerCache(created->settings().key, [created] { return created->clearAll(); });
    return created;
  }();
  return *cache;
}

ImageCacheManager::ImageCacheManager(ImageCacheSettings settings, std::function<QString()> origin, net::NowFunction now,
                                     QObject* parent)
    : QObject(parent), settings_(std::move(settings)), origin_(std::move(origin)), now_(std::move(now)) {
  network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  indexThread_.setMaxThreadCount(1);
  // A negative timeout keeps the idle thread alive, so the database stays on the thread that
  // opened it.
  indexThread_.setExpiryTimeout(-1);
  lastUseTimer_.setSingleShot(true);
  lastUseTimer_.setInterval(settings_.lastUseDelay);
  connect(&lastUseTimer_, &QTimer::timeout, this, [this] { flushLastUse(); });
}

ImageCacheManager::~ImageCacheManager() {
  lastUseTimer_.stop();
  // Uses noted since the last flush would be lost with the timer stopped.
  if (!pendingLastUse_.isEmpty()) {
    onIndexThread([lastUse = std::exchange(pendingLastUse_, {})](ImageCacheIndex& index) { index.touch(lastUse); });
  }
  // Queued jobs use this object and its index, so they must end before the members go.
  indexThread_.waitForDone();
}

QString ImageCacheManager::folder() const { return settings_.parentFolder + QLatin1Char('/') + settings_.key; }

QString ImageCacheManager::indexPath() const {
  return settings_.parentFolder + QLatin1Char('/') + settings_.key + QStringLiteral(".db");
}

qint64 ImageCacheManager::nowMs() const { return now_().toMSecsSinceEpoch(); }

// The job dereferences index_, so openIndex must have queued its own job earlier; the single
// thread then guarantees that order.
template <typename Work>
QFuture<void> ImageCacheManager::onIndexThread(Work work) {
  return QtConcurrent::run(&indexThread_, [this, work = std::move(work)] { work(*index_); });
}

// Not with the manager: the start's first frame shows no stored picture, and on one core the
// database's opening would delay it.
void ImageCacheManager::openIndex() {
  if (indexRequested_) return;
  indexRequested_ = true;
  const qint64 staleMs = std::chrono::duration_cast<std::chrono::milliseconds>(settings_.stalePeriod).count();
  // entries_ is filled on the index thread; getSingleFile and clearAll therefore await loaded()
  // before they touch it.
  loading_ = QtConcurrent::run(&indexThread_, [this, staleMs] {
    index_ = std::make_unique<ImageCacheIndex>(indexPath(), folder(), staleMs);
    entries_ = index_->load();
  });
}

QCoro::Task<> ImageCacheManager::loaded() {
  if (loaded_) co_return;
  openIndex();
  co_await loading_;
  loaded_ = true;
}

QUrl ImageCacheManager::resolve(const QString& address) const {
  QUrl url(address);
  if (url.isRelative()) url = QUrl(origin_()).resolved(url);
  const QString scheme = url.scheme();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
    throw ImageFetchError("not a picture address: " + address.toStdString());
  // Dropped before the name is hashed, so addresses that differ only in their login share one
  // file, and the login is not sent.
  url.setUserInfo({});
  return url;
}

// The hash gives 40 hex digits whatever characters the address holds. The query is part of it, so
// two queries mean two files.
QString ImageCacheManager::fileNameOf(const QUrl& url) {
  return QString::fromLatin1(QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex());
}

QCoro::Task<QString> ImageCacheManager::getSingleFile(QString address) {
  const QUrl url = resolve(address);
  co_await loaded();
  const QString name = fileNameOf(url);
  const QString path = folder() + QLatin1Char('/') + name;

  const auto stored = entries_.constFind(name);
  // A file deleted from outside is fetched again despite its entry. An expiry equal to the present
  // time already counts as expired.
  if (stored != entries_.cend() && stored->validTill > nowMs() && QFile::exists(path)) {
    scheduleLastUse(name);
    co_return path;
  }

  // Nothing is awaited between this lookup and the insert, so two callers cannot both start a
  // download of one name.
  std::shared_ptr<Download> pending = downloads_.value(name);
  if (!pending) {
    pending = std::make_shared<Download>();
    downloads_.insert(name, pending);
    download(url, name, pending);
  }
  // The end of any download wakes all waiters, so each checks its own again. A download that is
  // already done is not waited for.
  DownloadEnd downloadEnd{this};
  while (!pending->done) co_await downloadEnd;
  if (!pending->error.isEmpty()) throw ImageFetchError(pending->error.toStdString());
  co_return path;
}

QCoro::Task<> ImageCacheManager::download(QUrl url, QString name, std::shared_ptr<Download> pending) {
  // Waiters wake together but may outnumber the free slots: with a limit of 10 and one slot free,
  // the first to resume takes it and the rest wait again.
  DownloadEnd downloadEnd{this};
  while (activeDownloads_ >= settings_.maxDownloads) co_await downloadEnd;
  ++activeDownloads_;
  // Read after the wait for a slot, so a clearing during that wait does not fail a download that
  // had not begun.
  const quint64 clearings = clearings_;
  try {
    QByteArray body = co_await fetchBody(url);
    if (clearings != clearings_) throw ImageFetchError("the cache was emptied meanwhile");
    const QString path = folder() + QLatin1Char('/') + name;
    const CachedFile entry{nowMs() + std::chrono::duration_cast<std::chrono::milliseconds>(settings_.stalePeriod).count(),
                           nowMs()};
    // The job writes this local through a reference, so the coroutine has to await the job before
    // it goes on.
    bool written = false;
    // Awaited by name with the body copied: GCC 12 frees the moved-from captures of a
    // co_await expression's temporaries twice.
    const QFuture<void> stored = onIndexThread([&written, path, name, entry, body](ImageCacheIndex& index) {
      // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
      // leaves no partial picture under the final name.
      QSaveFile file(path);
      if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
          file.write(body) != body.size() || !file.commit())
        return;
      // The row follows the file: if the program stops between the two, the next load takes the
      // file in.
      index.put(name, entry);
      written = true;
    });
    co_await stored;
    if (!written) throw ImageFetchError("the picture could not be stored: " + path.toStdString());
    // Emptied while it was written: the clearing, queued after the write, removed the file.
    if (clearings != clearings_) throw ImageFetchError("the cache was emptied meanwhile");
    entries_.insert(name, entry);
    evictOverflow();
  } catch (const std::exception& error) {
    // The task is not awaited by its starter, so the error travels to the waiting callers through
    // the shared state.
    pending->error = QString::fromUtf8(error.what());
    qCDebug(lcImages) << "picture" << url.toString(QUrl::RemoveQuery) << "not cached:" << pending->error;
  }
  // Reached after success and failure alike; otherwise the slot would stay taken and callers would
  // wait forever.
  pending->done = true;
  downloads_.remove(name);
  --activeDownloads_;
  wakeDownloadEndWaiters();
}

// One turn of the event loop later, so that no waiter runs inside the end of this download. (A
// signal await here let a waiter free the awaiter's frame while its slot was still running.)
void ImageCacheManager::wakeDownloadEndWaiters() {
  // Taking the list first lets a resumed waiter that must wait again join a fresh one.
  QTimer::singleShot(0, this, [waiters = std::exchange(downloadEndWaiters_, {})] {
    for (const std::coroutine_handle<> waiter : waiters) waiter.resume();
  });
}

QCoro::Task<QByteArray> ImageCacheManager::fetchBody(QUrl url) {
  // No cookies, no stored logins: a picture address gets nothing of the user's.
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  if (settings_.userAgent) {
    if (const QString agent = settings_.userAgent(); !agent.isEmpty()) request.setHeader(QNetworkRequest::UserAgentHeader, agent);
  }
  // deleteLater, because the coroutine may resume from within the reply's own finished signal.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(network_.get(request),
                                                                 [](QNetworkReply* r) { r->deleteLater(); });
  bool oversize = false;
  const qint64 limit = settings_.maxBytes;
  QNetworkReply* raw = reply.get();
  connect(raw, &QNetworkReply::downloadProgress, raw, [raw, limit, &oversize](qint64 received, qint64 total) {
    // The total is -1 when the server gives no length, so the bytes received are checked as well.
    // Exactly the limit is accepted.
    if (received > limit || total > limit) {
      oversize = true;
      raw->abort();
    }
  });
  // A reply that has already finished would not send the signal again.
  if (!raw->isFinished()) co_await qCoro(raw, &QNetworkReply::finished);

  // Checked before the reply's error, since abort sets one of its own that would hide the reason.
  if (oversize) throw ImageFetchError("the picture is larger than the limit");
  if (raw->error() != QNetworkReply::NoError) throw ImageFetchError(raw->errorString().toStdString());
  const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status > 299) throw ImageFetchError("status " + std::to_string(status));
  co_return raw->readAll();
}

void ImageCacheManager::evictOverflow() {
  if (entries_.size() <= settings_.maxFiles) return;
  std::vector<std::pair<qint64, QString>> byUse;
  byUse.reserve(std::size_t(entries_.size()));
  for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) byUse.emplace_back(it->touched, it.key());
  const auto excess = std::size_t(entries_.size() - settings_.maxFiles);
  // Only the split matters, not the order: with 8003 entries and a limit of 8000, excess is 3 and
  // the three least recently used land in front.
  std::nth_element(byUse.begin(), byUse.begin() + std::ptrdiff_t(excess - 1), byUse.end());
  QStringList evicted;
  for (std::size_t i = 0; i < excess; ++i) {
    evicted.append(byUse[i].second);
    entries_.remove(byUse[i].second);
    pendingLastUse_.remove(byUse[i].second);
  }
  // The index thread runs one job at a time, so a later flush waits for this one too.
  lastWrite_ = onIndexThread([evicted, folder = folder()](ImageCacheIndex& index) {
    for (const QString& name : evicted) QFile::remove(folder + QLatin1Char('/') + name);
    index.remove(evicted);
  });
}

void ImageCacheManager::removeFile(const QString& address) {
  QString name;
  try {
    name = fileNameOf(resolve(address));
  } catch (const ImageFetchError&) {
    return;
  }
  // Without an entry there is nothing to delete, and no job is queued.
  if (!entries_.remove(name)) return;
  pendingLastUse_.remove(name);
  onIndexThread([name, path = folder() + QLatin1Char('/') + name](ImageCacheIndex& index) {
    QFile::remove(path);
    index.remove({name});
  });
}

QCoro::Task<> ImageCacheManager::clearAll() {
  // Raised before the first wait, so downloads in progress notice the clearing even while the
  // index is still loading.
  ++clearings_;
  co_await loaded();
  const QStringList names = entries_.keys();
  entries_.clear();
  pendingLastUse_.clear();
  lastUseTimer_.stop();
  // After every earlier job of the index thread, so no write of a download lands after it.
  lastWrite_ = onIndexThread([names, folder = folder()](ImageCacheIndex& index) {
    index.remove(names);
    QDir files(folder);
    // Goes by the folder's listing, not by names, so files without an entry are removed too.
    for (const QString& name : files.entryList(QDir::Files | QDir::Hidden)) files.remove(name);
  });
  co_await lastWrite_;
}

void ImageCacheManager::scheduleLastUse(const QString& name) {
  const qint64 now = nowMs();
  // The name must have an entry, as operator[] would otherwise create one with no expiry.
  entries_[name].touched = now;
  pendingLastUse_.insert(name, now);
  // A running timer is not restarted, so steady use cannot put the write off; repeated uses of a
  // picture until then become one update.
  if (!lastUseTimer_.isActive()) lastUseTimer_.start();
}

QCoro::Task<> ImageCacheManager::flushLastUse() {
  lastUseTimer_.stop();
  if (!pendingLastUse_.isEmpty()) {
    lastWrite_ = onIndexThread([lastUse = std::exchange(pendingLastUse_, {})](ImageCacheIndex& index) { index.touch(lastUse); });
  }
  // Awaited even with nothing pending, so a caller also waits for an eviction queued before.
  co_await lastWrite_;
}

}  // namespace morvik::images

#include "moc_image_cache_manager.cpp"
