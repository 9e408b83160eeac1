/*
 * Builds five page descriptions from the loaded question catalogue and shoots them in four looks.
 * The catalogue has to be in the store first, because the topic and result states take their
 * questions from its index. The descriptions are built once and reused, so every look shows the
 * same questions. A catalogue without topics ends the run with 1.
 */
#include "overview_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"

#include "exam_question_result_data.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

QVariantList idsOf(const std::vector<V2Question*>& questions) {
  QVariantList ids;
  // The id is stored as a qint64 whatever its own integer type, so the page receives one fixed
  // type.
  for (const V2Question* question : questions) ids.append(QVariant::fromValue<qint64>(question->id));
  return ids;
}

// The first questions answered right, wrong and not at all in turn.
QVariant resultOf(const std::vector<V2Question*>& questions) {
  morvik::ExamQuestionResultData data;
  const morvik::AnswerState states[] = {morvik::AnswerState::correct, morvik::AnswerState::wrong,
                                        morvik::AnswerState::notAnswered};
  // Takes nine questions at most, which gives three of each answer state. With four questions the
  // states are correct, wrong, notAnswered and correct again.
  for (size_t i = 0; i < questions.size() && i < 9; ++i) {
    data.questions.push_back({questions[i], nullptr});
    data.answers.push_back(states[i % 3]);
  }
  return QVariant::fromValue(data);
}

}  // namespace

int shootOverviewGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!gallery::loadSampleLearner()) return 1;
  const morvik::CatalogIndex& index = morvik::ApiProvider::instance().questionCalculator().index();
  // front() below needs at least one topic.
  if (index.topics.empty()) return 1;

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/OverviewGallery.qml"));
  if (!window) return 1;
  const morvik::ViewTopic& topic = index.topics.front();
  const struct {
    const char* name;
    const char* kind;
    QVariantMap properties;
    const char* search;
    QVariantList expand;
  } states[] = {
      {"all", "overview", {{"title", "Frage suchen"}, {"source", "all"}, {"sort", "questionNrAsc"}}, "", {0}},
      {"search", "overview", {{"title", "Frage suchen"}, {"source", "all"}, {"sort", "questionNrAsc"}}, "vorrang", {0, 1}},
      {"topic", "overview",
       {{"title", "Thema"}, {"questionIds", idsOf(topic.questions)}, {"showGradeCards", true}, {"heroTagPrefix", "topic_"}},
       "", {}},
      {"saved_empty", "saved", {}, "", {}},
      {"result", "result", {{"title", "Ergebnis"}, {"resultData", resultOf(index.questions)}}, "", {0, 1, 2}},
  };
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const auto& state : states) {
      // The argument types have to match the page's show function, which takes two strings and two
      // variants here; on a mismatch the call fails and the page would not change.
      QMetaObject::invokeMethod(window, "show", Q_ARG(QString, QString::fromLatin1(state.kind)),
                                Q_ARG(QVariant, state.properties), Q_ARG(QString, QString::fromUtf8(state.search)),
                                Q_ARG(QVariant, state.expand));
      const QString file = out.filePath(
          QStringLiteral("gallery_overview_%1_%2_%3.png").arg(QLatin1String(state.name), dark ? "dark" : "light", size));
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      gallery::settle(window);
    }
  });
  window->close();
  return failures;
}
