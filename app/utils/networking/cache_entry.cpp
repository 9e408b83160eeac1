#include "cache_entry.h"

#include <QDataStream>

namespace morvik::net {

namespace {

constexpr quint32 magic = 0x4d43'4531;  // "MCE1"
constexpr auto streamVersion = QDataStream::Qt_6_4;

bool readPreamble(QDataStream& in, QDateTime& dropAt) {
  in.setVersion(streamVersion);
  quint32 mark = 0;
  in >> mark;
  if (mark != magic) return false;
  in >> dropAt;
  return in.status() == QDataStream::Ok && dropAt.isValid();
}

}  // namespace

void writeCacheEntry(QIODevice& device, const CacheEntry& entry) {
  QDataStream out(&device);
  out.setVersion(streamVersion);
  out << magic << entry.dropAt << entry.key << entry.storedAt << entry.responseDate << entry.eTag << entry.lastModified
      << qint32(entry.response.statusCode) << entry.response.headers.entries() << entry.response.data;
}

std::optional<CacheEntry> readCacheEntry(QIODevice& device) {
  QDataStream in(&device);
  CacheEntry entry;
  if (!readPreamble(in, entry.dropAt)) return std::nullopt;
  qint32 status = 0;
  QList<HttpHeaders::Entry> headers;
  in >> entry.key >> entry.storedAt >> entry.responseDate >> entry.eTag >> entry.lastModified >> status >> headers >>
      entry.response.data;
  if (in.status() != QDataStream::Ok) return std::nullopt;
  entry.response.statusCode = status;
  for (const auto& [name, value] : headers) entry.response.headers.append(name, value);
  return entry;
}

std::optional<QDateTime> readCacheEntryDropTime(QIODevice& device) {
  QDataStream in(&device);
  QDateTime dropAt;
  if (!readPreamble(in, dropAt)) return std::nullopt;
  return dropAt;
}

}  // namespace morvik::net
