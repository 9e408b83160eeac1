#pragma once
// One stored answer of the response cache and its file format: a QDataStream of the fields
// below, the body last, so that the drop time can be read without the body.

#include "http_response.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <optional>

namespace morvik::net {

struct CacheEntry {
  QString key;
  HttpResponse response;
  QByteArray eTag;
  QByteArray lastModified;
  QDateTime responseDate;  // the answer's "Date", else the time it was stored
  QDateTime storedAt;
  QDateTime dropAt;  // storedAt + 7 days

  bool isExpired(const QDateTime& now) const { return dropAt <= now; }
};

void writeCacheEntry(QIODevice& device, const CacheEntry& entry);
// Nothing when the data is not a complete entry.
std::optional<CacheEntry> readCacheEntry(QIODevice& device);
// Only the drop time: enough to sweep the store without reading bodies.
std::optional<QDateTime> readCacheEntryDropTime(QIODevice& device);

}  // namespace morvik::net
