#include "studied_hours.h"

#include "intl_localizations.h"

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace morvik {

namespace {

constexpr qint64 kMicrosecondsPerHour = 3'600'000'000LL;
constexpr int kYearDays = 365;

constexpr qint64 kMicrosecondsPerDay = 24 * kMicrosecondsPerHour;

qint64 localMidnight(QDate day) {
  return QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch() * 1000;
}

// The local midnights of `count` days from `first`: a day after a day is 24 hours later, except
// around a change of the zone's offset, where the midnight is worked out anew.
std::vector<qint64> localMidnights(QDate first, qint64 count) {
  std::vector<qint64> midnights(static_cast<size_t>(count));
  const QDateTime start(first.addDays(-1), QTime(0, 0));
  const QDateTime end(first.addDays(count + 1), QTime(0, 0));
  std::vector<qint64> changes;
  const QTimeZone zone = QTimeZone::systemTimeZone();
  if (zone.hasTransitions()) {
    for (const QTimeZone::OffsetData& change : zone.transitions(start, end))
      changes.push_back(change.atUtc.toMSecsSinceEpoch() * 1000);
  }
  size_t next = 0;
  for (qint64 i = 0; i < count; ++i) {
    const qint64 guess = i == 0 ? localMidnight(first) : midnights[size_t(i - 1)] + kMicrosecondsPerDay;
    while (next < changes.size() && changes[next] <= guess - kMicrosecondsPerDay) ++next;
    // A change within a day of the guess, or a zone whose changes are unknown: exact.
    const bool near = !zone.hasTransitions() || (next < changes.size() && changes[next] <= guess + kMicrosecondsPerDay);
    midnights[size_t(i)] = i == 0 || !near ? guess : localMidnight(first.addDays(i));
  }
  return midnights;
}

}  // namespace

double QuestionAnswerStudiedTime::totalTimeHours(const V2QuestionAnswer& answer) {
  const double seconds = answer.answerTimeSeconds + answer.reviewTimeSeconds.value_or(0.0);
  return std::min(seconds, 120.0) / 3600.0;
}

StudiedHoursFigures studiedHoursFigures(const std::vector<V2QuestionAnswer>& answers, const DateTime& now) {
  StudiedHoursFigures figures;
  const qint64 nowUs = now.microsecondsSinceEpoch();
  const QDate today = QDateTime::fromMSecsSinceEpoch(now.millisecondsSinceEpoch()).date();
  const QDate bound = today.addDays(-kYearDays);

  qint64 earliest = std::numeric_limits<qint64>::max();
  for (const V2QuestionAnswer& answer : answers) {
    earliest = std::min(earliest, answer.date.microsecondsSinceEpoch());
    figures.totalHours += QuestionAnswerStudiedTime::totalTimeHours(answer);
    if (answer.correct) ++figures.correct;
  }
  figures.answers = qint64(answers.size());

  QDate first = bound;
  if (!answers.empty()) {
    const QDate earliestDay = QDateTime::fromMSecsSinceEpoch(earliest / 1000).date();
    first = std::clamp(earliestDay, bound, today);
  }
  const qint64 n = first.daysTo(today);
  figures.points.resize(size_t(n + 1));
  // The local midnights of the days, worked out once: an answer finds its day by comparison.
  const std::vector<qint64> midnights = localMidnights(first, n + 1);
  for (qint64 i = 0; i <= n; ++i) figures.points[size_t(i)].date = first.addDays(i);

  const qint64 limit = nowUs + 24 * kMicrosecondsPerHour;
  for (const V2QuestionAnswer& answer : answers) {
    const qint64 at = answer.date.microsecondsSinceEpoch();
    if (at >= limit || at < midnights.front()) continue;
    // The last midnight at or before the answer (days are 24 hours but near a clock change, so
    // the guess is off by at most one); later than today's counts for today.
    qint64 day = std::min((at - midnights.front()) / kMicrosecondsPerDay, n);
    while (day > 0 && midnights[size_t(day)] > at) --day;
    while (day < n && midnights[size_t(day + 1)] <= at) ++day;
    StudyStatsDataPoint& point = figures.points[size_t(day)];
    point.hours += QuestionAnswerStudiedTime::totalTimeHours(answer);
    ++(answer.correct ? point.correct : point.wrong);
  }

  for (size_t i = 1; i < figures.points.size(); ++i) {
    figures.points[i].hours += figures.points[i - 1].hours;
    figures.points[i].correct += figures.points[i - 1].correct;
    figures.points[i].wrong += figures.points[i - 1].wrong;
  }
  return figures;
}

QString formatStudiedHours(double hours) {
  QString text = QString::number(hours, 'f', 1).replace(u'.', u',');
  if (text.endsWith(u",0")) text.chop(2);
  return text;
}

QString studiedHoursSubtitle(StudyOption option, const StudiedHoursFigures& figures) {
  if (option == StudyOption::learnedTime)
    return IntlLocalizations::i18nPlural(QStringLiteral("{amount} Stunden gelernt"), qint64(figures.totalHours),
                                         {{QStringLiteral("amount"), formatStudiedHours(figures.totalHours)}});
  return IntlLocalizations::i18nPlural(QStringLiteral("{correct} richtig, {wrong} falsch und {amount} insgesamt"),
                                       figures.answers,
                                       {{QStringLiteral("correct"), figures.correct},
                                        {QStringLiteral("wrong"), figures.answers - figures.correct},
                                        {QStringLiteral("amount"), figures.answers}});
}

const StudiedHoursFigures& StudiedHoursMemo::figures(const std::vector<V2QuestionAnswer>& answers, const DateTime& now) {
  if (qsizetype(answers.size()) != answers_) {
    answers_ = qsizetype(answers.size());
    figures_ = studiedHoursFigures(answers, now);
  }
  return figures_;
}

}  // namespace morvik
