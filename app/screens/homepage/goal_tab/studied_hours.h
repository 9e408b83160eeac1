#pragma once
// The studied-hours chart's figures: per local calendar day since the first answer (at most a
// year back), the running totals of hours spent, correct and wrong answers, and the totals over
// all answers for the summary line.

#include "models/runtime/date_time.h"
#include "models/v2_question_answer.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <vector>

namespace morvik {

namespace QuestionAnswerStudiedTime {
// Answer and review time, capped at 120 seconds.
inline double studiedSeconds(const V2QuestionAnswer& answer) {
  return std::min(answer.answerTimeSeconds + answer.reviewTimeSeconds.value_or(0.0), 120.0);
}
// The same in hours.
double totalTimeHours(const V2QuestionAnswer& answer);
}  // namespace QuestionAnswerStudiedTime

enum class StudyOption { learnedTime = 0, givenAnswers = 1 };

struct StudyStatsDataPoint {
  QDate date;  // the local day; its point stands at its local midnight
  double hours = 0;
  qint64 correct = 0;
  qint64 wrong = 0;
};

struct StudiedHoursFigures {
  double totalHours = 0;
  qint64 answers = 0;
  qint64 correct = 0;
  std::vector<StudyStatsDataPoint> points;  // running totals, first day to today
};

// Answers dated more than 24 hours after now are left out of the points; answers up to then
// count for today. A first answer after today (a clock ahead) starts the chart today.
StudiedHoursFigures studiedHoursFigures(const std::vector<V2QuestionAnswer>& answers, const DateTime& now);

// The summary line of an option.
QString studiedHoursSubtitle(StudyOption option, const StudiedHoursFigures& figures);

// The figures worked out again only when the number of answers changes.
class StudiedHoursMemo {
 public:
  const StudiedHoursFigures& figures(const std::vector<V2QuestionAnswer>& answers, const DateTime& now);

 private:
  qsizetype answers_ = -1;
  StudiedHoursFigures figures_;
};

}  // namespace morvik
