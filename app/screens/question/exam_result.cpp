/*
 * Turns the questions and answers of a session into points, counts and percentages, and those into
 * one sentence. calculate() makes a single pass that feeds the session totals and a running sum
 * per exam model, then orders the models. getExamResultText() judges each of these sums through
 * modulePassed() and picks a template by whether modules passed, failed or both. All percentages
 * go through share(), so they are cut the same way everywhere.
 */
#include "exam_result.h"

#include "provider/learning/question_points.h"

#include "models/core/designation_lookup.h"

#include "intl_localizations.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace morvik {
namespace {

// Multiplies before dividing so that the integer division keeps the percentage: 2 of 3 gives 200 /
// 3 = 66, never rounded up. A whole of 0 gives 0 instead of a division by zero.
int share(qint64 part, qint64 whole) { return whole == 0 ? 0 : int(part * 100 / whole); }

constexpr int kRealExamPassPercentage = 80;

}  // namespace

// With 4 points correct, 3 wrong and 5 not answered, percentage is 400 / 12 = 33 and
// answeredPercentage is 400 / 7 = 57. The question pointer of every counted entry must be set,
// since it is dereferenced unchecked.
ExamResult ExamQuestionResultData::calculate(const CatalogIndex& index) const {
  ExamResult result;
  qint64 answeredPoints = 0;
  std::vector<ExamModelResult> models;
  // Lists of unequal length are read only as far as both reach; surplus entries count nowhere.
  const size_t count = std::min(questions.size(), answers.size());
  for (size_t i = 0; i < count; ++i) {
    const V2ExamQuestion& question = questions[i];
    const AnswerState answer = answers[i];
    const qint64 points = questionPoints(index, *question.question);
    const bool correct = answer == AnswerState::correct;
    if (question.examModel) {
      // Models are matched by id, not by pointer, and one is added at its first question.
      // Questions without a model still count in the session totals below.
      auto model = std::find_if(models.begin(), models.end(),
                                [&](const ExamModelResult& m) { return m.examModel->id == question.examModel->id; });
      if (model == models.end()) model = models.insert(models.end(), ExamModelResult{question.examModel, 0, 0});
      model->totalPoints += points;
      if (correct) model->points += points;
    }
    result.totalPoints += points;
    if (correct) {
      ++result.correctAnswers;
      result.points += points;
    }
    if (answer == AnswerState::wrong) ++result.wrongAnswers;
    if (answer != AnswerState::notAnswered) answeredPoints += points;
  }
  result.percentage = share(result.points, result.totalPoints);
  result.answeredPercentage = share(result.points, answeredPoints);
  // Models without an order sort as 0, and equal orders keep the sequence in which their questions
  // first appeared.
  std::stable_sort(models.begin(), models.end(), [](const ExamModelResult& a, const ExamModelResult& b) {
    return a.examModel->order.value_or(0) < b.examModel->order.value_or(0);
  });
  result.examModelResults = std::move(models);
  return result;
}

int modulePercentage(qint64 points, qint64 totalPoints) { return share(points, totalPoints); }

// Compares the cut percentage, so 159 of 199 points (79.9 percent) counts as 79 and misses a mark
// of 80.
bool modulePassed(qint64 points, qint64 totalPoints, int passPercentage) {
  return modulePercentage(points, totalPoints) >= passPercentage;
}

QString getExamResultText(const ExamResult& result, const V2Language* language) {
  QStringList passed;
  QStringList failed;
  bool anyPassed = false;
  bool anyFailed = false;
  for (const ExamModelResult& module : result.examModelResults) {
    // The flags are kept apart from the name lists because a module without a name must still
    // decide which sentence is chosen.
    const bool ok = modulePassed(module.points, module.totalPoints, kRealExamPassPercentage);
    (ok ? anyPassed : anyFailed) = true;
    // A module without an abbreviation is judged but not named.
    if (const auto name = DesignationLookup::localize(module.examModel->abbreviations, language))
      (ok ? passed : failed) << *name;
  }

  // One template per outcome, so that every language says the whole sentence its own way.
  QVariantMap values{{QStringLiteral("points"), result.points},
                     {QStringLiteral("total"), result.totalPoints},
                     {QStringLiteral("percent"), result.percentage}};
  if (anyPassed && anyFailed) {
    values.insert(QStringLiteral("passed"), passed.join(QStringLiteral(", ")));
    values.insert(QStringLiteral("failed"), failed.join(QStringLiteral(", ")));
    return IntlLocalizations::i18n(
        QStringLiteral("Bei einer echten Prüfung hättest du {points} von {total} Punkten erreicht. Mit {percent}% "
                       "hast du {passed} bestanden und {failed} nicht bestanden 📊"),
        values);
  }
  if (anyPassed)
    return IntlLocalizations::i18n(
        QStringLiteral("Bei einer echten Prüfung hättest du {points} von {total} Punkten erreicht. Mit {percent}% "
                       "hättest du alle Module bestanden! 🎉"),
        values);
  return IntlLocalizations::i18n(
      QStringLiteral("Bei einer echten Prüfung hättest du {points} von {total} Punkten erreicht. Mit {percent}% "
                     "hättest du leider in allen Modulen nicht bestanden 😢"),
      values);
}

}  // namespace morvik
