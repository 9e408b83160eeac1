/*
 * Converts between day counts and calendar dates in 400-year eras of 146097 days, with years that
 * start in March so that the leap day comes last. Both directions rely on the floored division to
 * keep the remainders non-negative before the epoch.
 */
#pragma once

#include <QtGlobal>

// Proleptic Gregorian calendar arithmetic (year 0 exists, as in ISO-8601).
namespace civil {

// The instants a DateTime may hold: 100,000,000 days either side of the epoch.
inline constexpr qint64 kMaxDays = 100'000'000;
inline constexpr qint64 kMaxMicroseconds = kMaxDays * 86'400'000'000;

// Rounds down where C++ truncates toward zero: floorDiv(-1, 1000) is -1, not 0.
constexpr qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr qint64 floorMod(qint64 a, qint64 b) { return a - floorDiv(a, b) * b; }

struct Date {
  qint64 year;
  int month;
  int day;
};

// Days since 1970-01-01 (H. Hinnant's algorithm).
constexpr qint64 daysFromCivil(qint64 year, int month, int day) {
  year -= month <= 2;
  const qint64 era = floorDiv(year, 400);
  const qint64 yearOfEra = year - era * 400;
  // March counts as month 0, so 1 March gives 0 and 29 February 365.
  const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

constexpr Date civilFromDays(qint64 days) {
  days += 719468;
  const qint64 era = floorDiv(days, 146097);
  const qint64 dayOfEra = days - era * 146097;
  // The corrections keep the era's last day, 146096, in year 399 rather than 400.
  const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const qint64 mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Date{yearOfEra + era * 400 + (month <= 2), month, day};
}

}  // namespace civil
