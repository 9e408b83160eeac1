#include "blurhash_placeholder_cache.h"

#include "blurhash_decoder.h"

namespace morvik::images {

BlurHashPlaceholderCache& BlurHashPlaceholderCache::instance() {
  static BlurHashPlaceholderCache* const cache = new BlurHashPlaceholderCache;
  return *cache;
}

QImage BlurHashPlaceholderCache::placeholder(const QString& hash) {
  {
    QMutexLocker lock(&mutex_);
    if (const QImage* known = decoded_.object(hash)) return *known;
  }
  // Malformed hashes are remembered too, so a bad one is reported once.
  QImage image = decodeBlurHash(hash, kSize, kSize).value_or(QImage());
  QMutexLocker lock(&mutex_);
  decoded_.insert(hash, new QImage(image));
  return image;
}

}  // namespace morvik::images
