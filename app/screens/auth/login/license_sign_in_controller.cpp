/*
 * Looks a ticket up as soon as its code changes, so the answer may already be there when next() is
 * called. Each code gets a fresh slot, shared by its lookup and a waiting press. next() waits for
 * the current slot, repeats the lookup once if it failed, stores the result and then asks for the
 * confirmation page. A failed look-ahead stays silent; only the repeat's failure reaches report().
 */
#include "license_sign_in_controller.h"

#include "preferred_locale.h"
#include "request_exception.h"
#include "request_failure_report.h"

#include <QCoroSignal>
#include <QCoroTimer>

#include <chrono>

namespace morvik {

void TicketLookupSlot::finish(std::optional<TicketLookupResult> result, std::exception_ptr failure) {
  if (done_) return;
  done_ = true;
  result_ = std::move(result);
  failure_ = failure;
  // Result and failure are in place before this signal, because it is what wakes a coroutine
  // waiting in finished().
  emit doneChanged();
}

QCoro::Task<> TicketLookupSlot::finished() {
  // A slot that is already done emits nothing more, so waiting for its signal would never end.
  if (!done_) co_await qCoro(this, &TicketLookupSlot::doneChanged);
}

LicenseSignInController::LicenseSignInController(QObject* parent)
    : LicenseSignInController(appTicketSignInServices(), parent) {}

LicenseSignInController::LicenseSignInController(TicketSignInServices& services, QObject* parent)
    : QObject(parent), services_(&services), code_(services.debugLicense().value_or(QString())) {
  // Runs for an empty code too, so slot_ is set before next() can read it.
  startLookup();
}

void LicenseSignInController::setCode(const QString& code) {
  if (code == code_) return;
  code_ = code;
  emit codeChanged();
  startLookup();
}

void LicenseSignInController::startLookup() {
  slot_ = std::make_shared<TicketLookupSlot>();
  if (code_.isEmpty()) {
    // Neither result nor failure: next() then just clears the busy flag, without a message.
    slot_->finish(std::nullopt);
    return;
  }
  // Nobody waits for it: a replaced slot's request runs on, and its answer changes nothing.
  lookUp(slot_, services_, code_);
}

QCoro::Task<TicketLookupResult> LicenseSignInController::fetchAuthTokenResult(TicketSignInServices* services,
                                                                               QString code) {
  // Checked before the request, so an 18-character code never reaches the back-end.
  if (code.size() != 19) throw TicketCodeTooShort();
  const TicketOwner owner = co_await services->getV2AuthTicket(code);
  co_return TicketLookupResult{owner, code};
}

QCoro::Task<> LicenseSignInController::lookUp(std::shared_ptr<TicketLookupSlot> slot,
                                              TicketSignInServices* services, QString code) {
  try {
    slot->finish(co_await fetchAuthTokenResult(services, code));
  } catch (...) {
    // Kept in the slot rather than signalled, since a half-typed code fails here on every change.
    slot->finish(std::nullopt, std::current_exception());
  }
}

void LicenseSignInController::next() {
  if (busy_) return;
  setBusy(true);
  onNextPressed(this);
}

QCoro::Task<> LicenseSignInController::onNextPressed(QPointer<LicenseSignInController> self) {
  // The local shared pointer keeps this slot alive when setCode() replaces slot_ during the wait.
  const std::shared_ptr<TicketLookupSlot> slot = self->slot_;
  co_await slot->finished();
  if (!self) co_return;
  std::optional<TicketLookupResult> result = slot->result();
  if (slot->failure()) {
    try {
      // Asks again with the code as it stands now; both arguments are taken before the wait, so
      // the request does not need the controller to survive.
      result = co_await fetchAuthTokenResult(self->services_, self->code_);
    } catch (...) {
      if (self) self->report(std::current_exception());
      co_return;
    }
    if (!self) co_return;
  }
  if (!result) {
    self->setBusy(false);
    co_return;
  }
  self->result_ = std::move(result);
  // Bindings to the names and the ticket update here, before the event loop gets its turn and the
  // page is requested.
  emit self->resultChanged();
  // The confirmation page is built from the stored result.
  co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  if (!self) co_return;
  self->setBusy(false);
  emit self->confirmationRequested();
}

void LicenseSignInController::report(std::exception_ptr failure) {
  setBusy(false);
  try {
    std::rethrow_exception(failure);
  } catch (const TicketCodeTooShort&) {
    emit codeTooShort();
  } catch (const net::RequestException& error) {
    // The back-end answers an unknown ticket with 500.
    if (error.statusCode() == 500)
      emit ticketNotFound();
    else
      emit failed(failureForQml(error));
  } catch (const std::exception& error) {
    emit failed(failureForQml(error));
  } catch (...) {
    emit failed({{u"type"_qs, u"other"_qs}, {u"text"_qs, u"unknown failure"_qs}});
  }
}

void LicenseSignInController::applyPreferredLanguage() {
  if (languageApplied_) return;
  // Set before the check below, so later calls do nothing even when the first one left the
  // language alone.
  languageApplied_ = true;
  // After a sign-out the language in force stays for every page until the learner changes it.
  if (services_->languageChosen()) return;
  services_->setLocale(getSupportedPreferredLocale());
}

void LicenseSignInController::setBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  emit busyChanged();
}

}  // namespace morvik

#include "moc_license_sign_in_controller.cpp"
