// The logbook mirror: cars, companions and drives are changed in the held logbook as the
// server confirms them, except that a drive is removed before its deletion is sent. A write the
// offline queue keeps is made in the mirror at once: a car or companion created then stands in
// under the id of its pending creation (changed or deleted again, that creation is amended or
// withdrawn) until the replay brings the server's record. The kilometre totals are recalculated
// after every change of the drives.

#include "api_provider.h"
#include "api_provider_support.h"
#include "logbook_kilometers.h"

#include "utils/networking/offline_queue_flusher.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace morvik {

namespace {

// Erases each item that has the id; an id the list does not hold changes nothing, so callers need
// no check beforehand.
template <class T>
void removeById(List<T>& items, const QString& id) {
  std::erase_if(items, [&](const T& item) { return item.id == id; });
}

// The new record goes to the end, not to the old one's place: replacing b in [a, b, c] gives [a,
// c, b']. An id that is not held just appends. The id must not refer to an item inside the list,
// since the erasure moves items about while it still compares with it.
template <class T>
void replaceById(List<T>& items, const QString& id, T record) {
  removeById(items, id);
  items.push_back(std::move(record));
}

// The server's record in place of the stand-in of its pending creation, or at the end when the
// stand-in is gone (a start since).
template <class T>
void settlePending(List<T>& items, const QString& pendingId, T record) {
  const auto held = std::ranges::find_if(items, [&](const T& item) { return item.id == pendingId; });
  if (held == items.end()) {
    items.push_back(std::move(record));
  } else {
    *held = std::move(record);
  }
}

// Only what the request body carries is filled in; the other fields keep their defaults until a
// record from the server takes this one's place.
V2LogbookCar carOf(QString id, const V2LogbookCarPut& body) {
  V2LogbookCar car;
  car.id = std::move(id);
  car.name = body.name;
  car.licensePlate = body.licensePlate;
  return car;
}

V2LogbookCompanion companionOf(QString id, const V2LogbookCompanionPut& body) {
  V2LogbookCompanion companion;
  companion.id = std::move(id);
  companion.firstname = body.firstname;
  companion.surname = body.surname;
  return companion;
}

// Compares the end of the path, so a prefix before the collection does not matter, while a path
// that goes on with a record's id does not match.
bool isCreation(const net::HttpRequest& request, const char16_t* collection) {
  return request.method == "POST" && request.path().endsWith(QStringView(collection));
}

// The removed drives with the positions they had, in ascending order.
using RemovedEntries = std::vector<std::pair<std::size_t, V2LogbookEntry>>;

// The positions count in the list as it was before the removal: taking x from [a, x, b, x] gives
// (1, x) and (3, x) and leaves [a, b]. restoreEntries relies on exactly this numbering.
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
  // False tells the caller that the list is unchanged, so it can skip the recalculation and the
  // notification.
  if (removed.empty() || std::ranges::any_of(entries, [&](const auto& entry) { return entry.id == id; })) {
    return false;
  }
  // Going upwards makes each old position right again by the time it is used: (1, x) turns [a, b]
  // into [a, x, b], then (3, x) gives [a, x, b, x]. The minimum puts a drive at the end when the
  // list has become shorter than its old position.
  for (auto& [index, entry] : removed) {
    entries.insert(entries.begin() + std::ptrdiff_t(std::min(index, entries.size())), std::move(entry));
  }
  return true;
}

}  // namespace

// Copy on write: while anyone else shares the logbook, a clone takes its place first, so the other
// holders keep the state they were given. Every change of the mirror must get its pointer here, at
// the time of the change and not before a wait. Null means that no logbook is loaded, and then
// there is nothing to mirror.
V2Logbook* ApiProvider::changeLogbook() {
  if (logbook_ && logbook_.use_count() > 1) logbook_ = std::make_shared<V2Logbook>(logbook_->clone());
  return logbook_.get();
}

// Puts a new object in place of the held one instead of changing it, so this is the one write to
// the mirror that needs no changeLogbook.
Task<V2Logbook> ApiProvider::getV2StudentLogbook() {
  return fetchNotifyListeners(ApiProviderBase::getV2StudentLogbook(),
                              [this](const V2Logbook& result) { logbook_ = std::make_shared<V2Logbook>(result.clone()); });
}

Task<V2LogbookCar> ApiProvider::postV2StudentLogbookCar(const V2LogbookCarPut& body) {
  // The fields are copied into the lambda because it runs after the request has failed, when the
  // caller's body may be gone.
  auto standIn = [this, name = body.name, plate = body.licensePlate](const net::RequestException& queued) {
    V2LogbookCarPut kept;
    kept.name = name;
    kept.licensePlate = plate;
    if (V2Logbook* logbook = changeLogbook()) logbook->cars.push_back(carOf(pendingRecordId(queued), kept));
    notifyListeners();
  };
  // Two ways into the mirror: the inner callback takes the server's record, and standIn acts when
  // the queue has kept the write.
  return applyWhenQueued<V2LogbookCar>(
      fetchNotifyListeners(ApiProviderBase::postV2StudentLogbookCar(body),
                           [this](const V2LogbookCar& car) {
                             if (V2Logbook* logbook = changeLogbook()) logbook->cars.push_back(car.clone());
                           }),
      standIn);
}

Task<V2LogbookCar> ApiProvider::patchV2StudentLogbookCar(const QString& carId, const V2LogbookCarPut& body) {
  if (const std::optional<QString> creation = pendingCreationOf(carId))
    return amendPendingCar(*creation, carOf(carId, body), body.toJson());
  // The record is built now, while the body is at hand. The shared pointer lets the lambda be
  // copied without copying the car, and each run puts in a clone.
  auto change = [this, car = std::make_shared<V2LogbookCar>(carOf(carId, body))](const net::RequestException&) {
    if (V2Logbook* logbook = changeLogbook()) replaceById(logbook->cars, car->id, car->clone());
    notifyListeners();
  };
  return applyWhenQueued<V2LogbookCar>(
      fetchNotifyListeners(ApiProviderBase::patchV2StudentLogbookCar(carId, body),
                           [this, carId](const V2LogbookCar& car) {
                             // The old record is looked up by the id that was asked for, not by
                             // the one in the answer.
                             if (V2Logbook* logbook = changeLogbook()) replaceById(logbook->cars, carId, car.clone());
                           }),
      change);
}

Task<void> ApiProvider::deleteV2StudentLogbookCar(const QString& carId) {
  // A car that exists only as a waiting creation needs no deletion on the server; taking the
  // creation out of the queue is enough.
  if (const std::optional<QString> creation = pendingCreationOf(carId)) return withdrawPendingCreation(*creation);
  // Shared by both outcomes, confirmed and queued. The queued handler below adds its own
  // notification, since it does not run inside fetchNotifyListeners.
  auto remove = [this, carId] {
    if (V2Logbook* logbook = changeLogbook()) removeById(logbook->cars, carId);
  };
  return applyWhenQueued<void>(fetchNotifyListeners(ApiProviderBase::deleteV2StudentLogbookCar(carId), remove),
                               [this, remove](const net::RequestException&) {
                                 remove();
                                 notifyListeners();
                               });
}

Task<V2LogbookCompanion> ApiProvider::postV2StudentLogbookCompanion(const V2LogbookCompanionPut& body) {
  auto standIn = [this, first = body.firstname, last = body.surname](const net::RequestException& queued) {
    V2LogbookCompanionPut kept;
    kept.firstname = first;
    kept.surname = last;
    if (V2Logbook* logbook = changeLogbook())
      logbook->companions.push_back(companionOf(pendingRecordId(queued), kept));
    notifyListeners();
  };
  return applyWhenQueued<V2LogbookCompanion>(
      fetchNotifyListeners(ApiProviderBase::postV2StudentLogbookCompanion(body),
                           [this](const V2LogbookCompanion& companion) {
                             if (V2Logbook* logbook = changeLogbook()) logbook->companions.push_back(companion.clone());
                           }),
      standIn);
}

// Follows the same two paths as patchV2StudentLogbookCar: a pending companion has its creation
// amended, any other is patched and replaced under the id asked for.
Task<V2LogbookCompanion> ApiProvider::patchV2StudentLogbookCompanion(const QString& companionId,
                                                                     const V2LogbookCompanionPut& body) {
  if (const std::optional<QString> creation = pendingCreationOf(companionId))
    return amendPendingCompanion(*creation, companionOf(companionId, body), body.toJson());
  auto change = [this, companion = std::make_shared<V2LogbookCompanion>(companionOf(companionId, body))](
                    const net::RequestException&) {
    if (V2Logbook* logbook = changeLogbook()) replaceById(logbook->companions, companion->id, companion->clone());
    notifyListeners();
  };
  return applyWhenQueued<V2LogbookCompanion>(
      fetchNotifyListeners(ApiProviderBase::patchV2StudentLogbookCompanion(companionId, body),
                           [this, companionId](const V2LogbookCompanion& companion) {
                             if (V2Logbook* logbook = changeLogbook())
                               replaceById(logbook->companions, companionId, companion.clone());
                           }),
      change);
}

Task<V2LogbookCompanion> ApiProvider::deleteV2StudentLogbookCompanion(const QString& companionId) {
  if (const std::optional<QString> creation = pendingCreationOf(companionId)) {
    // This coroutine takes parameters instead of captures: the lambda object is gone once the
    // return statement ends, while parameters live in the coroutine's own frame. As no server
    // answer exists here, the returned companion carries nothing but its id.
    return [](ApiProvider* store, QString requestId, QString id) -> Task<V2LogbookCompanion> {
      co_await store->withdrawPendingCreation(std::move(requestId));
      V2LogbookCompanion gone;
      gone.id = id;
      co_return gone;
    }(this, *creation, companionId);
  }
  auto remove = [this, companionId] {
    if (V2Logbook* logbook = changeLogbook()) removeById(logbook->companions, companionId);
  };
  return applyWhenQueued<V2LogbookCompanion>(
      fetchNotifyListeners(ApiProviderBase::deleteV2StudentLogbookCompanion(companionId),
                           [remove](const V2LogbookCompanion&) { remove(); }),
      [this, remove](const net::RequestException&) {
        remove();
        notifyListeners();
      });
}

Task<V2LogbookCar> ApiProvider::amendPendingCar(QString requestId, V2LogbookCar changed, net::Json body) {
  const bool amended = co_await services_.accountTraces->amendQueuedWrite(requestId, std::move(body));
  // Thrown before the mirror is touched, so a car whose creation has left the queue keeps the data
  // it shows.
  if (!amended) throw std::runtime_error("the car is no longer waiting to be sent");
  if (V2Logbook* logbook = changeLogbook()) replaceById(logbook->cars, changed.id, changed.clone());
  notifyListeners();
  co_return changed;
}

// Keeps the order of amendPendingCar: the queue first, the mirror only once the queue has taken
// the new body.
Task<V2LogbookCompanion> ApiProvider::amendPendingCompanion(QString requestId, V2LogbookCompanion changed,
                                                            net::Json body) {
  const bool amended = co_await services_.accountTraces->amendQueuedWrite(requestId, std::move(body));
  if (!amended) throw std::runtime_error("the companion is no longer waiting to be sent");
  if (V2Logbook* logbook = changeLogbook()) replaceById(logbook->companions, changed.id, changed.clone());
  notifyListeners();
  co_return changed;
}

Task<void> ApiProvider::withdrawPendingCreation(QString requestId) {
  co_await services_.accountTraces->withdrawQueuedWrite(requestId);
  const QString pendingId = pendingRecordIdOf(requestId);
  if (V2Logbook* logbook = changeLogbook()) {
    // The request id does not tell whether a car or a companion was waiting, so both lists are
    // searched; the one without it stays as it is.
    removeById(logbook->cars, pendingId);
    removeById(logbook->companions, pendingId);
  }
  notifyListeners();
}

void ApiProvider::applyReplayOutcome(const net::ReplayOutcome& outcome) {
  const net::HttpRequest& request = outcome.queued.request;
  if (outcome.answer) {
    const QString pendingId = pendingRecordIdOf(outcome.queued.id);
    V2Logbook* logbook = nullptr;
    // The path is tested first, so that changeLogbook, which may clone the whole logbook, is not
    // called for unrelated writes. With no logbook loaded nothing is settled.
    if (isCreation(request, u"/v2/student/logbook/car") && (logbook = changeLogbook())) {
      settlePending(logbook->cars, pendingId, V2LogbookCar::fromJsonText(outcome.answer->data));
      notifyListeners();
    } else if (isCreation(request, u"/v2/student/logbook/companion") && (logbook = changeLogbook())) {
      settlePending(logbook->companions, pendingId, V2LogbookCompanion::fromJsonText(outcome.answer->data));
      notifyListeners();
    }
    return;  // any other write shows already as it arrived
  }
  // Given up: the server keeps its own state, and the mirror shows it again.
  const QString path = request.path();
  if (path.contains(u"/v2/student/logbook/")) {
    // The wrapper drops the loaded logbook to give a Task<void>, and takes the store as a
    // parameter because the lambda object does not outlive this statement.
    detached([](ApiProvider* store) -> Task<void> { co_await store->getV2StudentLogbook(); }(this), "reloading the logbook");
  } else if (path.endsWith(u"/v2/student/goal")) {
    detached([](ApiProvider* store) -> Task<void> { co_await store->getV2Student(); }(this), "reloading the learner");
  }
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
        // Runs after the drive is in the list, as the totals are worked out from the logbook
        // handed over.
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
        // A drive that is found is overwritten where it stands, so the order of the drives
        // survives an edit.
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

// Not a coroutine, so the drive is gone from the mirror as soon as this is called, before the
// returned task is awaited.
Task<V2LogbookEntry> ApiProvider::deleteV2StudentLogbookEntry(const QString& entryId) {
  // Shared with `restore`, which needs the removed drives after this function has returned. It
  // stays empty when no logbook is loaded or the id is unknown, and a restore then does nothing.
  auto removed = std::make_shared<RemovedEntries>();
  if (V2Logbook* logbook = changeLogbook()) {
    *removed = takeEntries(logbook->entries, entryId);
    services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
  }
  notifyListeners();

  // The logbook held when the answer arrives may be another than the one changed above, so its
  // totals are worked out once more.
  auto recalculate = [this](const V2LogbookEntry&) {
    if (V2Logbook* logbook = changeLogbook()) services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
  };
  // The server kept the drive: show it again where it stood.
  auto restore = [this, id = entryId, removed] {
    V2Logbook* logbook = changeLogbook();
    // The drives are moved out here, so a restore can take effect only once.
    if (!logbook || !restoreEntries(logbook->entries, id, std::move(*removed))) return;
    services_.logbookKilometers->recalculateLogbookKilometers(*logbook);
    notifyListeners();
  };
  return undoOnFailure(fetchNotifyListeners(ApiProviderBase::deleteV2StudentLogbookEntry(entryId), recalculate),
                       restore);
}

}  // namespace morvik
