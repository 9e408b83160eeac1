#pragma once
// The clock of the cache and the queue; tests put their own in its place.

#include <QDateTime>

#include <functional>

namespace morvik::net {

using NowFunction = std::function<QDateTime()>;

inline QDateTime systemNow() { return QDateTime::currentDateTimeUtc(); }

}  // namespace morvik::net
