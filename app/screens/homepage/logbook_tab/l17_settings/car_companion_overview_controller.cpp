/*
 * Keeps the page of one car or companion in step with the logbook. Construction, a new id and a
 * store change all end in the same rebuild, which derives the shown values afresh from the two ids
 * and then emits changed. A delete request reads the result of the last rebuild and answers with a
 * signal; it removes nothing itself.
 */
#include "car_companion_overview_controller.h"

#include "models/logbook/v2_logbook_extension.h"
#include "provider/api/api_provider.h"

#include "intl_localizations.h"

#include <algorithm>

namespace morvik {

CarCompanionOverviewController::CarCompanionOverviewController(QObject* parent)
    : CarCompanionOverviewController(ApiProvider::instance(), parent) {}

CarCompanionOverviewController::CarCompanionOverviewController(ApiProvider& store, QObject* parent)
    : QObject(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &CarCompanionOverviewController::rebuild);
  rebuild();
}

void CarCompanionOverviewController::requestDelete() {
  // A record that was not found has no entries either, so neither signal goes out for it.
  if (hasEntries())
    emit deleteRefused(
        IntlLocalizations::i18n(u"Du kannst nicht mehr löschen, da schon ein paar Fahrten eingetragen wurden."_qs));
  else if (found_)
    emit deleteConfirmationRequested();
}

void CarCompanionOverviewController::setCarId(const QString& id) {
  if (id == carId_) return;
  carId_ = id;
  rebuild();
}

void CarCompanionOverviewController::setCompanionId(const QString& id) {
  if (id == companionId_) return;
  companionId_ = id;
  rebuild();
}

void CarCompanionOverviewController::rebuild() {
  const auto logbook = store_.logbook();
  error_ = logbook ? QString() : u"logbook is null"_qs;
  found_ = false;
  isCar_ = false;
  title_.clear();
  std::vector<const V2LogbookEntry*> entries;
  if (logbook) {
    // The test for an empty id keeps an unset carId_ from matching a car whose own id is empty.
    const auto car = std::find_if(logbook->cars.begin(), logbook->cars.end(),
                                  [&](const V2LogbookCar& candidate) { return !carId_.isEmpty() && candidate.id == carId_; });
    const auto companion =
        std::find_if(logbook->companions.begin(), logbook->companions.end(), [&](const V2LogbookCompanion& candidate) {
          return !companionId_.isEmpty() && candidate.id == companionId_;
        });
    // The car goes first; the companion is shown only when no car matched, be carId_ empty or
    // unknown.
    if (car != logbook->cars.end()) {
      found_ = isCar_ = true;
      title_ = LogbookCarExtension::displayName(*car);
      for (const V2LogbookEntry& entry : logbook->entries)
        if (entry.carID == car->id) entries.push_back(&entry);
    } else if (companion != logbook->companions.end()) {
      found_ = true;
      title_ = LogbookCompanionExtension::name(*companion);
      for (const V2LogbookEntry& entry : logbook->entries)
        if (entry.companionID == companion->id) entries.push_back(&entry);
    }
  }
  // Newest first; drives of the same date keep the logbook's order because the sort is stable.
  std::stable_sort(entries.begin(), entries.end(), [](const V2LogbookEntry* a, const V2LogbookEntry* b) { return b->date < a->date; });
  // Without a logbook or a record the list is empty, which resets the figures and makes
  // hasEntries() false.
  statistics_ = logbookDetailStatistics(entries);
  emit changed();
}

}  // namespace morvik

#include "moc_car_companion_overview_controller.cpp"
