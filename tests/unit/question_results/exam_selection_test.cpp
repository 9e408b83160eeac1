/*
 * Checks the way from picking exam models to an opened question screen. The controller runs
 * against FakeExamServices, which supplies catalogue, learner, practice counts and drawable exams,
 * and records the calls it gets in events and opened. A test fills the services, opens the
 * controller with the offered models, toggles rows and starts. For a learner, start draws an exam
 * for each chosen model and then asks for the mode; a station goes on to the official exam, after
 * a password if the exam computer wants one. The practice check is also run alone, with a recorder
 * in place of the dialogs.
 */
#include "../learning_engine/engine_fixture.h"
#include "fake_exam_services.h"

#include "exam_models_selection_controller.h"

#include "models/v2_goal.h"
#include "models/v2_goal_exam_model_setting.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

// The catalogue has models 1, 3, 5 and 7, each with one part, one topic and one question. The ids
// follow from the model's: model 3 has topic 30, question 300 and the label M3.
class ExamSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
    V2QuestionCatalog catalog;
    for (qint64 id : {1, 3, 5, 7}) {
      V2ExamModel model = examModel(id, listOf<V2ExamModelPart>(part(id, listOf<V2Topic>(topic(id * 10, listOf<V2Question>(question(id * 100)))))));
      model.abbreviations.insert(QStringLiteral("de"), QStringLiteral("M%1").arg(id));
      catalog.examModels.push_back(std::move(model));
    }
    auto set = std::make_shared<QuestionCatalogSet>();
    set->push_back(std::move(catalog));
    services.catalogue = buildCatalogIndex(std::move(set));
    // This is what the fake draws for each model. Erasing an entry makes that model one that can't
    // be drawn.
    for (V2ExamModel* model : services.catalogue->examModels)
      services.exams[model->id] = {{services.catalogue->questionById(model->id * 100), model}};
  }
  void studying(std::vector<qint64> ids) {
    V2Student student;
    student.goal = std::make_unique<V2Goal>();
    for (qint64 id : ids) {
      V2GoalExamModelSetting setting;
      setting.examModelID = id;
      setting.currentlyStudying = true;
      student.goal->examModelSettings.push_back(std::move(setting));
    }
    // Model 1 is in the goal as well but is not marked as currently studied, so being listed there
    // must not be enough to preselect it.
    V2GoalExamModelSetting notStudied;
    notStudied.examModelID = 1;
    student.goal->examModelSettings.push_back(std::move(notStudied));
    services.learner = std::move(student);
  }
  std::vector<qint64> selectedIds(const ExamModelsSelectionController& controller) const {
    std::vector<qint64> ids;
    for (const V2ExamModel* model : controller.selected()) ids.push_back(model->id);
    return ids;
  }
  V2ExamModel* model(qint64 id) const { return services.catalogue->examModelsById.at(id); }
  std::vector<V2ExamModel*> offered(std::vector<qint64> ids) const {
    std::vector<V2ExamModel*> models;
    for (qint64 id : ids) models.push_back(model(id));
    return models;
  }

  IntlConfig config;
  FakeExamServices services;
};

// Preselected are the studied models that are also offered, in the learner's order and two at
// most: 7, 5, 3 gives 7 and 5. If none is left, as with 9, which is not offered, the first two
// offered ones are taken.
TEST_F(ExamSelectionTest, PreselectsStudiedOfferedModelsElseTheFirstTwo) {
  const struct {
    std::optional<std::vector<qint64>> studied;  // none: no learner
    std::vector<qint64> offered;
    bool preselect;
    std::vector<qint64> selected;
  } rows[] = {
      {std::vector<qint64>{3, 5}, {1, 3, 5, 7}, true, {3, 5}},
      {std::vector<qint64>{5, 3}, {1, 3, 5, 7}, true, {5, 3}},
      {std::vector<qint64>{9}, {1, 3, 5, 7}, true, {1, 3}},
      {std::vector<qint64>{7, 5, 3}, {1, 3, 5, 7}, true, {7, 5}},
      {std::vector<qint64>{3}, {5}, true, {5}},
      {std::nullopt, {7, 5, 3}, true, {7, 5}},
      {std::vector<qint64>{3, 5}, {1, 3, 5, 7}, false, {}},
  };
  for (const auto& row : rows) {
    // The services are shared by the rows, so the learner of the row before has to go, or the row
    // without one would still find it.
    services.learner.reset();
    if (row.studied) studying(*row.studied);
    ExamModelsSelectionController controller(services);
    controller.setProperty("preselect", row.preselect);
    controller.open(offered(row.offered));
    EXPECT_EQ(selectedIds(controller), row.selected);
    EXPECT_EQ(controller.canStart(), !row.selected.empty());
  }
}

TEST_F(ExamSelectionTest, TogglingKeepsTheOrderOfChoiceAndTheTitleCounts) {
  ExamModelsSelectionController controller(services);
  controller.setProperty("preselect", false);
  controller.open(offered({1, 3, 5, 7}));
  QAbstractItemModelTester tester(controller.examModels(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy changed(&controller, &ExamModelsSelectionController::selectionChanged);
  EXPECT_FALSE(controller.canStart());
  // toggle takes a row, not an id: row 2 is model 5 and row 0 is model 1, which gives the order 5,
  // 1.
  controller.toggle(2);
  controller.toggle(0);
  EXPECT_EQ(selectedIds(controller), (std::vector<qint64>{5, 1}));
  EXPECT_EQ(controller.title(), QStringLiteral("2 Module ausgewählt"));
  EXPECT_TRUE(controller.examModels()->data(controller.examModels()->index(2), ExamModelCards::SelectedRole).toBool());
  EXPECT_EQ(controller.examModels()->data(controller.examModels()->index(2), ExamModelCards::LabelRole), "M5");
  controller.toggle(2);
  EXPECT_EQ(controller.title(), QStringLiteral("1 Modul ausgewählt"));
  controller.toggle(0);
  EXPECT_FALSE(controller.canStart());
  EXPECT_EQ(changed.count(), 4);

  // One exam per model, in the order of choice.
  controller.toggle(3);
  controller.toggle(1);
  // The pair is the number of questions and how many of them are still unpractised. With 10 and 0
  // there is nothing to warn about, so start goes straight to the mode choice.
  services.practised[7] = {10, 0};
  QSignalSpy choice(&controller, &ExamModelsSelectionController::modeChoiceRequested);
  controller.start();
  // The drawing is done at start, before the mode is chosen.
  EXPECT_EQ(services.events, (std::vector<std::string>{"draw 7", "draw 3"}));
  ASSERT_EQ(choice.count(), 1);
  controller.toExamMode();
  ASSERT_EQ(services.opened.size(), 1u);
  const QuestionScreenRequest& exam = services.opened[0];
  EXPECT_EQ(exam.mode, QuestionScreenMode::nuvraExam);
  ASSERT_EQ(exam.questions.size(), 2u);
  EXPECT_EQ(exam.questions[0].question->id, 700);
  EXPECT_EQ(exam.examModels, offered({7, 3}));
  EXPECT_TRUE(exam.shuffle);
  EXPECT_TRUE(exam.reorder);
  EXPECT_EQ(exam.learningSessionType, "simulated_exam");
  EXPECT_EQ(exam.currentTry, 0);
}

TEST_F(ExamSelectionTest, WarnsBelowSixtyPercentPractised) {
  struct Recorder : ExamEntry::Dialogs {
    void showPracticeWarning(const QString& message) override { warnings << message; }
    void showModeChoice() override { ++choices; }
    void showNothingDrawn() override { ++nothing; }
    QStringList warnings;
    int choices = 0;
    int nothing = 0;
  };
  // Below 60 % the warning comes, at exactly 60 it doesn't. At 5 % the text says hardly any
  // instead of giving a number, and with no questions at all there is no warning.
  const struct {
    qsizetype practised;
    qsizetype total;
    const char* warning;
  } rows[] = {
      {5, 100,
       "Du hast bisher von 100 Fragen kaum welche geübt. Wir empfehlen dir, zuerst alle Fragen in den Fächern "
       "durchzugehen, bevor du eine Prüfungssimulation startest."},
      {30, 100,
       "Du hast bisher 30 von 100 Fragen geübt. Wir empfehlen dir, zuerst alle Fragen in den Fächern durchzugehen, "
       "bevor du eine Prüfungssimulation startest."},
      {60, 100, ""},
      {0, 0, ""},
  };
  for (const auto& row : rows) {
    Recorder dialogs;
    ExamEntry entry(services, dialogs);
    // The totals are split over two models, so the share must be judged on their sum. For 5 of 100
    // that is 50 with 47 unpractised here and 50 with 48 below; the second takes the remainder, so
    // odd numbers add up again.
    services.practised[3] = {row.total / 2, (row.total - row.practised) / 2};
    services.practised[5] = {row.total - row.total / 2, (row.total - row.practised) - (row.total - row.practised) / 2};
    entry.startWithPracticeCheck(offered({3, 5}), services.exams[3]);
    if (*row.warning) {
      ASSERT_EQ(dialogs.warnings.size(), 1) << row.practised;
      EXPECT_EQ(dialogs.warnings[0], QString::fromUtf8(row.warning));
      EXPECT_EQ(dialogs.choices, 0);
      entry.startAnyway();  // "Trotzdem prüfen"
    }
    EXPECT_EQ(dialogs.choices, 1) << row.practised;
  }
}

TEST_F(ExamSelectionTest, NoExamOpensWithoutQuestions) {
  services.exams.erase(3);
  services.exams.erase(5);
  ExamModelsSelectionController controller(services);
  controller.open(offered({3, 5, 7}));  // preselects 3 and 5
  QSignalSpy nothing(&controller, &ExamModelsSelectionController::nothingDrawnShown);
  QSignalSpy warning(&controller, &ExamModelsSelectionController::practiceWarningRequested);
  controller.start();
  EXPECT_EQ(nothing.count(), 1);
  // An empty draw ends the start before the practice check, so no warning is shown either.
  EXPECT_EQ(warning.count(), 0);
  EXPECT_TRUE(services.opened.empty());

  // A learner's exam leaves out the model that could not be drawn.
  controller.toggle(2);
  QSignalSpy choice(&controller, &ExamModelsSelectionController::modeChoiceRequested);
  // Models 3, 5 and 7 are selected now. Only 7 can be drawn, and its single question is enough for
  // a learner's exam.
  controller.start();
  ASSERT_EQ(choice.count(), 1);
  controller.toLearnMode();
  ASSERT_EQ(services.opened.size(), 1u);
  EXPECT_EQ(services.opened[0].mode, QuestionScreenMode::nuvra);
  EXPECT_EQ(services.opened[0].questions.size(), 1u);
  EXPECT_TRUE(services.opened[0].examModels.empty());
  EXPECT_FALSE(services.opened[0].shuffle);
  EXPECT_EQ(services.opened[0].learningSessionType, "learning_exam");
}

TEST_F(ExamSelectionTest, TheStationAsksThePasswordThenSetsTheLanguageAndOpensTheOfficialExam) {
  services.station = true;
  services.computer.passwordPromptOnManualExam = true;
  services.practised[1] = {100, 100};  // no practice warning on a station
  V2Language croatian;
  croatian.id = QStringLiteral("hr");
  croatian.emoji = QStringLiteral("🇭🇷");
  croatian.designations.insert(QStringLiteral("de"), QStringLiteral("Kroatisch"));
  // Bosnian gets no German designation, so its label falls back to the id in capitals, BS.
  V2Language bosnian;
  bosnian.id = QStringLiteral("bs");
  bosnian.emoji = QStringLiteral("🇧🇦");
  services.languageList.push_back(std::move(croatian));
  services.languageList.push_back(std::move(bosnian));

  ExamModelsSelectionController controller(services);
  controller.setProperty("preselect", false);
  controller.open(offered({1, 3}));
  QAbstractItemModelTester tester(controller.languages(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(controller.languages()->data(controller.languages()->index(0), ExamLanguages::LabelRole), "🇭🇷 Kroatisch");
  EXPECT_EQ(controller.languages()->data(controller.languages()->index(1), ExamLanguages::LabelRole), "🇧🇦 BS");
  EXPECT_EQ(controller.examLanguage(), "de");
  controller.chooseLanguage(QStringLiteral("hr"));
  controller.toggle(0);
  controller.start();
  // Nothing is drawn while the password is pending. The fake keeps the callback in
  // passwordAccepted, and calling it stands for a right entry.
  EXPECT_EQ(services.events, (std::vector<std::string>{"password"}));
  ASSERT_TRUE(services.passwordAccepted);
  services.passwordAccepted();
  // The exam language is set after the draw and before the page opens.
  EXPECT_EQ(services.events, (std::vector<std::string>{"password", "draw 1", "locale hr", "open"}));
  EXPECT_EQ(services.opened[0].mode, QuestionScreenMode::officialExam);
  EXPECT_TRUE(services.opened[0].reorder);
  EXPECT_EQ(services.opened[0].learningSessionType, "simulated_exam");

  // Every chosen model must draw on a station.
  services.computer.passwordPromptOnManualExam = false;
  services.exams.erase(3);
  // Model 1 is still selected and can be drawn, model 3 can't. A station then opens nothing, where
  // the learner's exam above went on with the rest.
  controller.toggle(1);
  QSignalSpy nothing(&controller, &ExamModelsSelectionController::nothingDrawnShown);
  controller.start();
  EXPECT_EQ(nothing.count(), 1);
  EXPECT_EQ(services.opened.size(), 1u);
}

}  // namespace
}  // namespace morvik
