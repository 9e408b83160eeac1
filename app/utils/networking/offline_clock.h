#pragma once
// The clock of the cache and the queue; tests put their own in its place.

#include "models/runtime/date_time.h"

#include <QDateTime>

#include <functional>

namespace morvik::net {

using NowFunction = std::function<QDateTime()>;

inline QDateTime systemNow() { return DateTime::now().toUtc().toQDateTime(); }

}  // namespace morvik::net
