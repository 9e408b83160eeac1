/*
 * Runs the start decision for the start screen, builds the sign-out services from the process's
 * singletons and relays dialog requests to QML. start() first sets up the sign-out of public
 * stations and the lock-down watch, then hands the decision a callback that reports back only if
 * it ended at a dialog. AuthSession offers views the same sign-out that the public station uses in
 * a changed form.
 */
#include "data_fetcher_controller.h"

#include "process_start_services.h"
#include "start_decision.h"
#include "start_dialogs.h"

#include "notifications_service.h"
#include "offline_services.h"
#include "preference_keys.h"
#include "provider/api/api_provider.h"
#include "provider/auth/firebase_auth_provider.h"
#include "provider/auth/logout.h"
#include "provider/exam.h"
#include "provider/public_learning.h"
#include "request_failure_report.h"
#include "utils/navigation/app_navigator.h"
#include "utils/startup/window_frame_kit.h"

#include <QJSEngine>
#include <QPointer>

namespace morvik {

namespace {

// Awaits the task and drops its flag, to fit services that return no value. The task is taken by
// value, so it lives in this coroutine's frame until it is done.
QCoro::Task<> discardedTask(QCoro::Task<bool> task) { co_await std::move(task); }

}  // namespace

QString failureTitleOf(std::exception_ptr failure) {
  if (!failure) return {};
  try {
    // An exception_ptr can be looked into only by throwing it again. A null pointer was answered
    // above; something not derived from std::exception gives an empty title.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return classifyFailure(FailureReport::fromVariant(failureForQml(error)), {}).title;
  } catch (...) {
  }
  return {};
}

// Builds a fresh set on each call, so a caller may replace single services without touching anyone
// else's. The singletons are looked up when a service runs, not when the set is built.
LogoutServices processLogoutServices() {
  LogoutServices services;
  services.suspendReplay = [] { return net::suspendOfflineQueueFlush(); };
  services.resumeReplay = [] { net::resumeOfflineQueueFlush(); };
  services.sendPendingWrites = [] { return net::flushOfflineQueue(); };
  services.mayLeavePages = [] { return NuvraApp::context().mayLeaveAll(); };
  services.pushToken = [] { return push::NotificationsService::getFirebaseToken(); };
  // The token is a by-value parameter, so the coroutine keeps its own copy during the request. The
  // lambda captures nothing, so the coroutine does not depend on the lambda object staying alive.
  services.deletePushToken = [](QString token) -> QCoro::Task<> {
    V2FcmToken body;
    body.token = token;
    co_await ApiProvider::instance().deleteV2StudentFcmToken(body);
  };
  services.showFailure = [](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      StartDialogs::instance().handleFailure(failureForQml(error), {});
    } catch (...) {
    }
  };
  services.resetLearnerState = [] { return ApiProvider::instance().resetLearnerState(); };
  services.publicLearning = [] { return PublicLearning::active(); };
  services.forgetAllAccounts = [] { return net::forgetAllAccounts(); };
  services.clearStorage = [] { return discardedTask(storage::Preference::clearStorage()); };
  services.removeAuthToken = [] { return discardedTask(storage::Preferences::authToken().remove()); };
  services.signOut = [] { return FirebaseAuthProvider::instance().signOut(); };
  services.openStartRoute = [] {
    AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher, Navigator::Removal::forced);
  };
  return services;
}

void DataFetcherController::setTicketCode(const QString& code) {
  // Without this test, setting the same code again would notify bindings for nothing.
  if (code == ticketCode_) return;
  ticketCode_ = code;
  emit ticketCodeChanged();
}

void DataFetcherController::start() {
  if (started_) return;
  started_ = true;
  // The idle sign-out of a public station is the ordinary one, but asks no page: nobody is there to
  // answer. A drive being edited stays kept on disk for its learner.
  PublicLearning::configure(
      [] {
        LogoutServices services = processLogoutServices();
        // Empties the service in this call's own set; AuthSession::logout() still gets the full
        // one.
        services.mayLeavePages = {};
        return logout(std::move(services));
      },
      [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher, Navigator::Removal::forced); });
  // A lock-down that the host refuses after the start (a grab refused) ends exam mode too: the
  // start decision then shows why.
  static const bool lockDownWatched = [] {
    whenHostLockDownRefusedLater([] {
      // Asked when the refusal arrives, since exam mode may have changed after the registration.
      if (Exam::activated())
        AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher, Navigator::Removal::forced);
    });
    return true;
  }();
  Q_UNUSED(lockDownWatched);
  QPointer<DataFetcherController> screen(this);  // the jobs never keep the screen
  StartDecision(processStartServices())
      .start(ticketCode_.isEmpty() ? std::nullopt : std::optional<QString>(ticketCode_),
             [screen](StartOutcome outcome, std::exception_ptr cause) {
               // The screen may be gone by the time the decision ends. Outcomes other than a
               // dialog leave its properties as they are.
               if (!screen || outcome != StartOutcome::dialog) return;
               // Title and flag share one notify signal, so both are set before it is emitted.
               screen->failureTitle_ = failureTitleOf(cause);
               screen->endedAtDialog_ = true;
               emit screen->endedAtDialogChanged();
             });
}

// The QML engine calls this to get the singleton. One object serves all callers, so the signal
// relays below are connected once and dialogs are not announced twice.
AuthSession* AuthSession::create(QQmlEngine*, QJSEngine*) {
  static auto* session = [] {
    auto* created = new AuthSession;
    // Keeps a QML engine from deleting the object, which the static pointer goes on using.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    connect(&StartDialogs::instance(), &StartDialogs::nativeDialogRequested, created,
            &AuthSession::nativeDialogRequested);
    connect(&StartDialogs::instance(), &StartDialogs::failureDialogRequested, created,
            &AuthSession::failureDialogRequested);
    return created;
  }();
  return session;
}

// The qualified name is needed: a plain logout would find this member first. The returned task is
// not awaited.
void AuthSession::logout() { morvik::logout(processLogoutServices()); }

void AuthSession::runDialogAction(int actionId) { StartDialogs::instance().runAction(actionId); }

}  // namespace morvik

#include "moc_data_fetcher_controller.cpp"
