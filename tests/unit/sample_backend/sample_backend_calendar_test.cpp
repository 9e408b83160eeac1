/*
 * Feeds small hand-made records to the sample back-end's calendar, student list and appointment
 * functions and checks what comes back. education() supplies the record for the feed tests;
 * calendarFeed() turns it into iCalendar text, which is either parsed by libical and queried event
 * by event or examined as bytes. The remaining tests cover paging and filtering of students and
 * the choice of appointments by day.
 */
#include "calendar_samples.h"

#include <libical/ical.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace morvik::test;

namespace {

QJsonDocument education() {
  const QString longText = QString(u"Übungsfahrt über die Südautobahn, Ölwechsel; danach Grünbergstraße\n"_qs).repeated(3);
  return QJsonDocument(QJsonObject{
      {u"driving_lessons"_qs,
       QJsonArray{QJsonObject{{u"description"_qs, longText},
                              {u"start_location"_qs, QJsonObject{{u"name"_qs, u"Fahrschule; Mitte, Graz"_qs}}},
                              {u"start"_qs, u"2026-12-17T14:00:00.000Z"_qs},
                              {u"end"_qs, u"2026-12-17T15:40:00.000Z"_qs}}}},
      {u"exams"_qs, QJsonArray{QJsonObject{{u"type"_qs, u"Praxis"_qs}, {u"start"_qs, u"2027-01-14T08:00:00.000Z"_qs}}}},
      {u"todos"_qs, QJsonArray{QJsonObject{{u"text"_qs, u"Sehtest abgeben"_qs},
                                           {u"valid_until"_qs, u"2026-12-31T00:00:00.000Z"_qs}}}}});
}

// Owns the parsed tree. Events got from it are pointers into the tree and must not be used after
// this is gone.
struct Parsed {
  icalcomponent* calendar;
  ~Parsed() { icalcomponent_free(calendar); }
};

}  // namespace

TEST(SampleCalendarFeedTest, LibicalReadsItWithoutErrors) {
  const QByteArray feed = calendarFeed(education());
  Parsed parsed{icalparser_parse_string(feed.constData())};
  ASSERT_NE(parsed.calendar, nullptr);
  EXPECT_EQ(icalcomponent_count_errors(parsed.calendar), 0);
  EXPECT_EQ(icalrestriction_check(parsed.calendar), 1);
  // Counted again because the restriction check records what it finds as error properties in the
  // tree itself.
  EXPECT_EQ(icalcomponent_count_errors(parsed.calendar), 0);
  EXPECT_EQ(icalcomponent_count_components(parsed.calendar, ICAL_VEVENT_COMPONENT), 3);

  icalcomponent* lesson = icalcomponent_get_first_component(parsed.calendar, ICAL_VEVENT_COMPONENT);
  EXPECT_TRUE(icaltime_is_utc(icalcomponent_get_dtstart(lesson)));
  EXPECT_STREQ(icalcomponent_get_location(lesson), "Fahrschule; Mitte, Graz");
  EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(lesson)), education()["driving_lessons"][0]["description"].toString());
  icalcomponent_get_next_component(parsed.calendar, ICAL_VEVENT_COMPONENT);
  icalcomponent* deadline = icalcomponent_get_next_component(parsed.calendar, ICAL_VEVENT_COMPONENT);
  const icaltimetype due = icalcomponent_get_dtstart(deadline);
  EXPECT_TRUE(due.is_date);
  EXPECT_EQ(due.day, 31);
}

TEST(SampleCalendarFeedTest, MultiphaseDeadlinesAreInAndNoEventEndsBeforeItStarts) {
  QJsonObject record = education().object();
  record[u"course_lessons"_qs] = QJsonArray{QJsonObject{{u"designation"_qs, u"Theorie Einheit 6"_qs},
                                                        {u"start"_qs, u"2026-12-17T16:00:00.000Z"_qs},
                                                        {u"end"_qs, QJsonValue()}}};
  // Local midnight in Vienna, as the back-end sends a day; one training without an end.
  record[u"multiple_phase_trainings"_qs] =
      QJsonArray{QJsonObject{{u"description"_qs, u"Perfektionsfahrt 1"_qs},
                             {u"start"_qs, u"2026-12-16T23:00:00.000Z"_qs},
                             {u"end"_qs, u"2027-04-16T22:00:00.000Z"_qs}},
                 QJsonObject{{u"description"_qs, u"Fahrsicherheitstraining"_qs},
                             {u"start"_qs, u"2027-01-20T23:00:00.000Z"_qs},
                             {u"end"_qs, QJsonValue()}}};
  Parsed parsed{icalparser_parse_string(calendarFeed(QJsonDocument(record)).constData())};
  ASSERT_NE(parsed.calendar, nullptr);
  QStringList days;
  for (icalcomponent* event = icalcomponent_get_first_component(parsed.calendar, ICAL_VEVENT_COMPONENT); event;
       event = icalcomponent_get_next_component(parsed.calendar, ICAL_VEVENT_COMPONENT)) {
    const QString summary = QString::fromUtf8(icalcomponent_get_summary(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    // A null time stands for an event without an end, which leaves nothing to compare.
    if (!icaltime_is_null_time(end)) {
      EXPECT_GE(icaltime_compare(end, start), 0) << summary.toStdString();
    }
    if (summary.startsWith(u"Frist Beginn") || summary.startsWith(u"Frist Ende")) {
      EXPECT_TRUE(start.is_date) << summary.toStdString();
      days << summary + u' ' + QString::fromUtf8(icaltime_as_ical_string(start));
    }
  }
  // The days are Vienna's, not UTC's: 2026-12-16T23:00Z is midnight of 17 December in winter time,
  // and 2027-04-16T22:00Z is midnight of 17 April in summer time. Cutting the date out of the UTC
  // text would give a day too early. The training without an end gets no "Frist Ende".
  EXPECT_EQ(days, (QStringList{u"Frist Beginn: Perfektionsfahrt 1 20261217"_qs, u"Frist Ende: Perfektionsfahrt 1 20270417"_qs,
                               u"Frist Beginn: Fahrsicherheitstraining 20270121"_qs}));
}

TEST(SampleCalendarFeedTest, LinesAreFoldedEscapedAndValidUtf8) {
  const QByteArray feed = calendarFeed(education());
  EXPECT_TRUE(feed.endsWith("\r\n"));
  QStringDecoder decoder(QStringDecoder::Utf8);
  for (const QByteArray& line : feed.split('\n')) {
    if (line.isEmpty()) continue;
    EXPECT_TRUE(line.endsWith('\r')) << line.constData();
    // The limit is 75 bytes without the line break; the split has taken the line feed, and the 1
    // is for the carriage return.
    EXPECT_LE(line.size() - 1, 75) << line.constData();
    (void)decoder.decode(line);
    EXPECT_FALSE(decoder.hasError()) << line.constData();  // no line cuts a character in two
  }
  // A fold may fall inside the text looked for, so the lines are joined first by removing each
  // break and the space after it.
  const QByteArray unfolded = QByteArray(feed).replace("\r\n ", "");
  EXPECT_TRUE(unfolded.contains("LOCATION:Fahrschule\\; Mitte\\, Graz"));
  EXPECT_TRUE(unfolded.contains("Grünbergstraße\\n"));
}

// A UID made at random on each call would make the two feeds differ, and calendar programs would
// take a reloaded event for a new one.
TEST(SampleCalendarFeedTest, StableUids) {
  EXPECT_EQ(calendarFeed(education()), calendarFeed(education()));
}

TEST(SampleStudentsTest, PagesByOffsetAndFiltersByName) {
  // A page holds 50 and the offset counts students, not pages: 20 are left after the first 100.
  EXPECT_EQ(sampleStudents(0, {}).array().size(), 50);
  EXPECT_EQ(sampleStudents(100, {}).array().size(), 20);
  const QJsonArray annas = sampleStudents(0, u"anna"_qs).array();
  ASSERT_FALSE(annas.isEmpty());
  for (const QJsonValue& anna : annas) EXPECT_EQ(anna["firstname"].toString(), u"Anna"_qs);
  int inactive = 0;
  for (const QJsonValue& student : sampleStudents(0, {}).array()) inactive += student["active"].toBool() ? 0 : 1;
  EXPECT_GT(inactive, 0);
}

// Lesson a on the 16th is dropped, while b on the last day and c on the first are kept, so both
// ends of the range are covered. c also keeps its place nested under the course's edges.
TEST(SampleAppointmentsTest, KeepsWhatStartsOnTheAskedDaysInclusive) {
  const QJsonDocument appointments(QJsonObject{
      {u"driving_lessons"_qs, QJsonArray{QJsonObject{{u"id"_qs, u"a"_qs}, {u"start"_qs, u"2026-12-16T08:00:00.000Z"_qs}},
                                         QJsonObject{{u"id"_qs, u"b"_qs}, {u"start"_qs, u"2026-12-18T08:00:00.000Z"_qs}}}},
      {u"courses"_qs,
       QJsonArray{QJsonObject{
           {u"edges"_qs, QJsonObject{{u"course_lessons"_qs, QJsonArray{QJsonObject{
                                                                {u"id"_qs, u"c"_qs}, {u"start"_qs, u"2026-12-17T08:00:00.000Z"_qs}}}}}}}}}});
  const QJsonObject kept = appointmentsBetween(appointments, QDate(2026, 12, 17), QDate(2026, 12, 18)).object();
  ASSERT_EQ(kept["driving_lessons"].toArray().size(), 1);
  EXPECT_EQ(kept["driving_lessons"][0]["start"].toString(), u"2026-12-18T08:00:00.000Z"_qs);
  EXPECT_EQ(kept["courses"][0]["edges"]["course_lessons"].toArray().size(), 1);
}
