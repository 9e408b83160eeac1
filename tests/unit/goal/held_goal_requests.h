#pragma once
// The goal's saves held until the test answers them, so that the order of requests shows.

#include "models/v2_student_goal_patch.h"

#include <QCoroTask>

#include <coroutine>
#include <functional>
#include <stdexcept>
#include <vector>

namespace morvik::test {

class HeldGoalRequests {
 public:
  struct Awaiter {
    HeldGoalRequests& requests;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { requests.waiting_.push_back(handle); }
    void await_resume() const {
      if (requests.failing_) throw std::runtime_error("status 500");
    }
  };

  QCoro::Task<> send(V2StudentGoalPatch body) {
    sent.push_back(std::move(body));
    Awaiter held{*this};
    co_await held;
  }
  std::function<QCoro::Task<>(V2StudentGoalPatch)> sender() {
    return [this](V2StudentGoalPatch body) { return send(std::move(body)); };
  }
  int inFlight() const { return int(waiting_.size()); }
  // Answers every request held so far, with a failure when `fail`.
  void release(bool fail = false) {
    failing_ = fail;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto handle : waiting) handle.resume();
  }

  std::vector<V2StudentGoalPatch> sent;

 private:
  std::vector<std::coroutine_handle<>> waiting_;
  bool failing_ = false;
};

}  // namespace morvik::test
