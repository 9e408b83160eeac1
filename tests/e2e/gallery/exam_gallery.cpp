/*
 * Takes pictures of the exam selection and result screens over fake exam services instead of a
 * back-end. The services are filled from fixtures, with one exam drawn for each model, and are
 * installed for the application before the page is loaded. The result screens get their data from
 * those same exams, with a fixed share of wrong answers. Each state then sets its own figures in
 * the services before it is shown.
 */
#include "exam_gallery.h"

#include "fake_exam_services.h"
#include "gallery_shots.h"

#include "utils/exam_questions/exam_questions.h"

#include "models/v2_goal.h"
#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_question_catalog.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

using morvik::AnswerState;

// The learner studies GW and B; every exam model draws from the sample catalogue.
void fill(morvik::test::FakeExamServices& services) {
  auto set = std::make_shared<morvik::QuestionCatalogSet>(
      V2QuestionCatalog::parseListText(gallery::fixture("question_catalogs.json")));
  services.catalogue = morvik::buildCatalogIndex(std::move(set));
  services.languageList = V2Language::parseListText(gallery::fixture("languages.json"));
  services.german.id = QStringLiteral("de");
  V2Student student;
  student.goal = std::make_unique<V2Goal>();
  // The result data below is built from these same two models.
  for (qint64 id : {10, 11}) {
    V2GoalExamModelSetting setting;
    setting.examModelID = id;
    setting.currentlyStudying = true;
    student.goal->examModelSettings.push_back(std::move(setting));
  }
  services.learner = std::move(student);
  // The fixed seed draws the same questions in each run, so that the pictures can be compared.
  morvik::Rng rng(20261215);
  for (V2ExamModel* model : services.catalogue->examModels) {
    services.exams[model->id] = morvik::ExamQuestions::calculateExamQuestions(*model, *services.catalogue, rng);
    services.practised[model->id] = {20, 14};
  }
}

// Every question answered right but each `wrongEvery`th.
QVariantMap result(const morvik::test::FakeExamServices& services, std::vector<qint64> models, int wrongEvery, bool exam) {
  morvik::ExamQuestionResultData data;
  morvik::ExamModelList examModels;
  for (qint64 id : models) {
    V2ExamModel* model = services.catalogue->examModelsById.at(id);
    examModels.push_back(model);
    for (const morvik::V2ExamQuestion& question : services.exams.at(id)) {
      data.questions.push_back({question.question, exam ? model : nullptr});
      // The size before the push is the index of this answer: with 5, the indices 4, 9 and 14 are
      // wrong. The count runs on from one model to the next, and `wrongEvery` must not be 0.
      data.answers.push_back(data.answers.size() % size_t(wrongEvery) == size_t(wrongEvery - 1) ? AnswerState::wrong
                                                                                              : AnswerState::correct);
    }
  }
  return {{"resultData", QVariant::fromValue(data)}, {"exam", exam}, {"examModels", QVariant::fromValue(examModels)}};
}

}  // namespace

int shootExamGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeExamServices services;
  fill(services);
  // The application keeps a pointer to this local object, so each way out from here must set it
  // back to null.
  morvik::setAppExamServices(&services);
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/ExamGallery.qml"));
  if (!window) {
    morvik::setAppExamServices(nullptr);
    return 1;
  }

  QVariantMap learning = result(services, {10}, 5, false);   // 80 %: "Toll!"
  QVariantMap passed = result(services, {10, 11}, 12, true);  // both modules passed
  QVariantMap failed = result(services, {10, 11}, 2, true);
  // The same answers as the failed exam, but with the current try equal to the two retries its
  // state allows.
  QVariantMap limit = failed;
  limit["currentTry"] = 2;
  const struct {
    const char* name;
    bool station;
    qint64 retries;
    qsizetype practisedOfTwenty;
    QVariantMap properties;
  } states[] = {
      {"selection", false, 0, 6, {}},          {"selection_station", true, 0, 6, {}},
      {"selection_warning", false, 0, 6, {}},  {"selection_mode_dialog", false, 0, 20, {}},
      {"result_learning", false, 0, 6, learning}, {"result_exam_passed", false, 0, 6, passed},
      {"result_exam_failed", true, 2, 6, failed}, {"result_limit", true, 2, 6, limit},
  };
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const auto& state : states) {
      services.station = state.station;
      services.computer.retryExamsCount = state.retries;
      // A state with 6 gives {20, 14}, one with 20 gives {20, 0}. Every model is overwritten, so
      // nothing is left from the state before.
      for (auto& [id, figures] : services.practised) figures = {20, 20 - state.practisedOfTwenty};
      // The name goes as a QString here, because invokeMethod finds the method by its argument
      // types.
      QMetaObject::invokeMethod(window, "show", Q_ARG(QString, QString::fromLatin1(state.name)),
                                Q_ARG(QVariant, state.properties));
      const QString file = out.filePath(
          QStringLiteral("gallery_exam_%1_%2_%3.png").arg(QLatin1String(state.name), dark ? "dark" : "light", size));
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      gallery::settle(window);
    }
  });
  window->close();
  morvik::setAppExamServices(nullptr);
  return failures;
}
