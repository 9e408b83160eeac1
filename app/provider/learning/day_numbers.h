#pragma once
// Calendar day numbers as the level maths count them: milliseconds since the epoch plus the
// date's own offset from UTC, in whole days of 24 hours. A UTC date counts by its UTC day, a
// local one by its local day.

#include "models/runtime/date_time.h"

namespace morvik {

inline constexpr qint64 kDayMicroseconds = 86'400'000'000;

qint64 dayNumber(const DateTime& date);

// The local zone's offset at an instant, in seconds; looked up once per stretch between two
// zone transitions, so reading it for every answer stays cheap.
int localOffsetSeconds(qint64 millisecondsSinceEpoch);

}  // namespace morvik
