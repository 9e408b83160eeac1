#pragma once
// The key of a cached answer: a name-based UUID (version 5, URL namespace) over the full URI,
// the "accept-language" of the request and the fingerprint of its credential.

#include "http_request.h"

#include <QString>

namespace morvik::net {

// The text the key is computed from, e.g. "https://api/v2/student|accept-language:de".
QString cacheKeyName(const HttpRequest& request);
// Lower-case hexadecimal with hyphens.
QString defaultCacheKeyBuilder(const HttpRequest& request);

}  // namespace morvik::net
