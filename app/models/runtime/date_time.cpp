#include "date_time.h"

#include "civil_time.h"

#include <QTimeZone>

#include <algorithm>
#include <array>

namespace {

DateTime::Clock& currentClock() {
  static DateTime::Clock current;
  return current;
}

qint64 systemMicroseconds() { return QDateTime::currentMSecsSinceEpoch() * 1000; }

const QTimeZone& systemZone() {
  static const QTimeZone zone = QTimeZone::systemTimeZone();
  return zone;
}

// The zone's offset between two of its transitions, in milliseconds since the epoch [from, to).
struct OffsetSpan {
  qint64 from = 0;
  qint64 to = 0;
  int offset = 0;
};

// The spans of the last lookups, the latest replacing the oldest: the dates of a list of a few
// years fall into a few spans (two a year where the zone keeps summer time).
class OffsetSpans {
 public:
  const OffsetSpan* find(qint64 milliseconds) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (milliseconds >= spans_[i].from && milliseconds < spans_[i].to) return &spans_[i];
    return nullptr;
  }
  void add(const OffsetSpan& span) {
    spans_[next_] = span;
    next_ = (next_ + 1) % spans_.size();
    count_ = std::max(count_, next_ == 0 ? spans_.size() : next_);
  }

 private:
  std::array<OffsetSpan, 16> spans_;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

// Offset of the local zone at an instant, in seconds. A zone lookup is slow, so the spans
// between transitions that lookups found are kept.
int localOffsetAt(qint64 microseconds) {
  thread_local OffsetSpans spans;
  const qint64 milliseconds = civil::floorDiv(microseconds, 1000);
  if (const OffsetSpan* span = spans.find(milliseconds)) return span->offset;
  const QTimeZone& zone = systemZone();
  const QDateTime instant = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
  const int offset = zone.offsetFromUtc(instant);
  if (!zone.hasTransitions()) return offset;
  const QDateTime previous = zone.previousTransition(instant.addMSecs(1)).atUtc;
  const QDateTime next = zone.nextTransition(instant).atUtc;
  if (!previous.isValid() || !next.isValid()) return offset;
  const qint64 from = previous.toMSecsSinceEpoch();
  const qint64 to = next.toMSecsSinceEpoch();
  if (from <= milliseconds && milliseconds < to) spans.add({from, to, offset});
  return offset;
}

// The instant of a local wall-clock time. In an overlap the earlier instant wins; a time in a
// gap is read with the offset before the gap, so it lands after it (02:30 becomes 03:30).
qint64 localToInstant(qint64 wallMicroseconds) {
  constexpr qint64 kDay = 86'400'000'000;
  const qint64 before = localOffsetAt(wallMicroseconds - kDay) * 1'000'000LL;
  const qint64 after = localOffsetAt(wallMicroseconds + kDay) * 1'000'000LL;
  const qint64 withBefore = wallMicroseconds - before;
  if (before == after) return withBefore;
  const qint64 withAfter = wallMicroseconds - after;
  const bool beforeFits = localOffsetAt(withBefore) * 1'000'000LL == before;
  const bool afterFits = localOffsetAt(withAfter) * 1'000'000LL == after;
  if (beforeFits && afterFits) return std::min(withBefore, withAfter);
  if (afterFits) return withAfter;
  return withBefore;
}

}  // namespace

void DateTime::setClock(Clock newClock) { currentClock() = std::move(newClock); }

void DateTime::resetClock() { currentClock() = nullptr; }

DateTime::Clock DateTime::clock() { return currentClock(); }

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc) {
  DateTime value;
  value.microseconds_ = microseconds;
  value.isUtc_ = isUtc;
  return value;
}

std::optional<DateTime> DateTime::fromParts(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                            qint64 second, qint64 microsecond, bool isUtc) {
  year += civil::floorDiv(month - 1, 12);
  month = civil::floorMod(month - 1, 12) + 1;
  const qint64 days = civil::daysFromCivil(year, static_cast<int>(month), 1) + day - 1;
  if (days > civil::kMaxDays + 2 || days < -civil::kMaxDays - 2) return std::nullopt;
  qint64 micros = (((days * 24 + hour) * 60 + minute) * 60 + second) * 1'000'000 + microsecond;
  if (!isUtc) micros = localToInstant(micros);
  if (micros > civil::kMaxMicroseconds || micros < -civil::kMaxMicroseconds) return std::nullopt;
  return fromMicrosecondsSinceEpoch(micros, isUtc);
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
  return fromMicrosecondsSinceEpoch(value.toMSecsSinceEpoch() * 1000, value.timeSpec() == Qt::UTC);
}

DateTime DateTime::now() {
  const Clock& current = currentClock();
  return fromMicrosecondsSinceEpoch(current ? current() : systemMicroseconds(), false);
}

qint64 DateTime::millisecondsSinceEpoch() const { return civil::floorDiv(microseconds_, 1000); }

QDateTime DateTime::toQDateTime() const {
  const qint64 ms = millisecondsSinceEpoch();
  return isUtc_ ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime::fromMSecsSinceEpoch(ms, systemZone());
}

int DateTime::offsetFromUtc() const { return isUtc_ ? 0 : localOffsetAt(microseconds_); }

QDate DateTime::date() const {
  const Fields parts = fields();
  return QDate(static_cast<int>(parts.year), parts.month, parts.day);
}

DateTime::Fields DateTime::fields() const {
  const qint64 wall = microseconds_ + offsetFromUtc() * 1'000'000LL;
  const qint64 days = civil::floorDiv(wall, 86'400'000'000);
  const qint64 inDay = wall - days * 86'400'000'000;
  const civil::Date date = civil::civilFromDays(days);
  const qint64 seconds = inDay / 1'000'000;
  return Fields{date.year,
                date.month,
                date.day,
                static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60),
                static_cast<int>(inDay % 1'000'000)};
}

ScopedDateTimeClock::ScopedDateTimeClock(qint64 microsecondsSinceEpoch)
    : ScopedDateTimeClock([microsecondsSinceEpoch] { return microsecondsSinceEpoch; }) {}

ScopedDateTimeClock::ScopedDateTimeClock(DateTime::Clock clock) : previous_(DateTime::clock()) {
  DateTime::setClock(std::move(clock));
}

ScopedDateTimeClock::~ScopedDateTimeClock() { DateTime::setClock(std::move(previous_)); }
