#include "cache_entry.h"

#include <QDataStream>
#include <QtEndian>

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

// Qt's reader trusts the counts and lengths it finds: a damaged list count has it reserve
// gigabytes. So every count and length is checked against what is left of the file first.
qint64 bytesLeft(const QDataStream& in) { return in.device()->bytesAvailable(); }

constexpr quint32 nullLength = 0xffff'ffff;

// A QString or QByteArray follows whose length fits into the rest of the file.
bool lengthFits(const QDataStream& in) {
  const QByteArray prefix = in.device()->peek(4);
  if (prefix.size() < 4) return false;
  const quint32 length = qFromBigEndian<quint32>(prefix.constData());
  return length == nullLength || length <= bytesLeft(in) - 4;
}

template <class T>
bool readSized(QDataStream& in, T& value) {
  if (!lengthFits(in)) return false;
  in >> value;
  return in.status() == QDataStream::Ok;
}

bool readHeaders(QDataStream& in, QList<HttpHeaders::Entry>& headers) {
  quint32 count = 0;
  in >> count;
  // An entry takes at least the two lengths of its name and value.
  if (in.status() != QDataStream::Ok || qint64(count) * 8 > bytesLeft(in)) return false;
  for (quint32 i = 0; i < count; ++i) {
    HttpHeaders::Entry entry;
    if (!readSized(in, entry.first) || !readSized(in, entry.second)) return false;
    headers.append(std::move(entry));
  }
  return true;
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
  if (!readSized(in, entry.key)) return std::nullopt;
  in >> entry.storedAt >> entry.responseDate;
  if (in.status() != QDataStream::Ok || !readSized(in, entry.eTag) || !readSized(in, entry.lastModified)) {
    return std::nullopt;
  }
  in >> status;
  if (in.status() != QDataStream::Ok || !readHeaders(in, headers) || !readSized(in, entry.response.data)) {
    return std::nullopt;
  }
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
