/*
 * Decides which answers may be stored, how long a stored one is fresh, and how to ask the server
 * about it again. makeCacheEntry copies the validators and the date out of the headers into
 * fields, which isFresh and addValidators then use; updateEntryHeaders renews fields and headers
 * together. The caller passes in the current time.
 */
#include "cache_freshness.h"

#include <QLocale>
#include <QTimeZone>

#include <optional>

namespace morvik::net {

namespace {

constexpr qint64 maximumStaleness = 7 * 24 * 3600;

QList<QByteArray> directives(const HttpHeaders& headers) {
  QList<QByteArray> all;
  for (const auto& [name, value] : headers.entries()) {
    if (name.compare("cache-control", Qt::CaseInsensitive) != 0) continue;
    for (const QByteArray& part : value.split(',')) all << part.trimmed().toLower();
  }
  return all;
}

bool hasDirective(const HttpHeaders& headers, const QByteArray& name) { return directives(headers).contains(name); }

std::optional<qint64> maxAge(const HttpHeaders& headers) {
  for (const QByteArray& directive : directives(headers)) {
    if (!directive.startsWith("max-age=")) continue;
    bool ok = false;
    // 8 is the length of "max-age=". A value that isn't a number is passed over and the search
    // goes on.
    const qint64 seconds = directive.mid(8).toLongLong(&ok);
    if (ok) return seconds;
  }
  return std::nullopt;
}

QDateTime httpDate(const QByteArray& text) {
  QDateTime date =
      QLocale::c().toDateTime(QString::fromLatin1(text), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
  // The quoted GMT is plain text to the parser, which therefore reads a local time. This relabels
  // it as UTC without shifting the clock: 12:00 stays 12:00.
  date.setTimeSpec(Qt::UTC);
  return date;
}

QByteArray httpDateText(const QDateTime& date) {
  return QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
}

}  // namespace

bool isStorable(const HttpRequest& request, const HttpResponse& response) {
  if (request.method != "GET" || response.statusCode != 200) return false;
  if (hasDirective(request.headers, "no-store") || hasDirective(response.headers, "no-store")) return false;
  if (response.headers.value("content-disposition").trimmed().toLower().startsWith("attachment")) return false;
  const std::optional<qint64> age = maxAge(response.headers);
  // Needs a validator or a lifetime: max-age=0 alone is not stored, max-age=0 with an ETag is.
  return response.headers.contains("etag") || response.headers.contains("last-modified") ||
         response.headers.contains("expires") || (age && *age > 0);
}

bool isFresh(const CacheEntry& entry, const QDateTime& now) {
  const HttpHeaders& headers = entry.response.headers;
  if (hasDirective(headers, "no-cache")) return false;
  // max-age outranks Expires. With max-age=60, an answer dated 12:00:00 is fresh at 12:00:59 and
  // stale at 12:01:00.
  if (const std::optional<qint64> age = maxAge(headers)) return entry.responseDate.secsTo(now) < *age;
  const QDateTime expires = httpDate(headers.value("expires"));
  return expires.isValid() && now < expires;
}

void addValidators(const CacheEntry& entry, HttpRequest& request) {
  if (!entry.eTag.isEmpty()) {
    request.headers.set("if-none-match", entry.eTag);
  } else if (!entry.lastModified.isEmpty()) {
    request.headers.set("if-modified-since", entry.lastModified);
  } else {
    // With neither validator, the answer's own date stands in for the time of last change.
    request.headers.set("if-modified-since", httpDateText(entry.responseDate));
  }
}

void updateEntryHeaders(CacheEntry& entry, const HttpHeaders& newer, const QDateTime& now) {
  for (const QByteArray name : {"etag", "last-modified", "cache-control", "expires", "date"}) {
    if (newer.contains(name)) entry.response.headers.set(name, newer.value(name));
  }
  if (newer.contains("etag")) entry.eTag = newer.value("etag");
  if (newer.contains("last-modified")) entry.lastModified = newer.value("last-modified");
  // Read from the newer answer alone: falling back to the stored date would keep the age running
  // from the old one.
  const QDateTime date = httpDate(newer.value("date"));
  entry.responseDate = date.isValid() ? date : now;
}

CacheEntry makeCacheEntry(QString key, HttpResponse response, const QDateTime& now) {
  CacheEntry entry;
  entry.key = std::move(key);
  entry.eTag = response.headers.value("etag");
  entry.lastModified = response.headers.value("last-modified");
  const QDateTime date = httpDate(response.headers.value("date"));
  entry.responseDate = date.isValid() ? date : now;
  entry.storedAt = now;
  entry.dropAt = now.addSecs(maximumStaleness);
  // Moved last, since the fields above are read from its headers.
  entry.response = std::move(response);
  return entry;
}

}  // namespace morvik::net
