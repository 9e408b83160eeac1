#pragma once
// What the store's operations share: the log category, work nobody waits for, and putting a
// local change back when its request fails.

#include "account_traces.h"
#include "question_catalog_set.h"

#include "utils/networking/request_exception.h"

#include <QCoroTask>
#include <QLoggingCategory>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

Q_DECLARE_LOGGING_CATEGORY(lcApiProvider)

namespace morvik {

// Runs started work to its end without anyone waiting; a failure ends only that work, with a
// debug line naming it.
void detached(QCoro::Task<> work, const char* what);

// The answer's catalogues become the one shared set, moved, not copied.
QCoro::Task<std::shared_ptr<QuestionCatalogSet>> asCatalogSet(QCoro::Task<QuestionCatalogSet> answer);

// The queued copy of a write whose local change was put back, so the server never gets it.
void withdrawQueuedCopy(AccountTraces& traces, const std::exception_ptr& failure);

// The request's result; when it fails, runs undo, takes the write out of the offline queue
// (what the learner sees is what the server will get) and passes the failure on.
template <class T>
QCoro::Task<T> undoOnFailure(QCoro::Task<T> request, std::function<void()> undo, AccountTraces* traces) {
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
  undo();
  withdrawQueuedCopy(*traces, failure);
  std::rethrow_exception(failure);
}

}  // namespace morvik
