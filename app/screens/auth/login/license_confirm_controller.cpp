/*
 * Trades a ticket code for a token and stores it, then either goes to the fetcher route or loads
 * the student, saves the preferred language and opens the language screen. submit() raises the
 * busy flag and starts a coroutine that nobody awaits; it reaches the controller only through a
 * QPointer. A failure in any step ends in report(), which picks one signal for it.
 */
#include "license_confirm_controller.h"

#include "capitalize_words.h"
#include "preferred_locale.h"
#include "request_exception.h"
#include "request_failure_report.h"

#include <QLoggingCategory>

namespace morvik {

Q_LOGGING_CATEGORY(lcTicketConfirm, "morvik.auth.ticket", QtInfoMsg)

LicenseConfirmController::LicenseConfirmController(QObject* parent)
    : LicenseConfirmController(appTicketSignInServices(), parent) {}

LicenseConfirmController::LicenseConfirmController(TicketSignInServices& services, QObject* parent)
    : QObject(parent), services_(&services) {}

QString LicenseConfirmController::shownFirstname() const { return capitalizeWords(firstname_); }
QString LicenseConfirmController::shownSurname() const { return capitalizeWords(surname_); }

void LicenseConfirmController::submit() {
  if (busy_) return;
  setBusy(true);
  // The ticket goes in by value, so a change of the property during the request does not alter the
  // code being sent.
  submitLicense(this, services_, ticket_);
}

QCoro::Task<> LicenseConfirmController::submitLicense(QPointer<LicenseConfirmController> self,
                                                      TicketSignInServices* services, QString code) {
  try {
    const QString token = co_await services->postV2AuthAuthToken(code);
    // Written before the start screen reads it.
    co_await services->setAuthToken(token);
    const QString language = getPreferredLocale();
    if (language == u"de") {
      services->replaceRouteNamed(NavigationRoute::fetcher);
    } else {
      co_await services->getV2Student();
      co_await services->patchV2StudentLanguagePreferred(language);
      services->openDifferentLanguageScreen();
    }
    // The page may be gone by now: the navigation above goes through the services and still
    // happens, only the flag is skipped.
    if (self) self->setBusy(false);
  } catch (...) {
    if (self) self->report(std::current_exception());
  }
}

void LicenseConfirmController::report(std::exception_ptr failure) {
  // Cleared before any signal goes out, so a handler can call submit() again straight away.
  setBusy(false);
  try {
    std::rethrow_exception(failure);
  } catch (const net::RequestException& error) {
    const auto& response = error.response();
    qCDebug(lcTicketConfirm) << "ticket sign-in failed:" << error.what()
                             << (response ? response->data : QByteArray());
    // A 500, for instance, matches neither special case and goes out through failed() with its
    // details.
    if (error.statusCode() == 404)
      emit ticketNotFound();
    else if (error.statusCode() == 409)
      emit alreadyActivated();
    else
      emit failed(failureForQml(error));
  } catch (const std::exception& error) {
    qCDebug(lcTicketConfirm) << "ticket sign-in failed:" << error.what();
    emit failed(failureForQml(error));
  } catch (...) {
    emit failed({{u"type"_qs, u"other"_qs}, {u"text"_qs, u"unknown failure"_qs}});
  }
}

void LicenseConfirmController::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  emit busyChanged();
}

}  // namespace morvik

#include "moc_license_confirm_controller.cpp"
