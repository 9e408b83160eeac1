// The logbook mirror: cars, companions and drives are changed in the held logbook as the
// server confirms them, except that a drive is removed before its deletion is sent. The
// kilometre totals are recalculated after every change of the drives.

#include "api_provider.h"
#include "api_provider_support.h"
#include "logbook_kilometers.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace morvik {

namespace {

template <class T>
void removeById(List<T>& items, const QString& id) {
  std::erase_if(items, [&](const T& item) { return item.id == id; });
}

// The removed drives with the positions they had, in ascending order.
using RemovedEntries = std::vector<std::pair<std::size_t, V2LogbookEntry>>;

RemovedEntries takeEntries(List<V2LogbookEntry>& entries, const QString& id) {
  RemovedEntries removed;
  List<V2LogbookEntry> kept;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].id == id)
      removed.emplace_back(i, std::move(entries[i]));
    else
      kept.push_back(std::move(entries[i]));
  }
  entries = std::move(kept);
  return removed;
}

// Puts the drives back where they stood, unless the logbook holds that drive again (a reload
// while the deletion was under way brought it back).
bool restoreEntries(List<V2LogbookEntry>& entries, const QString& id, RemovedEntries removed) {
  if (removed.empty() || std::ranges::any_of(entries, [&](const auto& entry) { return entry.id == id; })) {
    return false;
  }
  for (auto& [index, entry] : removed) {
    entries.insert(entries.begin() + std::ptrdiff_t(std::min(index, entries.size())), std::move(entry));
  }
  return true;
}

}  // namespace

V2Logbook* ApiProvider::changeLogbook() {
  if (logbook_ && logbook_.use_count() > 1) logbook_ = std::make_shared<V2Logbook>(logbook_->clone());
  return logbook_.get();
}

Task<V2Logbook> ApiProvider::getV2StudentLogbook() {
  return fetchNotifyListeners(ApiProviderBase::getV2StudentLogbook(),
                              [this](const V2Logbook& result) { logbook_ = std::make_shared<V2Logbook>(result.clone()); });
}

Task<V2LogbookCar> ApiProvider::postV2StudentLogbookCar(const V2LogbookCarPut& body) {
  return fetchNotifyListeners(ApiProviderBase::postV2StudentLogbookCar(body), [this](const V2LogbookCar& car) {
    if (V2Logbook* logbook = changeLogbook()) logbook->cars.push_back(car.clone());
  });
}

Task<V2LogbookCar> ApiProvider::patchV2StudentLogbookCar(const QString& carId, const V2LogbookCarPut& body) {
  return fetchNotifyListeners(ApiProviderBase::patchV2StudentLogbookCar(carId, body),
                              [this, carId](const V2LogbookCar& car) {
                                V2Logbook* logbook = changeLogbook();
                                if (!logbook) return;
                                removeById(logbook->cars, carId);
                                logbook->cars.push_back(car.clone());
                              });
}

Task<void> ApiProvider::deleteV2StudentLogbookCar(const QString& carId) {
  return fetchNotifyListeners(ApiProviderBase::deleteV2StudentLogbookCar(carId), [this, carId] {
    if (V2Logbook* logbook = changeLogbook()) removeById(logbook->cars, carId);
  });
}

Task<V2LogbookCompanion> ApiProvider::postV2StudentLogbookCompanion(const V2LogbookCompanionPut& body) {
  return fetchNotifyListeners(ApiProviderBase::postV2StudentLogbookCompanion(body),
                              [this](const V2LogbookCompanion& companion) {
                                if (V2Logbook* logbook = changeLogbook()) logbook->companions.push_back(companion.clone());
                              });
}

Task<V2LogbookCompanion> ApiProvider::patchV2StudentLogbookCompanion(const QString& companionId,
                                                                     const V2LogbookCompanionPut& body) {
  return fetchNotifyListeners(ApiProviderBase::patchV2StudentLogbookCompanion(companionId, body),
                              [this, companionId](const V2LogbookCompanion& companion) {
                                V2Logbook* logbook = changeLogbook();
                                if (!logbook) return;
                                removeById(logbook->companions, companionId);
                                logbook->companions.push_back(companion.clone());
                              });
}

Task<V2LogbookCompanion> ApiProvider::deleteV2StudentLogbookCompanion(const QString& companionId) {
  return fetchNotifyListeners(ApiProviderBase::deleteV2StudentLogbookCompanion(companionId),
                              [this, companionId](const V2LogbookCompanion&) {
                                if (V2Logbook* logbook = changeLogbook()) removeById(logbook->companions, companionId);
                              });
}

Task<V2LogbookEntry> ApiProvider::postV2StudentLogbookEntryWithSignatures(
    const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
    const std::optional<QByteArray>& studentSignature) {
  return fetchNotifyListeners(
      ApiProviderBase::postV2StudentLogbookEntryWithSignatures(body, companionSignature, studentSignature),
      [this](const V2LogbookEntry& entry) {
        V2Logbook* logbook = changeLogbook();
        if (!logbook) return;
        logbook->entries.push_back(entry.clone());
        services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
      });
}

Task<V2LogbookEntry> ApiProvider::patchV2StudentLogbookEntryWithSignatures(
    const QString& entryId, const V2LogbookEntryPut& body, const std::optional<QByteArray>& companionSignature,
    const std::optional<QByteArray>& studentSignature) {
  return fetchNotifyListeners(
      ApiProviderBase::patchV2StudentLogbookEntryWithSignatures(entryId, body, companionSignature, studentSignature),
      [this](const V2LogbookEntry& entry) {
        V2Logbook* logbook = changeLogbook();
        if (!logbook) return;
        // The answer's id decides which drive is replaced; an unknown one is appended.
        auto& entries = logbook->entries;
        const auto held = std::ranges::find_if(entries, [&](const auto& item) { return item.id == entry.id; });
        if (held == entries.end())
          entries.push_back(entry.clone());
        else
          *held = entry.clone();
        // A new list, so that views comparing the list itself see the change.
        List<V2LogbookEntry> renewed;
        renewed.reserve(entries.size());
        std::ranges::move(entries, std::back_inserter(renewed));
        entries = std::move(renewed);
        services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
      });
}

Task<V2LogbookEntry> ApiProvider::deleteV2StudentLogbookEntry(const QString& entryId) {
  auto removed = std::make_shared<RemovedEntries>();
  if (V2Logbook* logbook = changeLogbook()) {
    *removed = takeEntries(logbook->entries, entryId);
    services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
  }
  notifyListeners();

  auto recalculate = [this](const V2LogbookEntry&) {
    if (V2Logbook* logbook = changeLogbook()) services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
  };
  // The server kept the drive: show it again where it stood.
  auto restore = [this, id = entryId, removed] {
    V2Logbook* logbook = changeLogbook();
    if (!logbook || !restoreEntries(logbook->entries, id, std::move(*removed))) return;
    services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
    notifyListeners();
  };
  return undoOnFailure(fetchNotifyListeners(ApiProviderBase::deleteV2StudentLogbookEntry(entryId), recalculate),
                       restore, services_.accountTraces.get());
}

}  // namespace morvik
