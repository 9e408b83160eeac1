// The studied-hours figures on a fixed clock in Europe/Vienna: one point per local day from the
// first answer (at most a year back) to today, running totals, answers outside the chart still
// in the totals, and the chart's labels.

#include "studied_hours.h"
#include "studied_hours_chart.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <ctime>

namespace morvik {
namespace {

using test::local;

V2QuestionAnswer timed(const DateTime& date, double answerSeconds, std::optional<double> reviewSeconds = {},
                       bool correct = true) {
  V2QuestionAnswer answer = test::answer(1, date, correct);
  answer.answerTimeSeconds = answerSeconds;
  answer.reviewTimeSeconds = reviewSeconds;
  return answer;
}

std::vector<V2QuestionAnswer> listOf(std::initializer_list<const V2QuestionAnswer*> answers) {
  std::vector<V2QuestionAnswer> list;
  for (const V2QuestionAnswer* answer : answers) list.push_back(answer->clone());
  return list;
}

TEST(StudiedTime, CappedAtTwoMinutes) {
  EXPECT_DOUBLE_EQ(QuestionAnswerStudiedTime::totalTimeHours(timed(local(2026, 1, 1), 150, 50)), 1.0 / 30);
  EXPECT_DOUBLE_EQ(QuestionAnswerStudiedTime::totalTimeHours(timed(local(2026, 1, 1), 36)), 0.01);
  EXPECT_DOUBLE_EQ(QuestionAnswerStudiedTime::totalTimeHours(timed(local(2026, 1, 1), 30, 6)), 0.01);
}

TEST(StudiedHours, NoAnswersGiveAYearOfZeros) {
  const StudiedHoursFigures figures = studiedHoursFigures({}, local(2026, 12, 16, 10));
  ASSERT_EQ(figures.points.size(), 366u);
  EXPECT_EQ(figures.points.front().date, QDate(2025, 12, 16));
  EXPECT_EQ(figures.points.back().date, QDate(2026, 12, 16));
  EXPECT_EQ(figures.points.back().hours, 0);
  EXPECT_EQ(figures.answers, 0);
  EXPECT_EQ(figures.totalHours, 0);
}

TEST(StudiedHours, AnAnswerOfYesterdaySeenBeforeItsHourTheNextDay) {
  const V2QuestionAnswer answer = timed(local(2026, 12, 15, 9), 36);
  const StudiedHoursFigures figures = studiedHoursFigures(listOf({&answer}), local(2026, 12, 16, 8));
  ASSERT_EQ(figures.points.size(), 2u);
  EXPECT_EQ(figures.points[0].date, QDate(2026, 12, 15));
  EXPECT_EQ(figures.points[0].correct, 1);
  EXPECT_DOUBLE_EQ(figures.points[0].hours, 0.01);
  EXPECT_EQ(figures.points[1].correct, 1);
  EXPECT_DOUBLE_EQ(figures.points[1].hours, 0.01);
}

TEST(StudiedHours, AnswersOutsideTheChartStayInTheTotals) {
  const DateTime now = local(2026, 12, 16, 22);
  const V2QuestionAnswer first = timed(local(2026, 12, 10, 12), 36, {}, false);
  const V2QuestionAnswer soon = timed(local(2026, 12, 17, 8), 36);   // ten hours ahead: today
  const V2QuestionAnswer later = timed(local(2026, 12, 18, 22), 36);  // two days ahead: left out
  const V2QuestionAnswer old = timed(local(2025, 12, 1, 10), 36);     // over a year ago: left out
  const StudiedHoursFigures figures = studiedHoursFigures(listOf({&first, &soon, &later, &old}), now);
  EXPECT_EQ(figures.answers, 4);
  EXPECT_EQ(figures.correct, 3);
  EXPECT_DOUBLE_EQ(figures.totalHours, 0.04);
  // The oldest answer starts the chart at the one-year bound.
  ASSERT_EQ(figures.points.size(), 366u);
  const StudyStatsDataPoint& today = figures.points.back();
  EXPECT_EQ(today.correct, 1);
  EXPECT_EQ(today.wrong, 1);
  EXPECT_DOUBLE_EQ(today.hours, 0.02);
  EXPECT_EQ(figures.points[figures.points.size() - 7].wrong, 1);  // 10 December
  EXPECT_EQ(figures.points[figures.points.size() - 8].wrong, 0);
}

TEST(StudiedHours, LocalDaysAcrossTheSpringChange) {
  // 29 March 2026 has 23 hours in Vienna; 23:30 that day still belongs to it.
  const V2QuestionAnswer late = timed(local(2026, 3, 29, 23, 30), 36);
  const StudiedHoursFigures figures = studiedHoursFigures(listOf({&late}), local(2026, 3, 30, 0, 30));
  ASSERT_EQ(figures.points.size(), 2u);
  EXPECT_EQ(figures.points[0].date, QDate(2026, 3, 29));
  EXPECT_EQ(figures.points[0].correct, 1);
}

// A year across both clock changes: answers just after and just before each local midnight fall
// on their own day, so every day of the chart holds two.
TEST(StudiedHours, EveryDayOfAYearAcrossTheClockChanges) {
  std::vector<V2QuestionAnswer> answers;
  const QDate today(2026, 12, 16);
  for (QDate day = today.addDays(-365); day <= today; day = day.addDays(1)) {
    answers.push_back(timed(local(day.year(), day.month(), day.day(), 0, 1), 36));
    if (day < today) answers.push_back(timed(local(day.year(), day.month(), day.day(), 23, 59), 36));
  }
  const StudiedHoursFigures figures = studiedHoursFigures(answers, local(2026, 12, 16, 23, 59));
  ASSERT_EQ(figures.points.size(), 366u);
  for (size_t i = 0; i + 1 < figures.points.size(); ++i)
    ASSERT_EQ(figures.points[i].correct, qint64(2 * (i + 1))) << figures.points[i].date.toString(Qt::ISODate).toStdString();
}

// Beirut's clock jumps over midnight (00:00 to 01:00 in spring, back to 23:00 in autumn): a day
// then starts at the jump, and every day of the year still holds its own two answers.
TEST(StudiedHours, EveryDayOfAYearWhereTheClockJumpsOverMidnight) {
  const QByteArray zone = qgetenv("TZ");
  qputenv("TZ", "Asia/Beirut");
  tzset();
  const auto at = [](const QDateTime& moment) {
    return DateTime::fromMicrosecondsSinceEpoch(moment.toMSecsSinceEpoch() * 1000, true);
  };
  std::vector<V2QuestionAnswer> answers;
  const QDate today(2026, 12, 16);
  for (QDate day = today.addDays(-365); day < today; day = day.addDays(1)) {
    answers.push_back(timed(at(day.startOfDay().addSecs(60)), 36));
    answers.push_back(timed(at(day.addDays(1).startOfDay().addSecs(-60)), 36));
  }
  const StudiedHoursFigures figures = studiedHoursFigures(answers, at(today.startOfDay().addSecs(60)));
  qputenv("TZ", zone);
  tzset();
  ASSERT_EQ(figures.points.size(), 366u);
  for (size_t i = 0; i + 1 < figures.points.size(); ++i)
    ASSERT_EQ(figures.points[i].correct, qint64(2 * (i + 1)))
        << figures.points[i].date.toString(Qt::ISODate).toStdString();
}

TEST(StudiedHours, AFirstAnswerAfterTodayStartsTheChartToday) {
  const V2QuestionAnswer ahead = timed(local(2026, 12, 17, 9), 36);
  const StudiedHoursFigures figures = studiedHoursFigures(listOf({&ahead}), local(2026, 12, 16, 10));
  ASSERT_EQ(figures.points.size(), 1u);
  EXPECT_EQ(figures.points[0].correct, 1);
}

TEST(StudiedHours, MemoFollowsTheNumberOfAnswers) {
  StudiedHoursMemo memo;
  std::vector<V2QuestionAnswer> answers;
  answers.push_back(timed(local(2026, 12, 16, 9), 36));
  EXPECT_EQ(memo.figures(answers, local(2026, 12, 16, 10)).correct, 1);
  answers[0].correct = false;  // changed in place: not seen
  EXPECT_EQ(memo.figures(answers, local(2026, 12, 16, 10)).correct, 1);
  answers.push_back(timed(local(2026, 12, 16, 9), 36, {}, false));
  EXPECT_EQ(memo.figures(answers, local(2026, 12, 16, 10)).correct, 0);
}

TEST(StudiedHoursChart, LabelsInGerman) {
  EXPECT_EQ(chartDateLabel(QDate(2026, 12, 16)), QStringLiteral("16. Dez."));
  EXPECT_EQ(chartValueLabel(0), QStringLiteral("0"));
  EXPECT_EQ(chartValueLabel(2000000), QStringLiteral("2\u00A0Mio."));
}

TEST(StudiedHoursChart, AnswersDrawTheTotalUnderTheCorrect) {
  const V2QuestionAnswer right = timed(local(2026, 12, 15, 9), 36);
  const V2QuestionAnswer wrong = timed(local(2026, 12, 16, 9), 36, {}, false);
  const StudiedHoursFigures figures = studiedHoursFigures(listOf({&right, &wrong}), local(2026, 12, 16, 10));
  const StudiedHoursChart chart =
      studiedHoursChart(figures, StudyOption::givenAnswers, QSizeF(400, 200), QColor(Qt::blue), 50);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].color, QColor::fromRgba(0xFFFF3B30));
  EXPECT_EQ(chart.series[1].color, QColor::fromRgba(0xFF34C759));
  // Total 2 at the top of the plot on the last day, correct 1 below it.
  EXPECT_LT(chart.series[0].top.back().y(), chart.series[1].top.back().y());
  EXPECT_DOUBLE_EQ(chart.series[0].top.front().x(), chart.plot.left());
  EXPECT_DOUBLE_EQ(chart.series[0].top.back().x(), chart.plot.right());

  const StudiedHoursChart hours = studiedHoursChart(figures, StudyOption::learnedTime, QSizeF(400, 200), QColor(Qt::blue), 50);
  ASSERT_EQ(hours.series.size(), 1u);
  EXPECT_NEAR(hours.series[0].fill.alphaF(), 0.3, 0.01);
  EXPECT_TRUE(hours.valueLabels.back().text.endsWith(u'h'));
}

TEST(StudiedHoursChart, DateLabelsThinnedByWholeDaysFromToday) {
  const struct {
    size_t points;
    double plotWidth;
    std::vector<size_t> chosen;
  } cases[] = {
      {0, 400, {}},
      {1, 400, {0}},
      {5, 400, {0, 1, 2, 3, 4}},
      {7, 700, {0, 2, 4, 6}},  // at most five
      {7, 150, {0, 3, 6}},     // 25 px a day: three days between labels
      {47, 400, {6, 16, 26, 36, 46}},
      {47, 200, {10, 28, 46}},
      {366, 700, {69, 143, 217, 291, 365}},
      {47, 0, {46}},
  };
  for (const auto& c : cases) {
    std::vector<size_t> chosen = dateLabelPoints(c.points, c.plotWidth, 50);
    EXPECT_EQ(chosen, c.chosen) << c.points << " points on " << c.plotWidth << " px";
  }
}

// Whatever the range and width, two neighbouring labels stand a label and a half apart, so the
// view's pushing an end label half its width inwards never makes them touch.
TEST(StudiedHoursChart, DateLabelsNeverTouch) {
  for (size_t points = 1; points <= 366; ++points) {
    for (double width : {120.0, 260.0, 333.0, 700.0}) {
      const std::vector<size_t> chosen = dateLabelPoints(points, width, 52);
      ASSERT_FALSE(chosen.empty());
      EXPECT_EQ(chosen.back(), points - 1) << "today is labelled";
      EXPECT_LE(chosen.size(), 5u);
      const double dayWidth = points > 1 ? width / double(points - 1) : 0;
      for (size_t k = 1; k < chosen.size(); ++k)
        ASSERT_GE(double(chosen[k] - chosen[k - 1]) * dayWidth, 1.5 * 52 - 1e-6) << points << " points on " << width;
    }
  }
}

}  // namespace
}  // namespace morvik
