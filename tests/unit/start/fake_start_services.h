/*
 * Stands in for the services the start decision calls: a test sets the answers in public fields,
 * then reads the log and the recorded dialogs. Network calls share one path through request(),
 * which logs, waits on a timer and then returns or throws as scripted. Token, sign-out, navigation
 * and dialog calls skip that path and act on the fields directly. settle() keeps the event loop
 * turning for work that no test awaits.
 */
#pragma once
// The start decision's seam, recorded: every call goes into the log in the order it was made;
// requests answer on a later turn of the event loop (after their scripted delay) or fail with
// their scripted status.

#include "screens/auth/decider/start_decision.h"

#include "notifications_service.h"
#include "provider/learning/learning_engine.h"
#include "parse_by_type.h"
#include "request_exception.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QTimer>

namespace morvik::test {

class FakeStartServices : public StartDecisionServices {
 public:
  QStringList log;
  // The keys here and in delayMs are the full logged names, argument included, such as
  // "v2/student/language de".
  QHash<QString, int> failWith;  // request → status (0: no connection, -1: an unreadable answer)
  QHash<QString, int> delayMs;
  std::optional<QString> storedToken;
  bool signedIn = false;
  bool exam = false;
  bool lockDownRefused = false;
  QString examToken;
  qint64 minBuild = 0;
  qint64 build = 10;
  // While this is false, pushToken() throws and the value of push does not matter.
  bool pushService = false;
  std::optional<QString> push;
  QString preferred = u"de"_qs;
  bool chosenLanguage = false;
  std::optional<QString> lastShown;  // the language kept from the last run
  bool introThrows = false;
  bool mainEditionValue = true;
  LoadedLearner learnerOnLoad;
  // Empty until getV2Student() has succeeded, which copies learnerOnLoad into it.
  std::optional<LoadedLearner> loadedLearner;
  LearningEngine engine;
  StartRunState state;
  struct Dialog {
    QString title;
    QString message;
    QVariantMap params;
    std::function<void()> action;
  };
  QList<Dialog> nativeDialogs;
  QList<std::function<void()>> failureDialogs;  // their confirm actions (possibly empty)

  // The name is taken by value because the coroutine resumes after the caller's temporary string
  // is gone.
  QCoro::Task<> request(QString name) {
    // Logged before the wait, so requests that are still pending or fail later appear as well.
    log << name;
    QTimer timer;
    timer.setSingleShot(true);
    // Even a delay of 0 goes through the event loop, so a caller does not get its answer within
    // the same turn.
    timer.start(delayMs.value(name, 0));
    co_await timer;
    // Looked up after the wait, so a failure set while the request is pending still takes effect.
    if (failWith.contains(name)) {
      const int status = failWith.value(name);
      net::HttpRequest sent("GET", QUrl(u"http://127.0.0.1/"_qs + name));
      if (status == 0) throw net::RequestException(net::RequestFailureKind::connectionError, sent);
      if (status < 0) throw net::ResponseTypeError("expected an object");
      // Any positive status travels in a response, so that the code under test can tell, say, 401
      // from 500.
      net::HttpResponse answer;
      answer.statusCode = status;
      throw net::RequestException(net::RequestFailureKind::badResponse, sent, answer);
    }
  }

  QCoro::Task<qint64> getMinBuildNumber() override {
    co_await request(u"app/settings"_qs);
    const qint64 minimum = minBuild;
    co_return minimum;
  }
  QCoro::Task<> getV2Languages() override { return request(u"v2/languages"_qs); }
  QCoro::Task<> getV2Student() override {
    co_await request(u"v2/student"_qs);
    // Not reached when the request throws, so a failed load leaves the learner as it was.
    loadedLearner = learnerOnLoad;
  }
  std::optional<LoadedLearner> learner() const override { return loadedLearner; }
  std::optional<QString> languageId() const override { return u"de"_qs; }
  QCoro::Task<> getV2StudentQuestionCatalogs() override { return request(u"v2/student/question/catalogs"_qs); }
  QCoro::Task<> getV2StudentQuestionProgress() override { return request(u"v2/student/question/progress"_qs); }
  QCoro::Task<> getV2StudentEducation() override { return request(u"v2/student/education"_qs); }
  QCoro::Task<> getV2StudentNotifications() override { return request(u"v2/student/notifications"_qs); }
  QCoro::Task<> getV2StudentLogbook() override { return request(u"v2/student/logbook"_qs); }
  QCoro::Task<> getV2StudentFeedbackOptionCategories() override {
    return request(u"v2/student/feedback/option-categories"_qs);
  }
  QCoro::Task<> getV2StudentLearningResources() override { return request(u"v2/student/learning-resources"_qs); }
  QCoro::Task<> getV2ExamComputer(QString) override { return request(u"v2/exam-computer"_qs); }
  QCoro::Task<> getV2ExamComputerOpenLearningSessions(QString) override {
    return request(u"v2/exam-computer/open-learning-sessions"_qs);
  }
  QCoro::Task<> getV2ExamComputerQuestionCatalogs(QString) override {
    return request(u"v2/exam-computer/question-catalogs"_qs);
  }
  QCoro::Task<QString> postV2AuthAuthToken(QString ticket) override {
    // For the ticket "abc" this logs "v2/auth/auth-token abc" and returns "token-of-abc".
    co_await request(u"v2/auth/auth-token "_qs + ticket);
    co_return u"token-of-"_qs + ticket;
  }
  QCoro::Task<> patchV2StudentLanguagePreferred(QString code) override {
    return request(u"v2/student/language "_qs + code);
  }
  QCoro::Task<bool> getUserIsEmployee() override {
    co_await request(u"user"_qs);
    co_return false;
  }
  QCoro::Task<> getUserCourses() override { return request(u"user/courses"_qs); }
  QCoro::Task<> getUserDrivingLessons() override { return request(u"user/driving-lessons"_qs); }
  QCoro::Task<> getEmployeeColleagues() override { return request(u"employee/colleagues"_qs); }
  QCoro::Task<> putV2StudentFcmToken(QString token) override { return request(u"v2/student/fcm-token "_qs + token); }
  QCoro::Task<> resetLearnerState() override {
    // Does not go through request(), so it neither waits nor can be made to fail by failWith.
    log << u"reset learner"_qs;
    co_return;
  }
  QuestionCalculator& questionCalculator() override { return engine; }

  QCoro::Task<std::optional<QString>> authToken() override {
    std::optional<QString> token = storedToken;  // co_return would move a member out
    co_return token;
  }
  QCoro::Task<> setAuthToken(QString token) override {
    log << u"store token "_qs + token;
    // A later authToken() returns this value, so one fake can play a second start with the token
    // kept.
    storedToken = token;
    co_return;
  }
  QCoro::Task<> removeAuthToken() override {
    log << u"remove token"_qs;
    storedToken.reset();
    co_return;
  }
  bool examActivated() const override { return exam; }
  bool examLockDownRefused() const override { return lockDownRefused; }
  QCoro::Task<QString> examCode() override {
    // Copied first for the same reason as in authToken(), so that a second call still finds the
    // code.
    QString code = examToken;
    co_return code;
  }
  bool isSignedIn() const override { return signedIn; }
  QCoro::Task<> signOut() override {
    log << u"sign out"_qs;
    // The stored token stays; dropping it is a separate call with its own log entry.
    signedIn = false;
    co_return;
  }
  QCoro::Task<std::optional<QString>> pushToken() override {
    // Thrown inside a coroutine, so the caller meets the exception when it awaits the task and not
    // at the call itself.
    if (!pushService) throw push::MissingPluginException("no messaging");
    std::optional<QString> token = push;
    co_return token;
  }

  QString preferredLanguageCode() const override { return preferred; }
  void setLocale(QString code) override { log << u"locale "_qs + code; }
  bool languageChosen() const override { return chosenLanguage; }
  QCoro::Task<std::optional<QString>> lastDisplayLanguage() override {
    std::optional<QString> shown = lastShown;
    co_return shown;
  }

  void replaceRouteNamed(NavigationRoute route) override {
    // Thrown before the log entry, so a failed replacement leaves no trace in the log.
    if (route == NavigationRoute::intro && introThrows) throw std::logic_error("no navigator");
    log << u"replace "_qs + toString(route);
  }
  void clearAllAndNavigateNamed(NavigationRoute route) override { log << u"clear "_qs + toString(route); }
  void replaceWithPage(QString page, QVariantMap) override { log << u"page "_qs + page; }
  QCoro::Task<> showDifferentLanguageScreen() override {
    log << u"language screen"_qs;
    // Stands for the user's tap that leaves the screen: delayMs under "(Weiter)" sets how long the
    // screen stays open, and the log gets this second entry.
    co_await request(u"(Weiter)"_qs);
  }

  void showNativeDialog(QString title, QString message, QVariantMap params, QString,
                        std::function<void()> action) override {
    log << u"dialog "_qs + title;
    // The action is kept and not run, so a test plays the tap on the button by calling it.
    nativeDialogs.append({title, message, params, std::move(action)});
  }
  void handleFailure(std::exception_ptr, std::function<void()> confirm) override {
    // The exception itself is not recorded, so the log tells that a failure was shown but not
    // which one.
    log << u"error dialog"_qs;
    failureDialogs.append(std::move(confirm));
  }

  bool mainEdition() const override { return mainEditionValue; }
  QString editionTitle() const override { return u"Vallomir"_qs; }
  qint64 buildNumber() const override { return build; }
  // A fixed moment, so decisions that depend on the time do not change with the day of the run.
  DateTime now() const override { return DateTime::fromMicrosecondsSinceEpoch(1'765'000'000'000'000, false); }
  // Handed out by reference, so what one start decision writes is there for the next one on the
  // same fake.
  StartRunState& runState() override { return state; }
};

// Spins the event loop for a while, so that work nobody waits for can finish.
inline void settle(int ms = 60) {
  // Takes at least the given time even when nothing is pending. A request delayed by 100 ms is not
  // finished after the default 60, so longer scripted delays need a larger value.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace morvik::test
