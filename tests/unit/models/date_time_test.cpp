// Dates of the model conventions: the grammar, the UTC writer, local time under Europe/Vienna
// (the test environment's zone) and the clock.
#include "models/runtime/date_time.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Texts are parsed into dates and checked through the UTC text they write, their calendar parts
// and their offset. The helper below records a failure for a text that does not parse and goes on
// with a default date, so one bad case does not stop a table of them. Expected values for local
// texts hold only while the process runs in the Vienna zone. The offset test compares with
// QTimeZone instead of fixed numbers, and the clock test replaces the source of now() for the
// length of a scope.
DateTime parsed(std::string_view text) {
  const std::optional<DateTime> date = DateTime::parse(text);
  EXPECT_TRUE(date.has_value()) << text;
  return date.value_or(DateTime());
}

// One row: the text to parse, the UTC text it must write, and whether the date counts as UTC,
// which is false for a text without "Z" or an offset.
struct WrittenCase {
  const char* text;
  const char* written;
  bool utc;
};

TEST(DateTimeText, ReadsTheGrammarAndWritesUtc) {
  // Out-of-range parts carry over: 24:00 becomes 00:00 of the next day, and 30 February 2024
  // becomes 1 March, as that month has 29 days. Fractions are written with three digits, or with
  // six when microseconds are left: .5 gives .500 and .1234 gives .123400. Digits after the sixth
  // are cut, so .123456789 gives .123456. Years beyond four digits are written with a sign and six
  // digits, while 002024 shrinks to 2024.
  const WrittenCase cases[] = {
      {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00.000Z", true},
      {"2024-05-01T10:00:00z", "2024-05-01T10:00:00.000Z", true},
      {"2024-05-01 10:00:00 Z", "2024-05-01T10:00:00.000Z", true},
      {"20240501T100000Z", "2024-05-01T10:00:00.000Z", true},
      {"2024-05-01T10Z", "2024-05-01T10:00:00.000Z", true},
      {"2024-05-01T1030Z", "2024-05-01T10:30:00.000Z", true},
      {"2024-05-01T10:00:00+01:00", "2024-05-01T09:00:00.000Z", true},
      {"2024-05-01T10:00:00+0130", "2024-05-01T08:30:00.000Z", true},
      {"2024-05-01T10:00:00 -05", "2024-05-01T15:00:00.000Z", true},
      {"2024-05-01T00:30:00+01:00", "2024-04-30T23:30:00.000Z", true},
      {"2024-05-01T10:00:00.5Z", "2024-05-01T10:00:00.500Z", true},
      {"2024-05-01T10:00:00,123Z", "2024-05-01T10:00:00.123Z", true},
      {"2024-05-01T10:00:00.1234Z", "2024-05-01T10:00:00.123400Z", true},
      {"2024-05-01T10:00:00.123456789Z", "2024-05-01T10:00:00.123456Z", true},
      {"2024-05-01T10:00:00.000001Z", "2024-05-01T10:00:00.000001Z", true},
      {"2024-05-01T24:00:00Z", "2024-05-02T00:00:00.000Z", true},
      {"2024-02-30T00:00:00Z", "2024-03-01T00:00:00.000Z", true},
      {"0000-01-01T00:00:00Z", "0000-01-01T00:00:00.000Z", true},
      {"-0001-12-31T23:59:59Z", "-0001-12-31T23:59:59.000Z", true},
      {"-0044-03-15T12:00:00Z", "-0044-03-15T12:00:00.000Z", true},
      {"+012345-06-07T00:00:00Z", "+012345-06-07T00:00:00.000Z", true},
      {"-012345-06-07T00:00:00Z", "-012345-06-07T00:00:00.000Z", true},
      {"002024-05-01T10:00:00Z", "2024-05-01T10:00:00.000Z", true},
      {"+275760-09-13T00:00:00Z", "+275760-09-13T00:00:00.000Z", true},
      // Local texts: Vienna is UTC+1 in winter, UTC+2 in summer.
      {"2024-05-01", "2024-04-30T22:00:00.000Z", false},
      {"2025-03-07T09:05:09.120", "2025-03-07T08:05:09.120Z", false},
      {"2025-01-15 12:00", "2025-01-15T11:00:00.000Z", false},
  };
  for (const auto& c : cases) {
    const DateTime date = parsed(c.text);
    EXPECT_EQ(date.toUtcText(), QString::fromLatin1(c.written)) << c.text;
    // A numeric offset also makes a UTC date: 10:00 at +01:00 is kept as 09:00 UTC, and the offset
    // itself is not remembered.
    EXPECT_EQ(date.isUtc(), c.utc) << c.text;
  }
}

TEST(DateTimeText, RejectsTextsOutsideTheGrammar) {
  // Several of these differ from an accepted text by one detail: a zone needs a time before it
  // ("2024-05-01Z" fails), a space may stand before a zone but not at the end, and minutes and
  // offsets need both digits. The year +275761 lies past the upper limit, whereas
  // +275760-09-13T00:00:00Z is still read.
  for (const char* text : {"", "2024", "2024-5-01", "2024-05-1", "01.05.2024", "2024-05-01T", "2024-05-01Z",
                           "2024-05-01T10:00:00.", "2024-05-01T10:00:00+1", "2024-05-01T10:00:00+01:0",
                           "2024-05-01T1:00", "2024-05-01T10:00:00Zx", "1234567-01-01", "123-01-01", "2024-05-01x",
                           " 2024-05-01", "2024-05-01T10:00:00 ", "+275761-01-01T00:00:00Z", "2024-05-01T10:0"}) {
    EXPECT_FALSE(DateTime::parse(std::string_view(text)).has_value()) << '"' << text << '"';
  }
}

TEST(DateTimeText, ReadingKeepsThePresentationAsRead) {
  const DateTime utc = parsed("2024-05-01T10:00:00Z");
  EXPECT_TRUE(utc.isUtc());
  EXPECT_EQ(utc.hour(), 10);
  // The same moment seen in summer time: 10:00 UTC is 12:00 in Vienna.
  EXPECT_EQ(utc.toLocal().hour(), 12);

  const DateTime midnight = parsed("2024-05-01");
  EXPECT_FALSE(midnight.isUtc());
  EXPECT_EQ(midnight.year(), 2024);
  EXPECT_EQ(midnight.month(), 5);
  EXPECT_EQ(midnight.day(), 1);
  EXPECT_EQ(midnight.hour(), 0);
  EXPECT_EQ(midnight.offsetFromUtc(), 7200);
  // Local midnight on 1 May is 22:00 UTC on 30 April, so the conversion changes the day and the
  // month.
  EXPECT_EQ(midnight.toUtc().day(), 30);
}

TEST(DateTimeText, FractionsKeepMicroseconds) {
  const DateTime date = parsed("2024-05-01T10:00:00.123456Z");
  EXPECT_EQ(date.millisecond(), 123);
  // microsecond() gives just the part below the millisecond: .123456 splits into 123 and 456.
  EXPECT_EQ(date.microsecond(), 456);
  // One microsecond before the epoch has to round down to the previous second; cutting toward zero
  // would land in 1970 with a negative fraction.
  EXPECT_EQ(DateTime::fromMicrosecondsSinceEpoch(-1, true).toUtcText(), "1969-12-31T23:59:59.999999Z");
}

TEST(DateTimeLocal, DaylightSavingSwitches) {
  // Spring forward on 2024-03-31 at 02:00 local; fall back on 2024-10-27 at 03:00 local.
  EXPECT_EQ(parsed("2024-03-31T01:59:59").toUtcText(), "2024-03-31T00:59:59.000Z");
  // One second after 01:59:59 on the local clock: the UTC texts, 00:59:59 and 01:00:00, are also
  // one second apart, though the hour jumps from 1 to 3.
  EXPECT_EQ(parsed("2024-03-31T03:00:00").toUtcText(), "2024-03-31T01:00:00.000Z");
  // 02:30 does not exist that night: it is read an hour on.
  EXPECT_EQ(parsed("2024-03-31T02:30:00").toUtcText(), "2024-03-31T01:30:00.000Z");
  // The hour comes from the moment, not from the text, so it shows 3 where 2 was sent.
  EXPECT_EQ(parsed("2024-03-31T02:30:00").hour(), 3);
  // 02:30 happens twice in autumn: the first one (summer time) is taken.
  EXPECT_EQ(parsed("2024-10-27T02:30:00").toUtcText(), "2024-10-27T00:30:00.000Z");
  // After the switch the offset is one hour again: 03:30 minus 1 hour is 02:30 UTC, two hours
  // after the first 02:30 local.
  EXPECT_EQ(parsed("2024-10-27T03:30:00").toUtcText(), "2024-10-27T02:30:00.000Z");

  // The clock goes back at 01:00 UTC. 00:59 UTC is 02:59 in summer time and 01:01 UTC is 02:01 in
  // winter time, so both show hour 2 and only the offset tells them apart.
  const DateTime before = parsed("2024-10-27T00:59:00Z").toLocal();
  const DateTime after = parsed("2024-10-27T01:01:00Z").toLocal();
  EXPECT_EQ(before.hour(), 2);
  EXPECT_EQ(before.offsetFromUtc(), 7200);
  EXPECT_EQ(after.hour(), 2);
  EXPECT_EQ(after.offsetFromUtc(), 3600);
}

TEST(DateTimeLocal, OffsetsAgreeWithTheZoneAroundEveryTransition) {
  // The offset of the last lookup is reused until the next transition: walk each transition
  // from 1970 to 2040 from a day before to a day after, and back again, against the zone itself.
  const QTimeZone zone = QTimeZone::systemTimeZone();
  // The reference: asks the zone afresh for each moment, independently of the offset that DateTime
  // keeps between calls.
  const auto offsetOf = [&](qint64 milliseconds) {
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
  };
  std::vector<qint64> instants;
  for (const auto& transition :
       zone.transitions(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), QDateTime(QDate(2040, 1, 1), {}, Qt::UTC))) {
    const qint64 at = transition.atUtc.toMSecsSinceEpoch();
    // The steps of -1 and 0 ms are the last moment of the old offset and the first of the new one,
    // where an off-by-one in the kept range would show.
    for (const qint64 step : {-86'400'000LL, -1LL, 0LL, 1LL, 86'400'000LL}) instants.push_back(at + step);
  }
  // Five moments for each transition, so more than 500 means at least 101 transitions; an
  // environment whose zone has none would otherwise pass with nothing compared.
  ASSERT_GT(instants.size(), 500u);
  // Past the zone's table its rules go on.
  for (int year = 2036; year <= 2042; ++year) {
    // One day in winter and one in summer for each year, so both offsets are asked for.
    for (const int month : {1, 7}) instants.push_back(QDateTime(QDate(year, month, 15), {}, Qt::UTC).toMSecsSinceEpoch());
  }
  // The second pass runs backwards, so a kept offset must also be dropped when a lookup falls
  // before the start of its range, not just after its end.
  for (int pass = 0; pass < 2; ++pass) {
    for (const qint64 milliseconds : instants) {
      EXPECT_EQ(DateTime::fromMicrosecondsSinceEpoch(milliseconds * 1000, false).offsetFromUtc(), offsetOf(milliseconds))
          << QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    }
    std::reverse(instants.begin(), instants.end());
  }
}

TEST(DateTimeLocal, ConvertsToQDateTime) {
  const DateTime date = parsed("2025-03-07T09:05:09.120");
  const QDateTime qt = date.toQDateTime();
  EXPECT_EQ(qt.toMSecsSinceEpoch(), date.millisecondsSinceEpoch());
  // The Qt value has to be in local time as well as at the same moment: the hour is 9, while in
  // UTC it is 8.
  EXPECT_EQ(qt.time().hour(), 9);
  EXPECT_EQ(DateTime::fromQDateTime(qt.toUTC()), date.toUtc());
}

TEST(DateTimeClock, NowComesFromTheInjectedClockAsLocalTime) {
  {
    // Lives only in this block, so the clock is given back before the system one is tried below.
    const ScopedDateTimeClock fixed(1'714'557'600'000'000);  // 2024-05-01T10:00:00Z
    const DateTime now = DateTime::now();
    EXPECT_FALSE(now.isUtc());
    EXPECT_EQ(now.toUtcText(), "2024-05-01T10:00:00.000Z");
    EXPECT_EQ(now.hour(), 12);
  }
  // Without a clock of its own, the system's.
  const ScopedDateTimeClock system{DateTime::Clock()};
  const qint64 real = QDateTime::currentMSecsSinceEpoch();
  // The two readings happen one after the other, so they may differ a little; 5000 ms leaves room
  // for a slow machine.
  EXPECT_NEAR(static_cast<double>(DateTime::now().millisecondsSinceEpoch()), static_cast<double>(real), 5000.0);
}

}  // namespace
