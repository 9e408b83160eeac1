/*
 * Runs both sign-ins through handle(), which raises the loading flag, awaits the given action,
 * moves on if someone is signed in and hands a failure to report(). The callers do not await these
 * coroutines, so the controller is held through a QPointer that is checked after a wait.
 */
#include "login_controller.h"

#include "account_service.h"
#include "localized_message.h"
#include "request_failure_report.h"

#include <QLoggingCategory>

namespace morvik {

Q_LOGGING_CATEGORY(lcLogin, "morvik.auth.login", QtInfoMsg)

namespace {

// The returned flag is not used; handle() goes by isSignedIn() instead.
QCoro::Task<> googleAction(LoginServices* services) {
  // A cancelled sign-in leaves the screen as it is.
  co_await services->signInWithGoogle();
}

}  // namespace

LoginController::LoginController(QObject* parent) : LoginController(appLoginServices(), parent) {}

LoginController::LoginController(LoginServices& services, QObject* parent) : QObject(parent), services_(&services) {}

void LoginController::signInWithMail(const QString& email, const QString& password) {
  // The action owns copies of both texts, because handle() outlives this call once it waits.
  handle(this, services_, [email, password](LoginServices* services) { return mailAction(services, email, password); });
}

void LoginController::signInWithGoogle() {
  QPointer<LoginController> self = this;
  handle(this, services_, [self](LoginServices* services) {
    // Runs beside the sign-in without being awaited; whichever ends first takes the overlay away.
    resetLoadingLater(self, services);
    return googleAction(services);
  });
}

QCoro::Task<> LoginController::mailAction(LoginServices* services, QString email, QString password) {
  // With both fields empty only the missing e-mail is reported. The throw surfaces at the co_await
  // in handle(), like a failure of the service.
  if (email.isEmpty()) throw LocalizedAuthErrorMessages::noMailProvided();
  if (password.isEmpty()) throw LocalizedAuthErrorMessages::noPasswordProvided();
  co_await services->signInWithMail(email, password);
}

QCoro::Task<> LoginController::resetLoadingLater(QPointer<LoginController> self, LoginServices* services) {
  co_await services->wait(std::chrono::seconds(3));
  if (self) self->setLoading(false);
}

QCoro::Task<> LoginController::handle(QPointer<LoginController> self, LoginServices* services, Action action) {
  // A QCoro task starts running at once, so the controller still exists here; after the first wait
  // it may not.
  self->setLoading(true);
  std::exception_ptr failure;
  try {
    co_await action(services);
    // Needs only the services, so the route changes even if the controller went during the
    // sign-in.
    if (services->isSignedIn()) services->replaceRouteNamed(NavigationRoute::fetcher);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) self->report(failure);
  self->setLoading(false);
}

void LoginController::report(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const net::AccountAuthException& error) {
    const QHash<QString, LocalizedMessage> messages = LocalizedFirebaseErrorMessages::login();
    const auto known = messages.constFind(error.code());
    // A code without an entry still gets a message: code "abc" with the text "xyz" is shown as
    // "abc - xyz".
    const LocalizedMessage message =
        known != messages.constEnd()
            ? *known
            : LocalizedErrorMessages::unknownError(error.code() + u" - "_qs + QString::fromUtf8(error.what()));
    emit messageShown(message.title(), message.message());
  } catch (const std::exception& error) {  // a LocalizedMessage keeps its texts
    qCDebug(lcLogin) << "sign-in failed:" << error.what();
    emit failed(failureForQml(error));
  } catch (...) {
    emit failed({{u"type"_qs, u"other"_qs}, {u"text"_qs, u"unknown failure"_qs}});
  }
}

void LoginController::setLoading(bool loading) {
  if (loading == loading_) return;
  loading_ = loading;
  emit loadingChanged();
}

}  // namespace morvik

#include "moc_login_controller.cpp"
