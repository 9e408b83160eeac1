/*
 * Runs the sign-out as a chain of awaited steps over functions the caller supplies. A shared slot
 * holds the run in progress: the first caller creates it and does the work, while later callers
 * wait for its signal and do nothing themselves. Joined callers also wake when a page refused, so
 * a completed task is no proof that anyone was signed out.
 */
#include "logout.h"

#include "notifications_service.h"

#include <QCoroSignal>
#include <QLoggingCategory>
#include <QObject>

#include <memory>

namespace morvik {

// The sign-out in progress; later callers wait for its end.
class LogoutRun : public QObject {
  Q_OBJECT
 public:
  bool done = false;
  void finish() {
    done = true;
    emit finished();
  }
 signals:
  void finished();
};

namespace {

Q_LOGGING_CATEGORY(lcLogout, "morvik.auth.logout", QtInfoMsg)

std::shared_ptr<LogoutRun>& runningLogout() {
  static std::shared_ptr<LogoutRun> run;
  return run;
}

// Takes the function by value, so that its captures live in this coroutine's frame until the work
// has ended.
QCoro::Task<> step(std::function<QCoro::Task<>()> work, const char* what) {
  try {
    co_await work();
  } catch (const std::exception& error) {
    qCWarning(lcLogout) << what << "failed:" << error.what();
  }
}

QCoro::Task<> withdrawPushToken(LogoutServices services) {
  std::exception_ptr failure;
  try {
    const std::optional<QString> token = co_await services.pushToken();
    if (token) co_await services.deletePushToken(*token);
  } catch (const push::MissingPluginException& missing) {
    // Having no push service is normal on some installations, so it is only logged, while other
    // failures reach the learner; neither stops the sign-out.
    qCDebug(lcLogout) << "no push service:" << missing.what();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) services.showFailure(failure);
}

QCoro::Task<> runLogout(LogoutServices services) {
  if (services.mayLeavePages) {
    const bool mayLeave = co_await services.mayLeavePages();
    if (!mayLeave) {
      qCInfo(lcLogout) << "the sign-out was refused by a page that may not go";
      co_return;
    }
  }
  co_await withdrawPushToken(services);
  co_await step(services.resetLearnerState, "resetting the learner's state");
  // Public learning gives up every account and the preferences; otherwise only the API token goes
  // and the preferences stay.
  if (services.publicLearning()) {
    co_await step(services.forgetAllAccounts, "forgetting every account");
    co_await step(services.clearStorage, "clearing the preferences");
  } else {
    co_await step(services.removeAuthToken, "removing the API token");
  }
  co_await step(services.signOut, "signing out of the account service");
  services.openStartRoute();
}

}  // namespace

QCoro::Task<> logout(LogoutServices services) {
  std::shared_ptr<LogoutRun> run = runningLogout();
  if (run) {
    // A signal emitted before the wait began would never arrive, hence the look at done first. The
    // local pointer keeps the run alive while waiting.
    if (!run->done) co_await qCoro(run.get(), &LogoutRun::finished);
    co_return;
  }
  run = std::make_shared<LogoutRun>();
  runningLogout() = run;
  try {
    co_await runLogout(std::move(services));
  } catch (const std::exception& error) {
    qCWarning(lcLogout) << "sign-out failed:" << error.what();
  }
  // The slot is emptied before the signal, so a waiter that calls logout() again on waking starts
  // a new run instead of joining the ended one.
  runningLogout().reset();
  run->finish();
}

}  // namespace morvik

#include "logout.moc"
