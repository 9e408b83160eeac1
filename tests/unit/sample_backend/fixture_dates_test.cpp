// The sample back-end moves its story's dates by whole days: only date-times under the named
// keys, at any depth, in the format they were written in.

#include "fixture_dates.h"
#include "models/runtime/date_time.h"
#include "sample_backend_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvik::test {
namespace {

TEST(FixtureDates, DateTimesMoveAtTheirWallClockTimeAndTheRestStays) {
  const struct {
    const char* json;
    qint64 days;
    const char* shifted;
  } cases[] = {
      // 17:45 in Vienna (16:45 UTC in winter) stays 17:45 across the change to summer time
      {R"({"date":"2026-12-15T16:45:00.000Z"})", 3, R"({"date":"2026-12-18T16:45:00.000Z"})"},
      {R"({"date":"2026-12-15T16:45:00.000Z"})", 120, R"({"date":"2027-04-14T15:45:00.000Z"})"},
      {R"({"date":"2026-12-15T17:45:00+01:00"})", -20, R"({"date":"2026-11-25T17:45:00.000+01:00"})"},
      // across the turn of the year, in lists and nested records, whatever the key
      {R"({"a":[{"start":"2026-12-31T22:30:00.000Z"}],"goal":{"target_date":"2027-02-26T00:00:00.000Z"}})", 1,
       R"({"a":[{"start":"2027-01-01T22:30:00.000Z"}],"goal":{"target_date":"2027-02-27T00:00:00.000Z"}})"},
      // birthdays, texts that are no date-time, plain days, other kinds and the text around stay
      {R"({"birthday":"2008-06-02T00:00:00.000Z", "date":"gestern","x":{"date":null},"n":12.0,"id":9007199254740993})", 5,
       R"({"birthday":"2008-06-02T00:00:00.000Z", "date":"gestern","x":{"date":null},"n":12.0,"id":9007199254740993})"},
      {R"({"date":"2026-12-15"})", 5, R"({"date":"2026-12-15"})"},
      {R"([{"date":"2026-12-15T17:45:00.000Z"}])", 0, R"([{"date":"2026-12-15T17:45:00.000Z"}])"},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDates(c.json, c.days), QByteArray(c.shifted)) << c.json;
}

TEST(FixtureDates, BadJsonIsRefused) { EXPECT_THROW(shiftedDates("{\"date\":", 1), std::runtime_error); }

// The night the clocks change, as the back-end's clock reads it.
const QDateTime kAnotherDay(QDate(2027, 3, 28), QTime(1, 30));

class SampleBackendOnAnotherDay : public SampleBackendTest {
 protected:
  const ScopedDateTimeClock clock_{kAnotherDay.toMSecsSinceEpoch() * 1000};
};

// Served on another day than the story's, the learner's last answers are of yesterday and her
// goal lies as far ahead as in the story.
TEST_F(SampleBackendOnAnotherDay, TheStoryHappensAroundTheBackEndsDay) {
  const qint64 shift = storyDay().daysTo(kAnotherDay.date());
  const QJsonArray answers =
      QJsonDocument::fromJson(fetch("GET", u"v2/student/question/progress"_qs).body)[u"question_answers"].toArray();
  ASSERT_FALSE(answers.isEmpty());
  const QDateTime last = QDateTime::fromString(answers.last()[u"date"].toString(), Qt::ISODateWithMs);
  EXPECT_EQ(last.toLocalTime().date(), kAnotherDay.date().addDays(-1));

  for (const QByteArray& verb : {QByteArray("GET"), QByteArray("PATCH")}) {
    const QJsonDocument student = QJsonDocument::fromJson(fetch(verb, verb == "GET" ? u"v2/student"_qs : u"v2/student/goal"_qs).body);
    const QDateTime target = QDateTime::fromString(student[u"goal"][u"target_date"].toString(), Qt::ISODateWithMs);
    EXPECT_EQ(target.toLocalTime().date(), QDate(2027, 2, 27).addDays(shift)) << verb.constData();
  }
}

}  // namespace
}  // namespace morvik::test
