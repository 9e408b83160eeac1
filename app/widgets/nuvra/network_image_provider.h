#pragma once
// Picture sources of the views: "image://network/<address>" and "image://tile/<address>" load
// through the picture caches, "image://blurhash/<hash>" draws a BlurHash placeholder,
// "image://local/<address>" reads a file or resource picture by its suffix
// (local_picture.h). The address is base64url-coded in the source, so no character of it is lost
// to URL rules. Network pictures decode off the UI thread.

#include <QQuickAsyncImageProvider>

#include <functional>

namespace morvik {

namespace images {
class ImageCacheManager;
}

class NetworkImageProvider : public QQuickAsyncImageProvider {
 public:
  using CacheSource = std::function<images::ImageCacheManager&()>;

  explicit NetworkImageProvider(CacheSource cache);

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

  static QString encodeId(const QString& text);
  static QString decodeId(const QString& id);

 private:
  CacheSource cache_;
};

class BlurHashImageProvider : public QQuickImageProvider {
 public:
  BlurHashImageProvider();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Called on the view's thread, or on the picture loader's for asynchronous views.
class LocalPictureProvider : public QQuickImageProvider {
 public:
  LocalPictureProvider();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace morvik
