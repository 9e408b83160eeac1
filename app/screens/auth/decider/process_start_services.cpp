/*
 * Carries out what the start decision asks for by passing each request to the process's API
 * provider, preferences, sign-in, exam, language, navigation and dialog objects. Many requests
 * drop their response, and learner() and languageId() read what the provider holds at that moment.
 * The adapter keeps one piece of state of its own, the run state, which decisions share because
 * processStartServices() hands out a single instance. Showing the language screen is the one
 * navigation step that waits, by watching the root navigator until that route has gone.
 */
#include "process_start_services.h"

#include "start_dialogs.h"

#include "notifications_service.h"
#include "preferred_locale.h"
#include "preference_keys.h"
#include "provider/api/api_provider.h"
#include "provider/auth/firebase_auth_provider.h"
#include "provider/display_language.h"
#include "provider/exam.h"
#include "provider/learning/learning_engine.h"
#include "models/v2_ticket.h"
#include "request_failure_report.h"
#include "utils/config/app_version.h"
#include "utils/config/flavor.h"
#include "utils/navigation/app_navigator.h"
#include "utils/navigation/navigator.h"
#include "utils/startup/window_frame_kit.h"

#include "intl_localizations.h"

#include <QCoroSignal>
#include <QStringList>

#include <algorithm>
#include <QLocale>
#include <QPointer>

namespace morvik {

// Folds three signals into one, so a coroutine can wait for whichever comes first. destroyed is
// among them because a navigator that goes away sends no further push or pop, and the waiter would
// hang.
RouteWatch::RouteWatch(Navigator* navigator) {
  connect(navigator, &Navigator::pushed, this, &RouteWatch::changed);
  connect(navigator, &Navigator::popped, this, &RouteWatch::changed);
  connect(navigator, &QObject::destroyed, this, &RouteWatch::changed);
}

namespace {

// Waits for the task and drops its value, so requests with different result types fit one
// interface. An exception still passes through to whoever awaits.
template <class T>
QCoro::Task<> discarded(QCoro::Task<T> task) {
  co_await std::move(task);
}

// Waits until the route has left the root stack (pushed over and removed, or popped).
QCoro::Task<> routeGone(int routeId) {
  // Turns null when the navigator is destroyed, which ends the loop instead of reading a dead
  // object.
  QPointer<Navigator> navigator = &NuvraApp::context();
  // Checked before the first wait, so a route that has already gone returns at once, and again
  // after each change, since a push or pop may concern another route.
  while (navigator && navigator->routeIds().contains(routeId)) {
    // A new watch for each round, connected before the coroutine suspends. There is no suspension
    // between the check and the connection, so no change on this thread slips through.
    RouteWatch watch(navigator.data());
    co_await qCoro(&watch, &RouteWatch::changed);
  }
}

// The members that name their type co_await or co_return the request themselves; the others return
// the provider's task directly or through discarded().
class ProcessStartServices final : public StartDecisionServices {
 public:
  ApiProvider& store() { return ApiProvider::instance(); }

  QCoro::Task<qint64> getMinBuildNumber() override { co_return (co_await store().getAppSettings()).minBuildNumber; }
  QCoro::Task<> getV2Languages() override { return discarded(store().getV2Languages()); }
  QCoro::Task<> getV2Student() override { return discarded(store().getV2Student()); }
  // Copies just the fields the decision needs, so the result stays valid if the provider's student
  // changes later. ticketCode stays unset for a student without a ticket, and no student gives
  // nullopt.
  std::optional<LoadedLearner> learner() const override {
    const std::optional<V2Student>& student = ApiProvider::instance().student();
    if (!student) return std::nullopt;
    LoadedLearner learner;
    learner.insertFakeLearningData = student->insertFakeLearningData;
    if (student->ticket) learner.ticketCode = student->ticket->code;
    return learner;
  }
  std::optional<QString> languageId() const override {
    // The provider answers with a pointer that may be null; the id is copied out, so the caller
    // holds no pointer into the provider.
    const V2Language* language = ApiProvider::instance().language();
    return language ? std::optional<QString>(language->id) : std::nullopt;
  }
  QCoro::Task<> getV2StudentQuestionCatalogs() override { return discarded(store().getV2StudentQuestionCatalogs()); }
  QCoro::Task<> getV2StudentQuestionProgress() override { return discarded(store().getV2StudentQuestionProgress()); }
  QCoro::Task<> getV2StudentEducation() override { return discarded(store().getV2StudentEducation()); }
  QCoro::Task<> getV2StudentNotifications() override { return discarded(store().getV2StudentNotifications()); }
  QCoro::Task<> getV2StudentLogbook() override { return discarded(store().getV2StudentLogbook()); }
  QCoro::Task<> getV2StudentFeedbackOptionCategories() override {
    return discarded(store().getV2StudentFeedbackOptionCategories());
  }
  QCoro::Task<> getV2StudentLearningResources() override {
    return discarded(store().getV2StudentLearningResources());
  }
  // The token is taken by value and so lives in the coroutine's frame for the whole request, even
  // when the caller's string is gone.
  QCoro::Task<> getV2ExamComputer(QString token) override { co_await store().getV2ExamComputer(token); }
  QCoro::Task<> getV2ExamComputerOpenLearningSessions(QString token) override {
    co_await store().getV2ExamComputerOpenLearningSessions(token);
  }
  QCoro::Task<> getV2ExamComputerQuestionCatalogs(QString token) override {
    co_await store().getV2ExamComputerQuestionCatalogs(token);
  }
  // Trades the ticket for an auth token and returns only the token. It is not stored here; that is
  // the job of setAuthToken().
  QCoro::Task<QString> postV2AuthAuthToken(QString ticket) override {
    V2AuthPost body;
    body.ticket = ticket;
    co_return (co_await store().postV2AuthAuthToken(body)).token;
  }
  QCoro::Task<> patchV2StudentLanguagePreferred(QString languageCode) override {
    co_await store().patchV2StudentLanguagePreferred(languageCode);
  }
  // Asks for the user on each call and counts as an employee one whose employee edge is present.
  QCoro::Task<bool> getUserIsEmployee() override { co_return (co_await store().getUser()).edges.employee != nullptr; }
  QCoro::Task<> getUserCourses() override { return discarded(store().getUserCourses()); }
  QCoro::Task<> getUserDrivingLessons() override { return discarded(store().getUserDrivingLessons()); }
  QCoro::Task<> getEmployeeColleagues() override { return discarded(store().getEmployeeColleagues()); }
  QCoro::Task<> putV2StudentFcmToken(QString token) override {
    V2FcmToken body;
    body.token = token;
    co_await store().putV2StudentFcmToken(body);
  }
  QCoro::Task<> resetLearnerState() override { return store().resetLearnerState(); }
  QuestionCalculator& questionCalculator() override { return store().questionCalculator(); }

  QCoro::Task<std::optional<QString>> authToken() override { return storage::Preferences::authToken().value(); }
  QCoro::Task<> setAuthToken(QString token) override { co_await storage::Preferences::authToken().set(token); }
  QCoro::Task<> removeAuthToken() override { co_await storage::Preferences::authToken().remove(); }
  bool examActivated() const override { return Exam::activated(); }
  // True for a refusal alone; other lock-down states count as not refused.
  bool examLockDownRefused() const override { return hostLockDown() == HostLockDown::refused; }
  // The code is at hand already; co_return merely wraps it in the task the interface asks for, so
  // there is nothing to wait for.
  QCoro::Task<QString> examCode() override { co_return Exam::code(); }
  bool isSignedIn() const override { return FirebaseAuthProvider::instance().isSignedIn(); }
  QCoro::Task<> signOut() override { return FirebaseAuthProvider::instance().signOut(); }
  QCoro::Task<std::optional<QString>> pushToken() override { return push::NotificationsService::getFirebaseToken(); }

  QString preferredLanguageCode() const override { return getPreferredLocale(); }
  // Fills in the language code alone and leaves the other two parts of the locale empty.
  void setLocale(QString languageCode) override { IntlLocalizations::setLocale({languageCode, {}, {}}); }
  bool languageChosen() const override { return IntlLocalizations::localeChosen(); }
  QCoro::Task<std::optional<QString>> lastDisplayLanguage() override { return DisplayLanguage::restore(); }

  void replaceRouteNamed(NavigationRoute route) override { AppNavigator::replaceRouteNamed(route); }
  // The start decision's outcome replaces the pages it was started over (after an expired sign-in,
  // the home page), unasked: nothing there could be saved under a credential that is gone. A drive
  // being edited stays kept on disk, and its learner's next home page offers it back.
  void clearAllAndNavigateNamed(NavigationRoute route) override {
    AppNavigator::clearAllAndNavigateNamed(route, Navigator::Removal::forced);
  }
  void replaceWithPage(QString page, QVariantMap properties) override {
    NuvraApp::context().push(materialPageRoute(std::move(page), std::move(properties)),
                             [](int depthBefore) { return std::min(depthBefore, 1); });
  }
  QCoro::Task<> showDifferentLanguageScreen() override {
    // push() returns the new route's id, and the wait goes by this id rather than by depth,
    // because other pages may come and go on top meanwhile.
    const int routeId =
        NuvraApp::context().push(fadePageRoute(u"DifferentLanguageScreen"_qs, {{u"animateEntrance"_qs, true}}),
                                 [](int depthBefore) { return std::min(depthBefore, 1); });
    // Holds the caller until the language screen has left the stack, so its next step does not run
    // while the screen is still there.
    co_await routeGone(routeId);
  }

  void showNativeDialog(QString title, QString message, QVariantMap params, QString option,
                        std::function<void()> action) override {
    // The action is moved on, since it is handed over once and not needed here again.
    StartDialogs::instance().showNativeDialog(title, message, params, option, std::move(action));
  }
  // The failure must not be null, as rethrow_exception requires an exception to throw. confirm
  // goes to the dialogs in both branches.
  void handleFailure(std::exception_ptr failure, std::function<void()> confirm) override {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      StartDialogs::instance().handleFailure(failureForQml(error), std::move(confirm));
    } catch (...) {
      // Something thrown that is not a std::exception carries no readable text, so a fixed
      // description stands in and the learner still gets a dialog.
      StartDialogs::instance().handleFailure({{u"type"_qs, u"other"_qs}, {u"text"_qs, u"unknown failure"_qs}},
                                             std::move(confirm));
    }
  }

  bool mainEdition() const override { return F::appFlavor() == Flavor::nuvra; }
  QString editionTitle() const override { return F::title(); }
  // Text that is not a number gives 0, as toLongLong reports failure that way.
  qint64 buildNumber() const override { return appBuildNumber().toLongLong(); }
  DateTime now() const override { return DateTime::now(); }
  // Handed out by reference, so what one decision writes is there for the next one in the same
  // process.
  StartRunState& runState() override { return runState_; }

 private:
  StartRunState runState_;
};

}  // namespace

std::shared_ptr<StartDecisionServices> processStartServices() {
  // Created on the first call and kept for the life of the process. Callers share ownership, so a
  // decision still running can hold on to it.
  static const std::shared_ptr<StartDecisionServices> services = std::make_shared<ProcessStartServices>();
  return services;
}

}  // namespace morvik

#include "moc_process_start_services.cpp"
