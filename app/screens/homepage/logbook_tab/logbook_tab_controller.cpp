/*
 * Turns the store's logbook into the two filter menus, the count of incomplete drives and the
 * drive cards. Store changes and filter setters all end in rebuild(), which computes everything
 * anew, fills the three models and then emits changed(). refresh() only asks the store to load;
 * the new content comes back through the store's own signal.
 */
#include "logbook_tab_controller.h"

#include "models/logbook/v2_logbook_extension.h"
#include "provider/api/api_provider.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QPointer>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(logbookTab, "morvik.logbook.tab")

bool incomplete(const V2LogbookEntry& entry) { return !entry.signatureStudent || !entry.signatureCompanion; }

}  // namespace

LogbookTabController::LogbookTabController(QObject* parent) : LogbookTabController(ApiProvider::instance(), parent) {}

LogbookTabController::LogbookTabController(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &LogbookTabController::rebuild);
  // The store may already hold a logbook, and no signal would come for it.
  rebuild();
}

void LogbookTabController::setIncompleteOnly(bool incompleteOnly) {
  if (incompleteOnly_ == incompleteOnly) return;
  incompleteOnly_ = incompleteOnly;
  filterChanged();
}

void LogbookTabController::chooseCar(const QString& carId) {
  // Choosing the same car again still counts as a change, unlike setting incompleteOnly to the
  // value it has.
  selectedCar_ = carId;
  filterChanged();
}

void LogbookTabController::chooseCompanion(const QString& companionId) {
  selectedCompanion_ = companionId;
  filterChanged();
}

void LogbookTabController::filterChanged() {
  ++changeCounter_;
  rebuild();
}

void LogbookTabController::refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  emit refreshingChanged();
  // The lambda captures nothing and takes self and store as parameters: those are copied into the
  // coroutine's frame, while captures would die with the closure at the end of this statement.
  [](QPointer<LogbookTabController> self, ApiProvider* store) -> QCoro::Task<> {
    try {
      co_await store->getV2StudentLogbook();
    } catch (const std::exception& failure) {
      qCWarning(logbookTab) << "refreshing the logbook failed:" << failure.what();
    }
    if (!self) co_return;
    self->refreshing_ = false;
    emit self->refreshingChanged();
  }(this, &store_);
}

void LogbookTabController::rebuild() {
  const auto logbook = store_.logbook();
  // The student is tested first, so with both absent the error is "student is null". An empty
  // error also guarantees that logbook can be dereferenced below.
  error_ = !store_.student() ? u"student is null"_qs : !logbook ? u"logbook is null"_qs : QString();
  LogbookCardRows rows;
  std::vector<LogbookChoice> cars;
  std::vector<LogbookChoice> companions;
  incompleteCount_ = 0;
  hasEntries_ = false;
  if (error_.isEmpty()) {
    for (const auto& car : logbook->cars) cars.push_back({car.id, LogbookCarExtension::displayName(car)});
    for (const auto& companion : logbook->companions)
      companions.push_back({companion.id, LogbookCompanionExtension::name(companion)});
    hasEntries_ = !logbook->entries.empty();
    std::vector<const V2LogbookEntry*> shown;
    for (const auto& entry : logbook->entries) {
      // Counted before the filters, so choosing a car doesn't alter the number.
      if (incomplete(entry)) ++incompleteCount_;
      if (incompleteOnly_ && !incomplete(entry)) continue;
      if (!selectedCar_.isEmpty() && entry.carID != selectedCar_) continue;
      if (!selectedCompanion_.isEmpty() && entry.companionID != selectedCompanion_) continue;
      shown.push_back(&entry);
    }
    // Newest first; drives with equal dates keep the logbook's order, so they don't swap places
    // between rebuilds.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const V2LogbookEntry* a, const V2LogbookEntry* b) { return b->date < a->date; });
    rows = logbookCardRows(logbook, shown);
  }
  cars_.setChoices(std::move(cars));
  companions_.setChoices(std::move(companions));
  cards_.setRows(std::move(rows));
  // Comes after the models are filled, because hasCars and hasCompanions read their counts.
  emit changed();
}

}  // namespace morvik

#include "moc_logbook_tab_controller.cpp"
