#pragma once
// What the store's operations share: the log category, work nobody waits for, and the local
// copy of a write that fails: put back, or made at once when the offline queue keeps the write.

#include "account_traces.h"
#include "question_catalog_set.h"

#include "utils/networking/request_exception.h"

#include <QCoroTask>
#include <QLoggingCategory>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

Q_DECLARE_LOGGING_CATEGORY(lcApiProvider)

namespace morvik {

// Runs started work to its end without anyone waiting; a failure ends only that work, with a
// debug line naming it.
void detached(QCoro::Task<> work, const char* what);

// The answer's catalogues become the one shared set, moved, not copied.
QCoro::Task<std::shared_ptr<QuestionCatalogSet>> asCatalogSet(QCoro::Task<QuestionCatalogSet> answer);

// Whether the failure is a write the offline queue keeps: its change is on its way.
bool isQueued(const std::exception_ptr& failure);

// The id a record goes by while its creation waits in the offline queue, until the server's
// record replaces it; and the creation's request id back from it (none for a server's id).
QString pendingRecordId(const net::RequestException& queuedCreation);
QString pendingRecordIdOf(const QString& requestId);
std::optional<QString> pendingCreationOf(const QString& recordId);

// The request's result; when it fails, runs undo unless the offline queue keeps the write (then
// the local change stays, as the server gets it later), and passes the failure on.
template <class T>
QCoro::Task<T> undoOnFailure(QCoro::Task<T> request, std::function<void()> undo) {
  std::exception_ptr failure;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(request);
      co_return;
    } else {
      co_return co_await std::move(request);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!isQueued(failure)) undo();
  std::rethrow_exception(failure);
}

// The request's result; when it fails and the offline queue keeps the write, apply makes its
// change in the local copy now, before the failure goes on.
template <class T>
QCoro::Task<T> applyWhenQueued(QCoro::Task<T> request, std::function<void(const net::RequestException&)> apply) {
  std::optional<net::RequestException> queued;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(request);
      co_return;
    } else {
      co_return co_await std::move(request);
    }
  } catch (const net::RequestException& failure) {
    if (!failure.queued()) throw;
    queued = failure;
  }
  apply(*queued);
  throw *queued;
}

}  // namespace morvik
