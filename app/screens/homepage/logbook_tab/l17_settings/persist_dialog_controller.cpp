/*
 * Loads a car or a companion into two text fields, checks them and writes them back. openCar or
 * openCompanion sets the kind and the record's id; the kind picks the checks and the request type,
 * and an empty id means create instead of change. save() validates, raises saving_ and starts
 * send(), a coroutine that works on copies and reaches the controller only through a QPointer, so
 * the dialog may go away while the request runs.
 */
#include "persist_dialog_controller.h"

#include "intl_localizations.h"
#include "models/v2_logbook_car_put.h"
#include "models/v2_logbook_companion_put.h"
#include "provider/api/api_provider.h"
#include "provider/api/api_provider_support.h"
#include "request_failure_report.h"
#include "upper_case_text_formatter.h"

#include <QPointer>

#include <algorithm>

namespace morvik {

PersistDialogController::PersistDialogController(QObject* parent)
    : PersistDialogController(ApiProvider::instance(), parent) {}

PersistDialogController::PersistDialogController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store) {}

void PersistDialogController::openCar(const QString& carId) {
  car_ = true;
  recordId_.clear();
  first_.clear();
  second_.clear();
  // An id the logbook doesn't hold leaves recordId_ empty, as for a new car: editing() is then
  // false and saving creates a record.
  if (const auto logbook = store_.logbook(); logbook && !carId.isEmpty()) {
    const auto car = std::find_if(logbook->cars.begin(), logbook->cars.end(),
                                  [&](const V2LogbookCar& candidate) { return candidate.id == carId; });
    if (car != logbook->cars.end()) {
      recordId_ = car->id;
      first_ = car->licensePlate;
      second_ = car->name.value_or(models::Text());
    }
  }
  emit changed();
}

void PersistDialogController::openCompanion(const QString& companionId) {
  car_ = false;
  recordId_.clear();
  first_.clear();
  second_.clear();
  if (const auto logbook = store_.logbook(); logbook && !companionId.isEmpty()) {
    const auto companion = std::find_if(logbook->companions.begin(), logbook->companions.end(),
                                        [&](const V2LogbookCompanion& candidate) { return candidate.id == companionId; });
    if (companion != logbook->companions.end()) {
      recordId_ = companion->id;
      first_ = companion->firstname;
      second_ = companion->surname;
    }
  }
  emit changed();
}

void PersistDialogController::setFirst(const QString& text) {
  // An unchanged text emits nothing, so a field that writes back the value it was just given
  // doesn't start another round of changed().
  if (text == first_) return;
  first_ = text;
  emit changed();
}

void PersistDialogController::setSecond(const QString& text) {
  if (text == second_) return;
  second_ = text;
  emit changed();
}

QString PersistDialogController::upperCased(const QString& text) const {
  return UpperCaseTextFormatter::formatEditUpdate({}, {text}).text;
}

// The texts as they stand: blanks count.
bool PersistDialogController::validate() {
  if (car_) {
    // The empty case comes first, as it would otherwise get the too-short text. size() counts
    // blanks and hyphens too: "B-1" has 3 and is too short, "B-12" has 4 and passes.
    firstError_ = first_.isEmpty()                   ? IntlLocalizations::i18n(u"Gib ein Kennzeichen ein"_qs)
                  : first_.size() < kMinPlateLength ? IntlLocalizations::i18n(u"Das Kennzeichen ist zu kurz"_qs)
                                                     : QString();
    // A car's name may stay empty, so the second field has no error here.
    secondError_.clear();
  } else {
    firstError_ = first_.isEmpty() ? IntlLocalizations::i18n(u"Gib einen Vornamen ein"_qs) : QString();
    secondError_ = second_.isEmpty() ? IntlLocalizations::i18n(u"Gib einen Nachnamen ein"_qs) : QString();
  }
  emit changed();
  return firstError_.isEmpty() && secondError_.isEmpty();
}

void PersistDialogController::save() {
  // validate() stands first so that the error texts are brought up to date even while a save is
  // under way.
  if (!validate() || saving_) return;
  saving_ = true;
  emit changed();
  // A QCoro task starts at once and runs on when its handle is dropped, so nothing needs to hold
  // it.
  send(this, store_, car_, recordId_, first_, second_);
}

// Texts and id are taken by value, since they must live in the coroutine's frame across co_await.
// The store is a reference and has to outlive the request.
QCoro::Task<> PersistDialogController::send(QPointer<PersistDialogController> self, ApiProvider& store, bool car,
                                            QString recordId, QString first, QString second) {
  QString savedId;
  std::optional<QVariantMap> savedForLater;
  try {
    if (car) {
      V2LogbookCarPut body;
      body.licensePlate = first;
      body.name = second;
      if (recordId.isEmpty()) {
        savedId = (co_await store.postV2StudentLogbookCar(body)).id;
      } else {
        savedId = (co_await store.patchV2StudentLogbookCar(recordId, body)).id;
      }
    } else {
      V2LogbookCompanionPut body;
      body.firstname = first;
      body.surname = second;
      if (recordId.isEmpty()) {
        savedId = (co_await store.postV2StudentLogbookCompanion(body)).id;
      } else {
        savedId = (co_await store.patchV2StudentLogbookCompanion(recordId, body)).id;
      }
    }
  } catch (const net::RequestException& failure) {
    // Kept by the offline queue: saved for later, under the stand-in's id until it arrives.
    if (failure.queued()) {
      // A changed record keeps its own id; a new one has none yet and goes by the pending id.
      savedId = recordId.isEmpty() ? pendingRecordId(failure) : recordId;
      savedForLater = failureForQml(failure);
    } else if (self) {
      // Fields and recordId_ stay untouched, so once saving_ falls the same input can be sent
      // again.
      self->reportFailure(failure, car ? "saving a car" : "saving a companion");
      self->saving_ = false;
      emit self->changed();
      co_return;
    } else {
      co_return;
    }
  } catch (const std::exception& failure) {
    if (self) {
      self->reportFailure(failure, car ? "saving a car" : "saving a companion");
      self->saving_ = false;
      emit self->changed();
    }
    co_return;
  }
  // The dialog may have been destroyed during co_await, so self is tested before its signals are
  // emitted.
  if (!self) co_return;
  if (savedForLater) emit self->failed(*savedForLater);
  emit self->persisted(savedId);
  // Lowered only after persisted(), so a save() called from one of its handlers is still turned
  // away.
  self->saving_ = false;
  emit self->changed();
  emit self->closeRequested();
}

}  // namespace morvik

#include "moc_persist_dialog_controller.cpp"
