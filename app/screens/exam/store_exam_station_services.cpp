/*
 * Implements the station services on top of the app's singletons: the store for data and requests,
 * Exam for the token and the mode, the navigator for screens. One instance serves all controllers
 * and keeps no data of its own. Changes to the token and the mode take effect in memory at once,
 * while saving them runs detached.
 */
#include "store_exam_station_services.h"

#include "exam_computer_socket.h"
#include "password_prompt.h"
#include "screens/question/store_exam_services.h"

#include "provider/api/api_provider.h"
#include "provider/api/api_provider_support.h"
#include "provider/exam.h"
#include "provider/learning/learning_engine.h"
#include "utils/exam_questions/exam_questions.h"
#include "utils/exam_questions/rng.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"
#include "utils/networking/api_endpoint.h"

#include "desktop_session.h"
#include "intl_localizations.h"
#include "keep_awake.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcExamStation, "morvik.exam.station", QtInfoMsg)

ApiProvider& store() { return ApiProvider::instance(); }

class StoreExamStationServices final : public ExamStationServices {
 public:
  QCoro::Task<QString> postV2ExamComputerToken(QString connectionCode) override {
    co_return (co_await store().postV2ExamComputerToken(connectionCode)).token;
  }
  QCoro::Task<> getV2ExamComputer(QString token) override { co_await store().getV2ExamComputer(token); }
  void setCode(QString token) override {
    // Set before the save starts, so code() returns the new token straight away, whether or not
    // the save has finished.
    Exam::setCode(std::move(token));
    detached(Exam::saveCode(), "keeping the exam-computer token");
  }
  void leaveExamMode() override {
    Exam::setActivated(false);
    detached(Exam::saveActivated(), "switching exam mode off");
    // The hold is registered under this object's address, so it must be released by the same
    // instance that took it in keepScreenAwake().
    KeepAwake::instance().release(this);
  }
  void restart() override { AppNavigator::replaceRouteNamed(NavigationRoute::fetcher); }
  void askPassword(std::function<void()> onSuccess) override { PasswordPrompt::instance().ask(std::move(onSuccess)); }

  const V2ExamComputer& examComputer() const override { return store().examComputer(); }
  const std::vector<V2LearningSession>& openSessions() const override {
    return store().examComputerOpenLearningSessions();
  }
  const QSet<QString>& startedSessionIds() const override { return store().startedExamSessionIds(); }
  V2ExamModel* examModel(qint64 id) const override {
    const auto& byId = store().questionCalculator().index().examModelsById;
    const auto found = byId.find(id);
    // An unknown id gives null, which the exam home records as a missing model.
    return found == byId.end() ? nullptr : found->second;
  }
  QString abbreviation(const V2ExamModel& examModel) const override {
    // A model without a usable translation yields an empty abbreviation.
    return store().localize(examModel.abbreviations).value_or(QString());
  }
  QString code() const override { return Exam::code(); }

  QCoro::Task<> getV2ExamComputerOpenLearningSessions(QString token) override {
    co_await store().getV2ExamComputerOpenLearningSessions(token);
  }
  void deleteCurrentLearningSession(QString token) override {
    detached(deleteSession(token), "clearing the station's session");
  }
  void enableChannel(QString token) override {
    net::ExamComputerSocket& socket = net::ExamComputerSocket::instance();
    socket.enable(net::ExamComputerSocket::channelUrl(net::apiEndpoint()), token);
    // A failed authentication must not stop the caller, which still has the list to load. It is
    // logged at debug level, below this category's default of info.
    try {
      socket.authenticate();
    } catch (const std::exception& error) {
      qCDebug(lcExamStation) << "authenticating the channel failed:" << error.what();
    }
  }
  net::ExamComputerSocket& channel() override { return net::ExamComputerSocket::instance(); }
  // Switched on after every load, off only when the station leaves exam mode.
  void keepScreenAwake() override { KeepAwake::instance().hold(this); }
  void signOffUser() override {
    qCInfo(lcExamStation) << "ending the desktop session";
    signOffDesktopSession(DesktopBus::process());
  }
  void setLocale(QString languageId) override { IntlLocalizations::setLocale({languageId, {}, {}}); }

  void openSettings() override { NuvraApp::context().push(materialPageRoute(u"ExamSettingsScreen"_qs, {})); }
  void openManualExam() override {
    NuvraApp::context().push(materialPageRoute(u"ExamModelsSelection"_qs, {{u"preselect"_qs, false}}));
  }
  bool startPlannedExam(QString sessionId, std::vector<V2ExamModel*> examModels) override {
    // One generator for the whole process, seeded once, so each exam continues the random sequence
    // instead of starting it again.
    static Rng rng = Rng::fromClock();
    QuestionScreenRequest request;
    // The request is local and the screen is pushed after the last model has been drawn, so each
    // early return of false leaves the navigation untouched.
    request.mode = QuestionScreenMode::officialExam;
    // An exam that misses a model or cannot draw one does not start.
    if (examModels.empty()) return false;
    for (V2ExamModel* examModel : examModels) {
      ExamQuestionList drawn =
          ExamQuestions::calculateExamQuestions(*examModel, store().questionCalculator().index(), rng);
      if (drawn.empty()) return false;
      // The questions are joined in the order of the models: 20 drawn for the first and 10 for the
      // second make one exam of 30, with the first model's in front.
      request.questions.insert(request.questions.end(), drawn.begin(), drawn.end());
    }
    request.examModels = examModels;
    request.learningSessionType = u"simulated_exam"_qs;
    PageRoute route = questionScreenRoute(request);
    // Ties the question screen to the planned session by its id.
    route.properties.insert(u"openLearningSession"_qs, sessionId);
    // In place of the greeting, which is on top.
    NuvraApp::context().push(std::move(route), [](int depthBefore) { return std::min(depthBefore, 1); });
    return true;
  }
  void after(std::chrono::milliseconds delay, std::function<void()> run) override {
    // Bound to the application object and not to the caller, so the callback also runs after a
    // controller is gone and has to guard its own pointers.
    QTimer::singleShot(delay, qApp, std::move(run));
  }
  void deactivateExamMode() override {
    Exam::setActivated(false);
    detached(Exam::saveActivated(), "switching exam mode off");
    // Beyond what leaveExamMode() does, this also forgets the token, in memory and in the saved
    // state.
    setCode(QString());
    KeepAwake::instance().release(this);
  }
  void exitProcess(std::chrono::milliseconds delay) override {
    // Even with a delay of 0 the exit waits for the event loop, so the calling method returns
    // first.
    QTimer::singleShot(delay, qApp, [] { QCoreApplication::exit(0); });
  }

 private:
  // A coroutine with its own copy of the token, because nobody awaits it and the caller's string
  // may be gone before the request ends.
  static QCoro::Task<> deleteSession(QString token) {
    co_await store().deleteV2ExamComputerCurrentLearningSession(token);
  }
};

}  // namespace

std::shared_ptr<ExamStationServices> storeExamStationServices() {
  // Created on first use and shared from then on. A second instance would have another address and
  // could not release the first one's hold on the screen.
  static const std::shared_ptr<ExamStationServices> services = std::make_shared<StoreExamStationServices>();
  return services;
}

}  // namespace morvik
