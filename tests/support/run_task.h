#pragma once
// Runs a QCoro task to completion inside a test, spinning the event loop, with a time limit.
// A failure inside the task is rethrown to the test; running out of time throws TaskTimeout.

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace morvik::test {

class TaskTimeout : public std::runtime_error {
 public:
  TaskTimeout() : std::runtime_error("task did not finish in time") {}
};

namespace detail {

template <typename T>
struct TaskOutcome {
  QEventLoop* loop = nullptr;  // cleared when the test stops waiting
  bool finished = false;
  std::exception_ptr failure;
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

// The state is shared so that a task still running after a time-out finds it alive.
template <typename T>
QCoro::Task<> drive(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
      outcome->value = true;
    } else {
      outcome->value = co_await std::move(task);
    }
  } catch (...) {
    outcome->failure = std::current_exception();
  }
  outcome->finished = true;
  if (outcome->loop) outcome->loop->quit();
}

}  // namespace detail

template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto outcome = std::make_shared<detail::TaskOutcome<T>>();
  QEventLoop loop;
  outcome->loop = &loop;
  detail::drive(std::move(task), outcome);
  if (!outcome->finished) {
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
  }
  outcome->loop = nullptr;
  if (!outcome->finished) throw TaskTimeout();
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

}  // namespace morvik::test
