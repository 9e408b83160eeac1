#pragma once
// The HTTP caching rules the response cache follows: whether an answer may be stored, whether
// a stored one is still fresh, and the validators of a revalidation.

#include "cache_entry.h"
#include "http_request.h"

namespace morvik::net {

bool isStorable(const HttpRequest& request, const HttpResponse& response);
// Fresh by "max-age" or "Expires"; "no-cache" and answers without either are never fresh.
bool isFresh(const CacheEntry& entry, const QDateTime& now);
// "if-none-match" from the ETag, else "if-modified-since" from Last-Modified or the date.
void addValidators(const CacheEntry& entry, HttpRequest& request);
// Takes the validators and the date of a newer answer (a 304, say) into the entry.
void updateEntryHeaders(CacheEntry& entry, const HttpHeaders& newer, const QDateTime& now);
// A new entry for a stored answer, dropped 7 days after now.
CacheEntry makeCacheEntry(QString key, HttpResponse response, const QDateTime& now);

}  // namespace morvik::net
