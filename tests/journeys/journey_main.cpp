// The journey runner: the whole root view against the sample back-end. The learner's records
// are loaded into the store the way the start decision loads them, and the helper `journey`
// saves each step's picture under the build folder's tests/artifacts/journeys/.

#include "fake_backend.h"
#include "intl_setup.h"
#include "run_task.h"

#include "exam_question_result_data.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "question_screen_request.h"
#include "utils/networking/api_endpoint.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {

QCoro::Task<> loadLearner() {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  co_await store.getV2Languages();
  co_await store.getV2Student();
  co_await store.getV2StudentQuestionCatalogs();
  co_await store.getV2StudentQuestionProgress();
  co_await store.questionCalculator().updateQuestionAnswers();
}

}  // namespace

class Journey : public QObject {
  Q_OBJECT

 public:
  // Loads the sample learner, her catalogue and her progress; false on a failure.
  Q_INVOKABLE bool loadLearner() {
    try {
      morvik::test::runTask(::loadLearner());
      return true;
    } catch (const std::exception& failure) {
      qWarning("loading the learner failed: %s", failure.what());
      return false;
    }
  }

  // Where a step's picture goes.
  Q_INVOKABLE QString artifact(const QString& journey, const QString& name) const {
    const QDir folder(QStringLiteral(MORVIK_JOURNEY_ARTIFACTS "/") + journey);
    folder.mkpath(QStringLiteral("."));
    return folder.filePath(name);
  }

  Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo(path).size() > 0; }

  // The main questions of an exam, and whether each additional question stands behind its main.
  Q_INVOKABLE int mainQuestions(const QVariant& questions) const {
    const auto& index = morvik::ApiProvider::instance().questionCalculator().index();
    int mains = 0;
    for (const morvik::V2ExamQuestion& q : questions.value<morvik::ExamQuestionList>())
      mains += index.additionalQuestionIds.contains(q.question->id) ? 0 : 1;
    return mains;
  }
  Q_INVOKABLE bool additionalQuestionsBehindTheirMain(const QVariant& questions) const {
    const auto& index = morvik::ApiProvider::instance().questionCalculator().index();
    const auto list = questions.value<morvik::ExamQuestionList>();
    for (size_t i = 0; i < list.size(); ++i) {
      if (!index.additionalQuestionIds.contains(list[i].question->id)) continue;
      if (i == 0 || list[i - 1].question->additionalQuestionID != list[i].question->id) return false;
    }
    return true;
  }

  // A finished exam of these questions: every fourth answer wrong.
  Q_INVOKABLE QVariant resultOf(const QVariant& questions) const {
    morvik::ExamQuestionResultData data;
    data.questions = questions.value<morvik::ExamQuestionList>();
    for (size_t i = 0; i < data.questions.size(); ++i)
      data.answers.push_back(i % 4 == 3 ? morvik::AnswerState::wrong : morvik::AnswerState::correct);
    return QVariant::fromValue(data);
  }
};

class Setup : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  morvik::test::FakeBackend backend_;
  Journey journey_;

 public slots:
  void applicationAvailable() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("XDG_CACHE_HOME", home_.filePath(QStringLiteral("cache")).toLocal8Bit());
    backend_.loadFixtures(QStringLiteral(MORVIK_FIXTURES_DIR "/routes.json"));
    backend_.start();
    morvik::net::setApiEndpoint(backend_.baseUrl().toString());
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    initLocalization(*engine);
    engine->rootContext()->setContextProperty(QStringLiteral("journey"), &journey_);
  }
};

QUICK_TEST_MAIN_WITH_SETUP(journeys, Setup)

#include "journey_main.moc"
