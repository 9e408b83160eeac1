// The sample back-end moves its story's dates by whole days: only date-times under the named
// keys, at any depth, in the format they were written in.

#include "fixture_dates.h"
#include "sample_backend_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace morvik::test {
namespace {

QByteArray compact(const QByteArray& json) { return QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact); }

TEST(FixtureDates, OnlyDateTimesUnderTheKeysMove) {
  const struct {
    const char* json;
    qint64 days;
    const char* shifted;
  } cases[] = {
      {R"({"date":"2026-12-15T17:45:00.000Z"})", 3, R"({"date":"2026-12-18T17:45:00.000Z"})"},
      {R"({"date":"2026-12-15T17:45:00.000Z"})", -20, R"({"date":"2026-11-25T17:45:00.000Z"})"},
      // across the turn of the year, in lists and nested records
      {R"({"a":[{"date":"2026-12-31T23:30:00.000Z"}],"goal":{"target_date":"2027-02-26T00:00:00.000Z"}})", 1,
       R"({"a":[{"date":"2027-01-01T23:30:00.000Z"}],"goal":{"target_date":"2027-02-26T00:00:00.000Z"}})"},
      // other keys, texts that are no date-time, plain days and other kinds stay
      {R"({"created_at":"2026-12-15T17:45:00.000Z","date":"gestern","x":{"date":null}})", 5,
       R"({"created_at":"2026-12-15T17:45:00.000Z","date":"gestern","x":{"date":null}})"},
      {R"({"date":"2026-12-15"})", 5, R"({"date":"2026-12-15"})"},
      {R"([{"date":"2026-12-15T17:45:00.000Z"}])", 0, R"([{"date":"2026-12-15T17:45:00.000Z"}])"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(compact(shiftedDates(c.json, c.days, {u"date"_qs})), QByteArray(c.shifted)) << c.json;
}

TEST(FixtureDates, BadJsonIsRefused) { EXPECT_THROW(shiftedDates("{\"date\":", 1, {u"date"_qs}), std::runtime_error); }

// Served, the learner's last answers are of yesterday and her goal lies as far ahead as in the
// story, whatever day the tests run on.
TEST_F(SampleBackendTest, TheStoryHappensAroundToday) {
  const qint64 shift = QDate(2026, 12, 16).daysTo(QDate::currentDate());
  const QJsonArray answers =
      QJsonDocument::fromJson(fetch("GET", u"v2/student/question/progress"_qs).body)[u"question_answers"].toArray();
  ASSERT_FALSE(answers.isEmpty());
  const QDateTime last = QDateTime::fromString(answers.last()[u"date"].toString(), Qt::ISODateWithMs);
  EXPECT_EQ(last.toLocalTime().date(), QDate::currentDate().addDays(-1));

  for (const QByteArray& verb : {QByteArray("GET"), QByteArray("PATCH")}) {
    const QJsonDocument student = QJsonDocument::fromJson(fetch(verb, verb == "GET" ? u"v2/student"_qs : u"v2/student/goal"_qs).body);
    const QDateTime target = QDateTime::fromString(student[u"goal"][u"target_date"].toString(), Qt::ISODateWithMs);
    EXPECT_EQ(target.date(), QDate(2027, 2, 26).addDays(shift)) << verb.constData();
  }
}

}  // namespace
}  // namespace morvik::test
