/*
 * Checks what the result page makes of a session, whether completed or left early: its headline,
 * module cards, retry, repetition of wrong questions and invitation to give feedback. The
 * fixture's answers and data produce a result over a small catalogue, and open hands it to a
 * controller and builds it. Calling shown then stands for the page appearing, which sets off
 * confetti and invitations. Follow-up sessions are not run; they are read from the opened and
 * events lists of FakeExamServices, which collect over a whole test unless cleared.
 */
#include "../learning_engine/engine_fixture.h"
#include "fake_exam_services.h"

#include "question_result_controller.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;
using A = AnswerState;

// Two models with 30 questions each, 101 to 130 and 201 to 230. At one point per question the
// percentages below can be counted straight from the answers.
class ResultScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
    V2QuestionCatalog catalog;
    catalog.difficulties = listOf<V2Difficulty>(difficulty(1));  // every question is worth 1 point
    for (qint64 id : {1, 2}) {
      std::vector<V2Question> questions;
      for (qint64 q = 1; q <= 30; ++q) questions.push_back(question(id * 100 + q, 1));
      V2ExamModel model = examModel(id, listOf<V2ExamModelPart>(part(id, listOf<V2Topic>(topic(id * 10, std::move(questions))))));
      model.abbreviations.insert(QStringLiteral("de"), id == 1 ? QStringLiteral("B") : QStringLiteral("GW"));
      model.order = id;
      catalog.examModels.push_back(std::move(model));
    }
    auto set = std::make_shared<QuestionCatalogSet>();
    set->push_back(std::move(catalog));
    services.catalogue = buildCatalogIndex(std::move(set));
    services.german.id = QStringLiteral("de");
  }
  V2ExamModel* model(qint64 id) const { return services.catalogue->examModelsById.at(id); }
  // Questions of exam model 1 (or plain ones) with these answers.
  ExamQuestionResultData data(std::vector<A> answers, bool examQuestions, int passPercentage = 80) const {
    ExamQuestionResultData value;
    value.passPercentage = passPercentage;
    for (size_t i = 0; i < answers.size(); ++i)
      value.questions.push_back({services.catalogue->questionById(101 + qint64(i)), examQuestions ? model(1) : nullptr});
    // Moved only now, because the loop above reads the size of answers.
    value.answers = std::move(answers);
    return value;
  }
  // build evaluates the properties, so all of them are set before it. An exam always lists model 1
  // alone, whatever models its questions carry.
  std::unique_ptr<QuestionResultController> open(const ExamQuestionResultData& result, bool exam, bool finished,
                                                  int currentTry = 0) {
    auto controller = std::make_unique<QuestionResultController>(services);
    controller->setProperty("resultData", QVariant::fromValue(result));
    controller->setProperty("exam", exam);
    controller->setProperty("finishedSession", finished);
    controller->setProperty("currentTry", currentTry);
    if (exam) controller->setProperty("examModels", QVariant::fromValue(ExamModelList{model(1)}));
    controller->setProperty("learningSession", QStringLiteral("session-1"));
    controller->build();
    return controller;
  }
  // The right answers come first, then the wrong ones, then the unanswered. As data numbers its
  // questions from 101, answers(8, 4, 0) makes 109 to 112 the wrong ones.
  static std::vector<A> answers(int correct, int wrong, int unanswered) {
    std::vector<A> all(size_t(correct), A::correct);
    all.insert(all.end(), size_t(wrong), A::wrong);
    all.insert(all.end(), size_t(unanswered), A::notAnswered);
    return all;
  }

  IntlConfig config;
  FakeExamServices services;
};

// Unanswered questions are left out of the score: 1 right and 9 unanswered is 100 % and reads
// Super!. The rows before it stand for 100, 80, 50, 20 and 0 %.
TEST_F(ResultScreenTest, LearningHeadlinesJudgeTheAnsweredPoints) {
  const struct {
    std::vector<A> answers;
    bool finished;
    const char* emoji;
    const char* title;
    bool confetti;
  } rows[] = {
      {answers(5, 0, 0), true, "🤩", "Super!", true},  {answers(4, 1, 0), true, "🚀", "Toll!", true},
      {answers(1, 1, 0), true, "👍", "Gut gemacht", false}, {answers(1, 4, 0), true, "😐", "Okay", false},
      {answers(0, 5, 0), true, "😔", "Das wird schon", false},
      {answers(1, 0, 9), false, "🤩", "Super!", false},  // left early: no confetti
  };
  for (const auto& row : rows) {
    const auto controller = open(data(row.answers, false), false, row.finished);
    QSignalSpy confetti(controller.get(), &QuestionResultController::confettiRequested);
    controller->shown();
    // The page may be shown more than once, and the second time must not bring confetti again.
    controller->shown();
    EXPECT_EQ(controller->headlineEmoji(), QString::fromUtf8(row.emoji));
    EXPECT_EQ(controller->headlineTitle(), QString::fromUtf8(row.title));
    EXPECT_EQ(confetti.count(), row.confetti ? 1 : 0) << row.title;
  }
  const auto eighty = open(data(answers(4, 1, 0), false), false, true);
  EXPECT_EQ(eighty->summaryText(),
            QStringLiteral("Du hast 80% der möglichen Punkte erreicht.\n4 von 5 Antworten die du gegeben hast sind richtig."));
  EXPECT_EQ(eighty->title(), "Resultat");
  QAbstractItemModelTester tester(eighty->questions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(eighty->questions()->data(eighty->questions()->index(4), ResultQuestions::StateRole), "wrong");
  EXPECT_EQ(eighty->questions()->data(eighty->questions()->index(0), ResultQuestions::LabelRole), "Hauptfrage 101 - 1 Punkt");
}

TEST_F(ResultScreenTest, AnExamIsJudgedOnAllItsQuestions) {
  // At the mark: passed, confetti only when the exam was completed.
  const auto atMark = open(data(answers(4, 1, 0), true), true, true);
  QSignalSpy confetti(atMark.get(), &QuestionResultController::confettiRequested);
  atMark->shown();
  // 4 of 5 is 80 %, exactly the mark that data sets by default, and that is enough to pass.
  EXPECT_EQ(atMark->headlineTitle(), "Bestanden");
  EXPECT_TRUE(atMark->headlinePassed());
  EXPECT_EQ(confetti.count(), 1);
  EXPECT_TRUE(atMark->summaryText().startsWith("Bei einer echten Prüfung hättest du 4 von 5 Punkten erreicht."));
  ASSERT_EQ(atMark->moduleCards()->rowCount(), 1);
  EXPECT_EQ(atMark->moduleCards()->cards()[0].name, "B");
  EXPECT_TRUE(atMark->moduleCards()->cards()[0].passed);

  // Left after two right answers: not "Bestanden" beside a failed module card.
  const auto left = open(data(answers(2, 0, 3), true), true, false);
  EXPECT_EQ(left->headlineTitle(), "Nicht bestanden");
  // The judging percentage is 2 of all 5 questions, 40 %, while answeredPercentage looks at the
  // two answered ones only and is 100.
  EXPECT_EQ(left->judgingPercentage(), 40);
  EXPECT_EQ(left->result().answeredPercentage, 100);
  EXPECT_FALSE(left->moduleCards()->cards()[0].passed);

  // The cards follow the result data's mark.
  const auto lowMark = open(data(answers(7, 3, 0), true, 70), true, true);
  // 7 of 10 is 70 %: enough for this mark of 70, though not for the default of 80.
  EXPECT_EQ(lowMark->headlineTitle(), "Bestanden");
  EXPECT_TRUE(lowMark->moduleCards()->cards()[0].passed);
  EXPECT_TRUE(lowMark->summaryText().endsWith("hättest du leider in allen Modulen nicht bestanden 😢"));

  ExamQuestionResultData two = data(answers(1, 0, 0), true);
  // Question and answer are appended together, as they are matched by position. The second model
  // is what turns the title into the plural.
  two.questions.push_back({services.catalogue->questionById(201), model(2)});
  two.answers.push_back(A::wrong);
  EXPECT_EQ(open(two, true, true)->title(), "Resultate");
}

// currentTry counts the retries already made, and retryExamsCount is the limit: at 0 of 2 a retry
// opens an exam with try 1, at 2 of 2 it only signals the limit, and a count of 0 takes the retry
// away.
TEST_F(ResultScreenTest, RetriesUpToTheExamComputersCount) {
  services.computer.retryExamsCount = 2;
  services.exams[1] = {{services.catalogue->questionById(110), model(1)}};
  const auto first = open(data(answers(1, 4, 0), true), true, true, 0);
  EXPECT_TRUE(first->retryAvailable());
  EXPECT_EQ(first->retryText(), "Erneut versuchen (0/2)");
  first->retry();
  ASSERT_EQ(services.opened.size(), 1u);
  const QuestionScreenRequest& retry = services.opened[0];
  EXPECT_EQ(services.events.back(), "reopen");
  EXPECT_EQ(retry.mode, QuestionScreenMode::officialExam);
  EXPECT_EQ(retry.currentTry, 1);
  EXPECT_FALSE(retry.reorder);
  EXPECT_EQ(retry.retryLearningSessionId, QStringLiteral("session-1"));
  EXPECT_EQ(retry.examModels, ExamModelList{model(1)});

  const auto last = open(data(answers(1, 4, 0), true), true, true, 2);
  EXPECT_EQ(last->retryText(), "Erneut versuchen (2/2)");
  QSignalSpy limit(last.get(), &QuestionResultController::limitReached);
  last->retry();
  EXPECT_EQ(limit.count(), 1);
  EXPECT_EQ(services.opened.size(), 1u);

  // With no exam to draw, the retry ends in a notice. opened keeps its one entry from the first
  // retry.
  services.exams.clear();
  const auto undrawable = open(data(answers(1, 4, 0), true), true, true, 1);
  QSignalSpy nothing(undrawable.get(), &QuestionResultController::nothingDrawnShown);
  undrawable->retry();
  EXPECT_EQ(nothing.count(), 1);
  EXPECT_EQ(services.opened.size(), 1u);

  services.computer.retryExamsCount = 0;
  EXPECT_FALSE(open(data(answers(1, 4, 0), true), true, true)->retryAvailable());
}

TEST_F(ResultScreenTest, TheWrongQuestionsButtonAppearsWhenUseful) {
  // With five questions the button is raised from the start; with the twelve below it waits for
  // scrolling or a wide window.
  const auto few = open(data(answers(3, 2, 0), false), false, true);
  EXPECT_TRUE(few->wrongButtonAvailable());
  EXPECT_TRUE(few->wrongButtonRaised());
  EXPECT_EQ(few->wrongButtonText(), "2 Falsche Fragen nochmal üben");

  const auto many = open(data(answers(8, 4, 0), false), false, true);
  EXPECT_FALSE(many->wrongButtonRaised());
  QSignalSpy changed(many.get(), &QuestionResultController::wrongButtonChanged);
  // The offset has to exceed 300: at 300 the button stays down, at 301 it rises. Moving on to 302
  // changes nothing, so only one signal is sent.
  many->setScrollOffset(300);
  EXPECT_FALSE(many->wrongButtonRaised());
  many->setScrollOffset(301);
  EXPECT_TRUE(many->wrongButtonRaised());
  many->setScrollOffset(302);
  EXPECT_EQ(changed.count(), 1);
  many->setScrollOffset(0);
  // At offset 0 the width of 800 alone is enough to raise it.
  many->setProperty("windowWidth", 800);
  EXPECT_TRUE(many->wrongButtonRaised());

  // The navigator that holds the page goes back to its first route.
  Navigator holder;
  many->setProperty("navigator", QVariant::fromValue(&holder));
  many->retryWrongQuestions();
  EXPECT_EQ(services.holders, std::vector<Navigator*>{&holder});
  ASSERT_EQ(services.opened.size(), 1u);
  EXPECT_EQ(services.opened[0].mode, QuestionScreenMode::nuvra);
  EXPECT_EQ(services.opened[0].questions.size(), 4u);
  EXPECT_EQ(services.opened[0].questions[0].question->id, 109);
  EXPECT_TRUE(services.opened[0].shuffle);
  EXPECT_FALSE(services.opened[0].reorder);

  // Unanswered questions don't count as wrong, so here there is nothing to repeat.
  EXPECT_FALSE(open(data(answers(5, 0, 2), false), false, true)->wrongButtonAvailable());
  services.station = true;
  EXPECT_FALSE(open(data(answers(3, 2, 0), false), false, true)->wrongButtonAvailable());
}

// 27 right of 30 in a finished session with 501 answers given earns the invitation. Each of the
// next four rows misses one condition: 26 of 30 is only about 86.7 %, 20 questions are too few,
// 500 answers are one short, or the session was left early.
TEST_F(ResultScreenTest, FeedbackIsInvitedAfterAGoodLongSessionOfAnExperiencedLearner) {
  const struct {
    int correct;
    int wrong;
    qsizetype answers;
    bool finished;
    bool feature;
    const char* event;  // "" for nothing
  } rows[] = {
      {27, 3, 501, true, true, "feedback"},  // 90 %, 30 questions
      {26, 4, 501, true, true, ""},          // 86 %
      {19, 1, 501, true, true, ""},          // 20 questions
      {27, 3, 500, true, true, ""},
      {27, 3, 501, false, true, ""},
      {27, 3, 501, true, false, "review"},
  };
  for (const auto& row : rows) {
    // The services outlive a row, so events of the row before would otherwise be compared again.
    services.events.clear();
    services.answers = row.answers;
    services.feedbackEnabled = row.feature;
    // Feedback is due and reviews are enabled in each row; the review is asked for only where the
    // feedback feature is off.
    services.feedbackDue = true;
    services.reviewEnabled = true;
    const auto controller = open(data(answers(row.correct, row.wrong, 0), false), false, row.finished);
    controller->shown();
    EXPECT_EQ(services.events, *row.event ? std::vector<std::string>{row.event} : std::vector<std::string>{})
        << row.correct << " " << row.answers;
  }
}

TEST_F(ResultScreenTest, WithoutALanguageTheScreenShowsItsError) {
  services.hasLanguage = false;
  // The page still builds without a language and reports the lack through languageMissing.
  EXPECT_TRUE(open(data(answers(1, 0, 0), false), false, true)->languageMissing());
}

}  // namespace
}  // namespace morvik
