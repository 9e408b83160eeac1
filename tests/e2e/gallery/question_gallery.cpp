/*
 * Takes pictures of the question screen through a QML page and returns the number of failed shots,
 * or 1 if the setup fails. The sample back-end serves the pictures, while a fake services object
 * holds a catalogue parsed from a fixture and stays registered while the page is in use. Two
 * themes, five layouts and three answer states are combined, which makes 30 files.
 */
#include "question_gallery.h"

#include "fake_backend.h"
#include "fake_question_screen_services.h"
#include "gallery_shots.h"
#include "question_screen_request.h"

#include "utils/exam_questions/exam_questions.h"

#include "models/v2_question_catalog.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int shootQuestionGallery(QQmlApplicationEngine& engine, const QDir& out) {
  // The questions' pictures come from the sample back-end.
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  morvik::test::FakeQuestionScreenServices services;
  auto set = std::make_shared<morvik::QuestionCatalogSet>(
      V2QuestionCatalog::parseListText(gallery::fixture("question_catalogs.json")));
  services.catalogue = morvik::buildCatalogIndex(std::move(set));
  services.german.id = QStringLiteral("de");
  services.hints = true;
  services.explanations = true;
  // Registers the address of a local object, so the two returns below put nullptr back first;
  // otherwise the pointer would outlive the object.
  morvik::setAppQuestionScreenServices(&services);

  // The first questions of GW (with pictures), as a learning session and as an exam.
  V2ExamModel* model = services.catalogue->examModelsById.at(10);
  morvik::ExamQuestionList questions;
  // The size is tested after the push, so the list ends at four questions, or earlier if the model
  // has fewer.
  for (V2Question* question : services.catalogue->examModelQuestions.at(10)) {
    questions.push_back({question, model});
    if (questions.size() == 4) break;
  }
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/QuestionGallery.qml"));
  if (!window) {
    morvik::setAppQuestionScreenServices(nullptr);
    return 1;
  }
  const struct {
    const char* name;
    const char* mode;
    QSize size;
  } layouts[] = {
      {"panel", "nuvra", {800, 1000}},   {"wide", "nuvra", {1200, 700}},  {"wide_stacked", "nuvra", {1200, 850}},
      {"compact", "nuvra", {900, 500}},  {"official", "officialExam", {1280, 800}},
  };
  int failures = 0;
  for (const bool dark : {false, true}) {
    gallery::applyLook(dark);
    for (const auto& layout : layouts) {
      window->resize(layout.size);
      for (const char* state : {"open", "selected", "checked"}) {
        // The wide layout, checked, in the dark theme becomes
        // gallery_question_wide_checked_dark.png.
        const QString file = out.filePath(QStringLiteral("gallery_question_%1_%2_%3.png")
                                              .arg(QLatin1String(layout.name), QLatin1String(state), dark ? "dark" : "light"));
        // invokeMethod returns false when the page has no show function matching these argument
        // types. That state then counts as one failure and skips the shot and the hide.
        if (!QMetaObject::invokeMethod(window, "show", Q_ARG(QString, QString::fromLatin1(layout.mode)),
                                       Q_ARG(QVariant, QVariant::fromValue(questions)),
                                       Q_ARG(QVariant, QVariant::fromValue(morvik::ExamModelList{model})),
                                       Q_ARG(QString, QString::fromLatin1(state)))) {
          ++failures;
          continue;
        }
        if (!gallery::shoot(window, file)) ++failures;
        QMetaObject::invokeMethod(window, "hide");
        gallery::settle(window);
      }
    }
  }
  window->close();
  morvik::setAppQuestionScreenServices(nullptr);
  return failures;
}
