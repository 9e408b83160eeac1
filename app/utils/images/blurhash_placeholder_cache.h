#pragma once
// The 32 x 32 placeholders of BlurHashes, decoded once per hash and kept for reuse; safe to use
// from the picture loaders' threads.

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>

namespace morvik::images {

class BlurHashPlaceholderCache {
 public:
  static constexpr int kSize = 32;

  static BlurHashPlaceholderCache& instance();

  // A null picture for a malformed hash.
  QImage placeholder(const QString& hash);

 private:
  QMutex mutex_;
  QCache<QString, QImage> decoded_{512};
};

}  // namespace morvik::images
