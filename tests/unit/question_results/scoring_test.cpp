/*
 * Checks how a catalogue's difficulty ratings become points, question labels, an exam result and
 * the sentence that sums it up. A test first calls index() to build its catalogue; q() and model()
 * then give access to objects inside that index, and these go into the functions under test.
 * Calling index() again replaces the index, so nothing taken from the earlier one should be used
 * afterwards. The expected texts are German unless a test switches the locale, which is state kept
 * outside the fixture.
 */
#include "../learning_engine/engine_fixture.h"

#include "exam_result.h"
#include "question_number.h"

#include "provider/learning/question_points.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

V2Difficulty rated(qint64 id, qint64 main, qint64 additional) {
  V2Difficulty value = difficulty(id);
  value.ratingMainQuestion = main;
  value.ratingAdditionalQuestionOne = additional;
  return value;
}

// Wraps the questions in one topic of one part. The part reuses the model's id and the topic takes
// ten times it, so model 3 holds part 3 and topic 30, and two models in a catalogue keep separate
// ids.
V2ExamModel abbreviated(qint64 id, const char* abbreviation, std::optional<qint64> order, std::vector<V2Question> questions) {
  V2ExamModel value = examModel(id, listOf<V2ExamModelPart>(part(id, listOf<V2Topic>(topic(id * 10, std::move(questions))))));
  value.abbreviations.insert(QStringLiteral("de"), QString::fromUtf8(abbreviation));
  value.order = order;
  return value;
}

class ScoringTest : public ::testing::Test {
 protected:
  void SetUp() override { IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); }); }

  // Difficulty 5 rates main questions 5 and additional ones 3; 1 rates 1, 2 rates 2 and 0 rates 0.
  void index(std::vector<V2ExamModel> models) {
    V2QuestionCatalog catalog;
    catalog.difficulties = listOf<V2Difficulty>(rated(5, 5, 3), rated(1, 1, 1), rated(2, 2, 2), rated(0, 0, 0));
    catalog.examModels = std::move(models);
    auto set = std::make_shared<QuestionCatalogSet>();
    set->push_back(std::move(catalog));
    catalogue = buildCatalogIndex(std::move(set));
  }
  // Dereferences without a check, so the id must be in the indexed catalogue. The reference is
  // mutable although the index is const, which lets a test change a question after indexing.
  V2Question& q(qint64 id) const { return *catalogue->questionById(id); }
  // Takes a position in the index, not a model id: after models 3 and 1 are indexed in that order,
  // model(0) is model 3.
  V2ExamModel* model(size_t i) const { return catalogue->examModels[i]; }

  IntlConfig config;
  std::shared_ptr<const CatalogIndex> catalogue;
};

TEST_F(ScoringTest, PointsAndLabelsFollowTheDifficultyAndTheRole) {
  // Question 1 names question 2 as its additional question, which is why both have difficulty 5
  // yet question 2 earns 3 points instead of 5.
  index(listOf<V2ExamModel>(abbreviated(
      1, "B", 1,
      listOf<V2Question>(question(1, 5, 2), question(2, 5), question(3, 5), question(4, 9), question(5, 1), question(6, 0),
                         question(7, 2)))));
  // Rows 4 and 6 both score 0, but difficulty 9, missing from the catalogue, drops the points from
  // the label, while a rating of 0 prints them. Row 5 covers the singular.
  const struct {
    qint64 id;
    qint64 points;
    const char* label;
  } rows[] = {
      {1, 5, "B - Hauptfrage 1 - 5 Punkte"},  {2, 3, "B - Zusatzfrage 2 - 3 Punkte"},
      {3, 5, "B - Hauptfrage 3 - 5 Punkte"},  {4, 0, "B - Hauptfrage 4"},
      {5, 1, "B - Hauptfrage 5 - 1 Punkt"},   {6, 0, "B - Hauptfrage 6 - 0 Punkte"},
      {7, 2, "B - Hauptfrage 7 - 2 Punkte"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(questionPoints(*catalogue, q(row.id)), row.points) << row.id;
    EXPECT_EQ(getQuestionNumber(q(row.id), *catalogue, nullptr, model(0)), QString::fromUtf8(row.label));
  }
  // A question's own number takes the place of its id, and leaving out the exam model drops the
  // abbreviation.
  q(3).number = 12;
  EXPECT_EQ(getQuestionNumber(q(3), *catalogue, nullptr), QStringLiteral("Hauptfrage 12 - 5 Punkte"));
}

TEST_F(ScoringTest, ResultCountsAnswersPointsAndModulesByOrder) {
  std::vector<V2Question> third, first;
  for (qint64 id = 1; id <= 6; ++id) third.push_back(question(id, 1));
  for (qint64 id = 7; id <= 10; ++id) first.push_back(question(id, 2));
  // Model 3 is indexed before model 1, so the order checked in the results has to come from the
  // models' order values.
  index(listOf<V2ExamModel>(abbreviated(3, "GW", 3, std::move(third)), abbreviated(1, "B", 1, std::move(first))));

  // 10 questions (6 of 1 point, 4 of 2 points), 6 answered, 4 of them right.
  ExamQuestionResultData data;
  using A = AnswerState;
  // Position id - 1 belongs to question id: 1, 5, 7 and 9 are right, 2 and 8 wrong. The answered
  // points are 3 × 1 + 3 × 2 = 9, and 600 / 9 is cut to 66.
  const A answers[] = {A::correct, A::wrong, A::notAnswered, A::notAnswered, A::correct, A::notAnswered,
                       A::correct, A::wrong, A::correct,     A::notAnswered};
  for (qint64 id = 1; id <= 10; ++id) {
    data.questions.push_back({&q(id), id <= 6 ? model(0) : model(1)});
    data.answers.push_back(answers[id - 1]);
  }
  const ExamResult result = data.calculate(*catalogue);
  EXPECT_EQ(result.correctAnswers, 4);
  EXPECT_EQ(result.wrongAnswers, 2);
  EXPECT_EQ(result.points, 6);        // 1 + 1 + 2 + 2
  EXPECT_EQ(result.totalPoints, 14);  // 6 + 8
  EXPECT_EQ(result.percentage, 42);   // 600 / 14 = 42.8, cut
  EXPECT_EQ(result.answeredPercentage, 66);  // 6 of 9 answered points
  ASSERT_EQ(result.examModelResults.size(), 2u);
  EXPECT_EQ(result.examModelResults[0].examModel->id, 1);  // order 1 before order 3
  EXPECT_EQ(result.examModelResults[0].points, 4);
  EXPECT_EQ(result.examModelResults[0].totalPoints, 8);
  EXPECT_EQ(result.examModelResults[1].points, 2);
  EXPECT_EQ(result.examModelResults[1].totalPoints, 6);
}

TEST_F(ScoringTest, PlainQuestionsHaveNoModulesAndEmptyDataScoresNothing) {
  index(listOf<V2ExamModel>(abbreviated(1, "B", 1, listOf<V2Question>(question(1, 1)))));
  // The question is given without an exam model, so it counts towards the totals but forms no
  // module, even though the catalogue places it in one.
  ExamQuestionResultData learning{80, {{&q(1)}}, {AnswerState::correct}, {}, {}};
  const ExamResult learned = learning.calculate(*catalogue);
  EXPECT_EQ(learned.percentage, 100);
  EXPECT_TRUE(learned.examModelResults.empty());

  const ExamResult empty = ExamQuestionResultData{}.calculate(*catalogue);
  EXPECT_EQ(empty.correctAnswers + empty.wrongAnswers + empty.percentage + empty.answeredPercentage, 0);
  EXPECT_EQ(empty.points + empty.totalPoints, 0);
  // An empty module list must read as nothing passed; a bare check that no module failed would
  // hold here and congratulate the learner.
  EXPECT_EQ(getExamResultText(empty, nullptr),
            QStringLiteral("Bei einer echten Prüfung hättest du 0 von 0 Punkten erreicht. Mit 0% hättest du leider in "
                           "allen Modulen nicht bestanden 😢"));
}

TEST_F(ScoringTest, TheSummaryJudgesEveryModuleAgainst80) {
  index(listOf<V2ExamModel>(abbreviated(1, "B", 1, {}), abbreviated(2, "GW", 2, {})));
  // Adds up the modules first and moves them into the result last, as the loop still reads them.
  // The percentage comes from the sums: 40 + 39 of 100 gives 79.
  const auto resultOf = [&](std::vector<ExamModelResult> modules) {
    ExamResult result;
    for (const ExamModelResult& m : modules) {
      result.points += m.points;
      result.totalPoints += m.totalPoints;
    }
    result.percentage = modulePercentage(result.points, result.totalPoints);
    result.examModelResults = std::move(modules);
    return result;
  };
  // 39 of 50 is 78 %: failed in the summary even where the result data's mark is 70.
  EXPECT_FALSE(modulePassed(39, 50, 80));
  EXPECT_TRUE(modulePassed(39, 50, 70));
  EXPECT_TRUE(modulePassed(40, 50, 80));
  EXPECT_FALSE(modulePassed(0, 0, 80));  // a module without points
  // The overall 79% does not decide the outcome: B has 80% and passes, GW has 78% and fails.
  EXPECT_EQ(getExamResultText(resultOf({{model(0), 40, 50}, {model(1), 39, 50}}), nullptr),
            QStringLiteral("Bei einer echten Prüfung hättest du 79 von 100 Punkten erreicht. Mit 79% hast du B "
                           "bestanden und GW nicht bestanden 📊"));
  EXPECT_EQ(getExamResultText(resultOf({{model(0), 40, 50}, {model(1), 50, 50}}), nullptr),
            QStringLiteral("Bei einer echten Prüfung hättest du 90 von 100 Punkten erreicht. Mit 90% hättest du alle "
                           "Module bestanden! 🎉"));
  EXPECT_EQ(getExamResultText(resultOf({{model(0), 1, 50}}), nullptr),
            QStringLiteral("Bei einer echten Prüfung hättest du 1 von 50 Punkten erreicht. Mit 2% hättest du leider in "
                           "allen Modulen nicht bestanden 😢"));

  // Each outcome is one sentence of the tables, in every language.
  IntlLocalizations::setLocale({QStringLiteral("en"), {}, {}});
  EXPECT_EQ(getExamResultText(resultOf({{model(0), 40, 50}, {model(1), 39, 50}}), nullptr),
            QStringLiteral("In a real exam you would have scored 79 of 100 points. With 79% you would have passed B and "
                           "failed GW 📊"));
  EXPECT_EQ(getExamResultText(resultOf({{model(0), 40, 50}, {model(1), 50, 50}}), nullptr),
            QStringLiteral("In a real exam you would have scored 90 of 100 points. With 90% you would have passed every "
                           "module! 🎉"));
  IntlLocalizations::setLocale({QStringLiteral("hr"), {}, {}});
  EXPECT_EQ(getExamResultText(resultOf({{model(0), 1, 50}}), nullptr),
            QString::fromUtf8("Na pravom ispitu ostvario bi 1 od 50 bodova. S 2% nažalost ne bi položio nijedan modul 😢"));
  // The locale lives outside the test object, so German is put back before the test ends.
  IntlLocalizations::setLocale({QStringLiteral("de"), {}, {}});
}

TEST_F(ScoringTest, DifficultiesAreEasyMediumHard) {
  // The labels follow the current locale, here the German one from SetUp(), and the list runs from
  // easiest to hardest.
  const std::vector<DifficultyType> difficulties = buildDifficulties();
  ASSERT_EQ(difficulties.size(), 3u);
  EXPECT_EQ(difficulties[0].id, 1);
  EXPECT_EQ(difficulties[0].label, "Leicht");
  EXPECT_EQ(difficulties[1].label, "Mittel");
  EXPECT_EQ(difficulties[2].id, 3);
  EXPECT_EQ(difficulties[2].label, "Schwer");
}

}  // namespace
}  // namespace morvik
