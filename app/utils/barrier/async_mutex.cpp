/*
 * Takes and releases the coroutine lock; when a waiter is queued, locked_ stays true and ownership
 * passes to it.
 */
#include "async_mutex.h"

#include <QTimer>

namespace morvik {

bool AsyncMutex::tryLock() {
  if (locked_) return false;
  locked_ = true;
  return true;
}

void AsyncMutex::unlock() {
  if (waiting_.empty()) {
    locked_ = false;
    return;
  }
  const std::coroutine_handle<> next = waiting_.front();
  waiting_.pop_front();
  QTimer::singleShot(0, [next] { next.resume(); });
}

}  // namespace morvik
