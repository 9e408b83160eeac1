#include "studied_hours.h"

#include "intl_localizations.h"
#include "utils/formats/text_formats.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace morvik {

namespace {

constexpr qint64 kMicrosecondsPerHour = 3'600'000'000LL;
constexpr double kSecondsPerHour = 3600;
constexpr int kYearDays = 365;

constexpr qint64 kMicrosecondsPerDay = 24 * kMicrosecondsPerHour;

// The day's first moment: where the clock jumps over midnight, the moment it jumps.
qint64 localMidnight(QDate day) { return day.startOfDay().toMSecsSinceEpoch() * 1000; }

// The local midnights of `count` days from `first`: a day after a day is 24 hours later, except
// around a change of the zone's offset, where the midnight is worked out anew.
std::vector<qint64> localMidnights(QDate first, qint64 count) {
  std::vector<qint64> midnights(static_cast<size_t>(count));
  const QDateTime start = first.addDays(-1).startOfDay();
  const QDateTime end = first.addDays(count + 1).startOfDay();
  std::vector<qint64> changes;
  const QTimeZone zone = QTimeZone::systemTimeZone();
  const bool changesKnown = zone.hasTransitions();
  if (changesKnown) {
    for (const QTimeZone::OffsetData& change : zone.transitions(start, end))
      changes.push_back(change.atUtc.toMSecsSinceEpoch() * 1000);
  }
  size_t next = 0;
  for (qint64 i = 0; i < count; ++i) {
    const qint64 guess = i == 0 ? localMidnight(first) : midnights[size_t(i - 1)] + kMicrosecondsPerDay;
    // A change at the previous midnight itself (a clock jumping over midnight) still counts.
    while (next < changes.size() && changes[next] < guess - kMicrosecondsPerDay) ++next;
    // A change within a day of the guess, or a zone whose changes are unknown: exact.
    const bool near = !changesKnown || (next < changes.size() && changes[next] <= guess + kMicrosecondsPerDay);
    midnights[size_t(i)] = i == 0 || !near ? guess : localMidnight(first.addDays(i));
  }
  return midnights;
}

}  // namespace

double QuestionAnswerStudiedTime::totalTimeHours(const V2QuestionAnswer& answer) {
  return studiedSeconds(answer) / kSecondsPerHour;
}

StudiedHoursFigures studiedHoursFigures(const std::vector<V2QuestionAnswer>& answers, const DateTime& now) {
  StudiedHoursFigures figures;
  const qint64 nowUs = now.microsecondsSinceEpoch();
  const QDate today = QDateTime::fromMSecsSinceEpoch(now.millisecondsSinceEpoch()).date();
  const QDate bound = today.addDays(-kYearDays);

  // One pass over the answers: each is bucketed into its day of the whole last year (its day
  // found by comparison with the local midnights, worked out once), and the days before the
  // first answer's are dropped afterwards; they hold nothing. Seconds are summed and turned into
  // hours once per sum: a division per answer would cost more than the rest of the pass.
  const std::vector<qint64> midnights = localMidnights(bound, kYearDays + 1);
  std::vector<StudyStatsDataPoint> days(size_t(kYearDays + 1));
  const qint64 from = midnights.front();
  const quint64 span = quint64(nowUs + 24 * kMicrosecondsPerHour - from);
  double totalSeconds = 0;
  qint64 correct = 0;
  qint64 earliest = std::numeric_limits<qint64>::max();
  for (const V2QuestionAnswer& answer : answers) {
    const qint64 at = answer.date.microsecondsSinceEpoch();
    const double seconds = QuestionAnswerStudiedTime::studiedSeconds(answer);
    const qint64 right = answer.correct ? 1 : 0;
    earliest = std::min(earliest, at);
    totalSeconds += seconds;
    correct += right;
    // Not before the year's first midnight, and less than 24 hours after now.
    if (quint64(at - from) >= span) continue;
    // The last midnight at or before the answer (days are 24 hours but near a clock change, so
    // the guess is off by at most one); later than today's counts for today.
    qint64 day = std::min((at - from) / kMicrosecondsPerDay, qint64(kYearDays));
    while (day > 0 && midnights[size_t(day)] > at) --day;
    while (day < kYearDays && midnights[size_t(day + 1)] <= at) ++day;
    StudyStatsDataPoint& point = days[size_t(day)];
    point.hours += seconds;  // in seconds until the running totals below
    point.correct += right;
    point.wrong += 1 - right;
  }
  figures.totalHours = totalSeconds / kSecondsPerHour;
  figures.correct = correct;
  figures.answers = qint64(answers.size());

  QDate first = bound;
  if (!answers.empty()) {
    const QDate earliestDay = QDateTime::fromMSecsSinceEpoch(earliest / 1000).date();
    first = std::clamp(earliestDay, bound, today);
  }
  days.erase(days.begin(), days.begin() + bound.daysTo(first));
  figures.points = std::move(days);
  double runningSeconds = 0;
  for (size_t i = 0; i < figures.points.size(); ++i) {
    StudyStatsDataPoint& point = figures.points[i];
    point.date = first.addDays(qint64(i));
    runningSeconds += point.hours;
    point.hours = runningSeconds / kSecondsPerHour;
    if (i == 0) continue;
    point.correct += figures.points[i - 1].correct;
    point.wrong += figures.points[i - 1].wrong;
  }
  return figures;
}

QString studiedHoursSubtitle(StudyOption option, const StudiedHoursFigures& figures) {
  if (option == StudyOption::learnedTime)
    return IntlLocalizations::i18nPlural(QStringLiteral("{amount} Stunden gelernt"), qint64(figures.totalHours),
                                         {{QStringLiteral("amount"),
                                           formatOneDecimal(figures.totalHours, IntlLocalizations::locale().languageCode)}});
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
