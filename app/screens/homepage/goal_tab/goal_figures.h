#pragma once
// The figures of the goal pages: the mood emoji, the module word, the goal card's rows and the
// goal settings' module percentages, chip sizes and calendar bounds.

#include "provider/learning/learning_engine.h"

#include "models/v2_exam_model.h"
#include "models/v2_goal.h"
#include "models/v2_student.h"

#include <QDate>
#include <QString>

#include <vector>

namespace morvik {

// The emoji of a whole-number progress, keyed by the progress cut down to a multiple of 5.
QString getEmojiForProgress(int progress);

bool isCurrentlyStudied(const V2Goal& goal, qint64 examModelId);
// The German source text before the goal's date: one studied setting reads "Modul", else "Module".
QString moduleWordSource(const V2Goal& goal);

// The message of the error screen the goal tab shows instead of its content, or empty.
QString goalTabError(const V2Student* student);

// "{amount} von {total} Fragen" counts questions: amount is the number of questions in the top
// compartment (learnt), not the exam model's percentage, which the text would read as a count.
struct GoalCardRow {
  V2ExamModel* examModel = nullptr;
  qsizetype amount = 0;  // its learnt questions
  qsizetype total = 0;   // its graded questions
};
// One row per exam model of the engine that the goal studies, in the engine's order.
std::vector<GoalCardRow> goalCardRows(const LearningEngine& engine, const V2Goal& goal);

// The goal's overall progress, worked out again only when the engine's questions are replaced,
// the number of answers changes or the goal studies other modules.
class GoalProgressMemo {
 public:
  double progress(const LearningEngine& engine, const V2Goal& goal);

 private:
  bool known_ = false;
  const void* questions_ = nullptr;
  qsizetype answers_ = -1;
  std::vector<qint64> studied_;  // the studied exam models, in the goal's order
  double value_ = 0;
};

// The lowest goal percentage the school allows; 0.9 without one or without a learner.
double minimumGoalPercentage(const V2Student* student);

struct ModulePercentage {
  int percentage = 0;  // the mean of the questions' percentages, fraction dropped
  qsizetype questions = 0;
};
ModulePercentage modulePercentage(const LearningEngine& engine, const V2ExamModel& examModel);

// The diameter of each of `count` weekday chips in a row of `width`, 4 px apart, within 30..40.
double weekdayChipSize(double width, int count);

struct TargetDayBounds {
  QDate first;  // today
  QDate last;   // 1 January of the year after next nine
  QDate shown;  // the target day, or today when the target lies in the past
};
TargetDayBounds targetDayBounds(const DateTime& now, const DateTime& targetDate);

}  // namespace morvik
