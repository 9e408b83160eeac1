#pragma once
// A lock for coroutines on one event loop: `co_await mutex.lock()` waits until every earlier
// holder has let go, in the order they asked, and hands back the guard that lets go. Not
// reentrant: a holder that asks again waits for itself.

#include <coroutine>
#include <deque>

namespace morvik {

class AsyncMutex {
 public:
  class Guard {
   public:
    explicit Guard(AsyncMutex* mutex) : mutex_(mutex) {}
    Guard(Guard&& other) noexcept : mutex_(other.mutex_) { other.mutex_ = nullptr; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (mutex_) mutex_->unlock();
    }

   private:
    AsyncMutex* mutex_;
  };

  class LockAwaiter {
   public:
    explicit LockAwaiter(AsyncMutex& mutex) : mutex_(mutex) {}
    bool await_ready() noexcept { return mutex_.tryLock(); }
    void await_suspend(std::coroutine_handle<> waiter) { mutex_.waiting_.push_back(waiter); }
    Guard await_resume() noexcept { return Guard(&mutex_); }

   private:
    AsyncMutex& mutex_;
  };

  AsyncMutex() = default;
  AsyncMutex(const AsyncMutex&) = delete;
  AsyncMutex& operator=(const AsyncMutex&) = delete;

  LockAwaiter lock() { return LockAwaiter(*this); }
  bool isLocked() const { return locked_; }

 private:
  bool tryLock();
  // Hands the lock straight to the longest waiter, resumed from the event loop so that the
  // holder finishes first; nobody can take it in between.
  void unlock();

  bool locked_ = false;
  std::deque<std::coroutine_handle<>> waiting_;
};

}  // namespace morvik
