/*
 * Works out the figures and texts of the goal pages from the goal, the student and the learning
 * engine. GoalProgressMemo alone keeps its last result between calls; the rest is computed afresh
 * each time. The goal tab runs goalTabError first and asks for the progress and the rows when that
 * text is empty.
 */
#include "goal_figures.h"

#include "provider/learning/grades.h"
#include "provider/learning/learning_algorithm_rules.h"
#include "provider/learning/compartment_colors.h"

#include "models/v2_driving_school.h"
#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_learning_algorithm.h"

#include <QDateTime>

#include <algorithm>
#include <array>

namespace morvik {

QString getEmojiForProgress(int progress) {
  static const std::array<const char*, 20> kEmojis = {"😴", "😣", "😞", "😕", "😐", "😑", "🙂", "😊", "😌", "😃",
                                                      "😄", "😁", "😆", "😎", "🤩", "😇", "🥳", "🏆", "🌟", "🚀"};
  const int key = progress / 5;
  // 37 / 5 gives 7, the eighth emoji, while 100 / 5 gives 20, one past the table, and takes the
  // rocket. Negative progress needs its own test, as -3 / 5 is cut to 0 and would pick the first
  // emoji.
  if (key < 0 || key >= int(kEmojis.size()) || progress < 0) return QStringLiteral("🚀");
  return QString::fromUtf8(kEmojis[size_t(key)]);
}

bool isCurrentlyStudied(const V2Goal& goal, qint64 examModelId) {
  return std::any_of(goal.examModelSettings.begin(), goal.examModelSettings.end(), [&](const auto& setting) {
    return setting.examModelID == examModelId && setting.currentlyStudying;
  });
}

QString moduleWordSource(const V2Goal& goal) {
  const auto studied = std::count_if(goal.examModelSettings.begin(), goal.examModelSettings.end(),
                                     [](const auto& setting) { return setting.currentlyStudying; });
  // No studied setting takes the plural too.
  return studied == 1 ? QStringLiteral("Modul für dein Ziel am ") : QStringLiteral("Module für dein Ziel am ");
}

QString goalTabError(const V2Student* student) {
  if (!student) return QStringLiteral("student is null");
  const V2DrivingSchool* school = student->drivingSchool.get();
  if (!school || !school->learningAlgorithm) return QStringLiteral("compartments smaller than 0");
  const V2LearningAlgorithm& algorithm = *school->learningAlgorithm;
  const size_t compartments = DrivingSchoolColors::regularCompartments(algorithm).size();
  // Compared before the zero test, so colors without a compartment count as a mismatch.
  if (DrivingSchoolColors::regularCompartmentsColors(algorithm, {}).size() != compartments)
    return QStringLiteral("compartments colors does not match amount");
  if (compartments == 0) return QStringLiteral("compartments smaller than 0");
  return {};
}

std::vector<GoalCardRow> goalCardRows(const LearningEngine& engine, const V2Goal& goal) {
  std::vector<GoalCardRow> rows;
  for (V2ExamModel* model : engine.examModels()) {
    if (!isCurrentlyStudied(goal, model->id)) continue;
    const std::vector<Grade>& grades = engine.getExamModelGrades(*model);
    // Grades are listed top level first.
    const qsizetype learnt = grades.empty() ? 0 : qsizetype(grades.front().questions.size());
    rows.push_back({model, learnt, ListGrade::questionsCount(grades)});
  }
  return rows;
}

double GoalProgressMemo::progress(const LearningEngine& engine, const V2Goal& goal) {
  const void* questions = engine.catalogIndex().get();
  const qsizetype answers = engine.questionAnswersAmount();
  std::vector<qint64> studied;
  for (const auto& setting : goal.examModelSettings)
    if (setting.currentlyStudying) studied.push_back(setting.examModelID);
  // The catalog index is compared by address and never read through. The same studied modules in
  // another order also count as a change, since the vectors are compared element by element.
  if (!known_ || questions != questions_ || answers != answers_ || studied != studied_) {
    known_ = true;
    questions_ = questions;
    answers_ = answers;
    studied_ = std::move(studied);
    value_ = engine.totalPercentage(goal.examModelSettings);
  }
  return value_;
}

double minimumGoalPercentage(const V2Student* student) {
  if (!student || !student->drivingSchool || !student->drivingSchool->minGoalPercentage) return 0.9;
  return *student->drivingSchool->minGoalPercentage;
}

ModulePercentage modulePercentage(const LearningEngine& engine, const V2ExamModel& examModel) {
  const std::vector<V2Question*>& questions = engine.getExamModelQuestions(examModel);
  // Without questions the mean would be 0 / 0; the default result has both figures at 0.
  if (questions.empty()) return {};
  double sum = 0;
  for (const V2Question* question : questions) sum += engine.questionPercentage(question->id);
  // Percentages of 50, 50 and 99 sum to 199; 199 / 3 is 66.33 and becomes 66.
  return {int(sum / double(questions.size())), qsizetype(questions.size())};
}

double weekdayChipSize(double width, int count) {
  if (count <= 0) return 40;
  // Seven chips in 300 px get (300 - 24) / 7, about 39.4. In 200 px they would get 25.1 and are
  // held at 30, so the row then takes 234 px.
  return std::clamp((width - (count - 1) * 4.0) / count, 30.0, 40.0);
}

TargetDayBounds targetDayBounds(const DateTime& now, const DateTime& targetDate) {
  const QDate today = QDateTime::fromMSecsSinceEpoch(now.millisecondsSinceEpoch()).date();
  const QDate target = QDateTime::fromMSecsSinceEpoch(targetDate.millisecondsSinceEpoch()).date();
  // Moments are compared here, not days: a target at today's midnight already lies before now, but
  // today is shown either way.
  return {today, QDate(today.year() + 10, 1, 1), targetDate < now ? today : target};
}

}  // namespace morvik
