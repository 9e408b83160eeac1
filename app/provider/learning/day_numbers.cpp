/*
 * Turns an instant into a day number by adding its offset from UTC and dividing by 24 hours. For
 * local dates the offset comes from a sorted list of stretches kept per thread. A hit in that list
 * needs no time zone lookup; a miss asks the zone once and inserts the stretch it finds.
 */
#include "day_numbers.h"

#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <vector>

namespace morvik {
namespace {

constexpr qint64 kDayMilliseconds = 86'400'000;

struct OffsetStretch {
  qint64 begin;  // first millisecond with this offset
  qint64 end;    // first millisecond after it
  int offset;
};

OffsetStretch stretchAt(qint64 milliseconds) {
  static const QTimeZone zone = QTimeZone::systemTimeZone();
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
  OffsetStretch stretch{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                        zone.offsetFromUtc(at)};
  if (!zone.hasTransitions()) return stretch;
  // The lookup finds transitions strictly before its argument, so the added millisecond lets one
  // that falls exactly on this instant begin the stretch.
  const QTimeZone::OffsetData previous = zone.previousTransition(at.addMSecs(1));
  if (previous.atUtc.isValid()) stretch.begin = previous.atUtc.toMSecsSinceEpoch();
  const QTimeZone::OffsetData next = zone.nextTransition(at);
  if (next.atUtc.isValid()) stretch.end = next.atUtc.toMSecsSinceEpoch();
  if (stretch.begin > milliseconds || stretch.end <= milliseconds) stretch = {milliseconds, milliseconds + 1, stretch.offset};
  return stretch;
}

}  // namespace

int localOffsetSeconds(qint64 milliseconds) {
  // Sorted, non-overlapping stretches met so far on this thread.
  thread_local std::vector<OffsetStretch> stretches;
  auto it = std::upper_bound(stretches.begin(), stretches.end(), milliseconds,
                             [](qint64 value, const OffsetStretch& s) { return value < s.begin; });
  if (it != stretches.begin() && milliseconds < std::prev(it)->end) return std::prev(it)->offset;
  const OffsetStretch found = stretchAt(milliseconds);
  // The upper bound is also the place that keeps the list sorted by begin.
  stretches.insert(it, found);
  return found.offset;
}

qint64 dayNumber(const DateTime& date) {
  const qint64 milliseconds = date.millisecondsSinceEpoch();
  const qint64 offset = date.isUtc() ? 0 : qint64(localOffsetSeconds(milliseconds)) * 1000;
  // At 23:30 UTC on day 0 with an offset of one hour, 84,600,000 + 3,600,000 gives 88,200,000, so
  // day 1.
  return (milliseconds + offset) / kDayMilliseconds;
}

}  // namespace morvik
