#pragma once
// The clock of the cache and the queue; tests put their own in its place.

#include "models/runtime/date_time.h"

#include <QDateTime>

#include <functional>

namespace morvik::net {

using NowFunction = std::function<QDateTime()>;

// The process's clock (DateTime::now()), in UTC.
inline QDateTime systemNow() {
  return QDateTime::fromMSecsSinceEpoch(DateTime::now().millisecondsSinceEpoch(), Qt::UTC);
}

}  // namespace morvik::net
