#pragma once
// The figures of a finished session: right and wrong answers, points and shares, and for an
// exam the points per exam model ("Modul").

#include "exam_question_result_data.h"

#include "models/v2_language.h"

#include <QString>

namespace morvik {

struct ExamModelResult {
  V2ExamModel* examModel = nullptr;
  qint64 points = 0;  // of its correctly answered questions
  qint64 totalPoints = 0;
};

struct QuestionResult {
  int correctAnswers = 0;
  int wrongAnswers = 0;
  int percentage = 0;  // of all points, cut to whole percent
};

struct ExamResult : QuestionResult {
  qint64 points = 0;
  qint64 totalPoints = 0;
  int answeredPercentage = 0;  // of the answered questions' points
  std::vector<ExamModelResult> examModelResults;  // by the exam model's order
};

// A module's percentage, cut to whole percent (0 without points), and whether it reaches the mark.
int modulePercentage(qint64 points, qint64 totalPoints);
bool modulePassed(qint64 points, qint64 totalPoints, int passPercentage);

// Judged against the real exam's mark of 80 whatever the result data's mark; the sentence of the
// current language, filled in.
QString getExamResultText(const ExamResult& result, const V2Language* language);

}  // namespace morvik
