#include "network_image_provider.h"

#include "blurhash_placeholder_cache.h"
#include "image_cache_manager.h"
#include "images_logging.h"
#include "local_picture.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QQmlFile>
#include <QThreadPool>
#include <QtConcurrent>

namespace morvik {

namespace {

class CachedImageResponse : public QQuickImageResponse {
 public:
  QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(image_); }
  QString errorString() const override { return error_; }

  void finish(QImage image, QString error) {
    image_ = std::move(image);
    error_ = std::move(error);
    emit finished();
  }

 private:
  QImage image_;
  QString error_;
};

QImage readScaled(const QString& path, const QSize& requestedSize, QString* error) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  if (requestedSize.isValid() && requestedSize.width() > 0 && requestedSize.height() > 0 && reader.size().isValid())
    reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio));
  QImage image = reader.read();
  if (image.isNull()) *error = reader.errorString();
  return image;
}

// The decoders read through Qt's image plugins, which the application frees as it ends; so the
// pool is the process's, and its last decodes finish before the application goes.
QThreadPool& decoderPool() {
  static QThreadPool* pool = [] {
    auto* created = new QThreadPool;
    created->setMaxThreadCount(2);
    qAddPostRoutine([] { decoderPool().waitForDone(); });
    return created;
  }();
  return *pool;
}

// Runs on the UI thread, where the cache lives; the response may be gone when it ends.
QCoro::Task<> load(images::ImageCacheManager* cache, QThreadPool* decoders, QString address, QSize size,
                   QPointer<CachedImageResponse> response) {
  QString error;
  QImage image;
  try {
    const QString path = co_await cache->getSingleFile(address);
    // Awaited by name: GCC 12 destroys the captures of a co_await expression's temporaries twice.
    const QFuture<QImage> decoded =
        QtConcurrent::run(decoders, [path, size, &error] { return readScaled(path, size, &error); });
    image = co_await decoded;
    if (image.isNull()) {
      qCDebug(lcImages) << "stored picture" << address << "does not decode:" << error;
      cache->removeFile(address);
    }
  } catch (const std::exception& failure) {
    error = QString::fromUtf8(failure.what());
  }
  if (response) response->finish(std::move(image), image.isNull() ? error : QString());
}

}  // namespace

NetworkImageProvider::NetworkImageProvider(CacheSource cache) : cache_(std::move(cache)) {
  // Built here, on the engine's thread, so that the cache and its network belong to it and not
  // to the loader thread that asks first.
  cache_();
}

QString NetworkImageProvider::encodeId(const QString& text) {
  return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString NetworkImageProvider::decodeId(const QString& id) {
  return QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), QByteArray::Base64UrlEncoding));
}

QQuickImageResponse* NetworkImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
  auto* response = new CachedImageResponse;
  // The cache and its network belong to the UI thread; this is called on a loader thread.
  images::ImageCacheManager* cache = &cache_();
  QPointer<CachedImageResponse> guarded(response);
  QMetaObject::invokeMethod(
      cache, [cache, decoders = &decoderPool(), address = decodeId(id), requestedSize, guarded] {
        load(cache, decoders, address, requestedSize, guarded);
      },
      Qt::QueuedConnection);
  return response;
}

BlurHashImageProvider::BlurHashImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

// The 32 x 32 picture is stretched by the view, so the requested size is not used.
QImage BlurHashImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const QImage image = images::BlurHashPlaceholderCache::instance().placeholder(NetworkImageProvider::decodeId(id));
  if (size) *size = image.size();
  return image;
}

LocalPictureProvider::LocalPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage LocalPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const QString path = QQmlFile::urlToLocalFileOrQrc(QUrl(NetworkImageProvider::decodeId(id)));
  if (path.isEmpty()) return {};
  return readLocalPicture(path, requestedSize, size);
}

}  // namespace morvik
