#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <functional>
#include <optional>
#include <string_view>

// An instant in microseconds since the epoch, plus whether it is presented in UTC or in the
// local zone. Local presentation goes through the system zone (QTimeZone).
class DateTime {
 public:
  // The source of the current time, the program's one seam for "now": tests fix it to make the
  // "reading time" defaults exact, or run the whole program at a moment of their own.
  using Clock = std::function<qint64()>;  // microseconds since the epoch; none: the system's
  static void setClock(Clock clock);
  static void resetClock();
  static Clock clock();

  DateTime() = default;  // the epoch, UTC
  static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, bool isUtc);
  // The broken-down time in UTC or in the local zone; out-of-range parts carry over
  // (month 13 is January of the next year). Empty when the instant is out of range.
  static std::optional<DateTime> fromParts(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                           qint64 second, qint64 microsecond, bool isUtc);
  static DateTime fromQDateTime(const QDateTime& value);
  // The current time from the clock, presented locally.
  static DateTime now();

  // The model date grammar (ISO-8601 with optional separators, zone and fraction); empty when
  // the text does not match it or the instant is out of range.
  static std::optional<DateTime> parse(std::string_view text);
  static std::optional<DateTime> parse(const QString& text);
  // "YYYY-MM-DDTHH:MM:SS.mmmZ" of the instant in UTC, with three more digits when the
  // microsecond part is not zero.
  QString toUtcText() const;
  std::string toUtcTextUtf8() const;

  qint64 microsecondsSinceEpoch() const { return microseconds_; }
  qint64 millisecondsSinceEpoch() const;
  bool isUtc() const { return isUtc_; }
  DateTime toUtc() const { return fromMicrosecondsSinceEpoch(microseconds_, true); }
  DateTime toLocal() const { return fromMicrosecondsSinceEpoch(microseconds_, false); }
  QDateTime toQDateTime() const;

  // Broken-down fields in this value's presentation (UTC or local); `fields` gives them all for
  // one zone lookup.
  struct Fields {
    qint64 year;
    int month, day, hour, minute, second, microsecond;
  };
  Fields fields() const;
  qint64 year() const { return fields().year; }
  int month() const { return fields().month; }
  int day() const { return fields().day; }
  int hour() const { return fields().hour; }
  int minute() const { return fields().minute; }
  int second() const { return fields().second; }
  int millisecond() const { return fields().microsecond / 1000; }
  int microsecond() const { return fields().microsecond % 1000; }
  // The calendar day in this value's presentation.
  QDate date() const;
  // Offset of the presentation from UTC, in seconds (0 for UTC).
  int offsetFromUtc() const;

  bool operator==(const DateTime&) const = default;
  // Orders by instant only.
  std::strong_ordering operator<=>(const DateTime& other) const { return microseconds_ <=> other.microseconds_; }

 private:
  qint64 microseconds_ = 0;
  bool isUtc_ = true;
};

// Fixes DateTime::now() for the lifetime of the object, then gives the clock before it back
// (tests).
class ScopedDateTimeClock {
 public:
  explicit ScopedDateTimeClock(qint64 microsecondsSinceEpoch);
  explicit ScopedDateTimeClock(DateTime::Clock clock);
  ~ScopedDateTimeClock();
  ScopedDateTimeClock(const ScopedDateTimeClock&) = delete;
  ScopedDateTimeClock& operator=(const ScopedDateTimeClock&) = delete;

 private:
  DateTime::Clock previous_;
};
