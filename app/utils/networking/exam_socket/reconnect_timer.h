#pragma once
// The one pending reconnect of a channel: a single-shot wait, a seam so tests can fire it.

#include <QTimer>

#include <chrono>
#include <functional>

namespace morvik::net {

class ReconnectTimer {
 public:
  virtual ~ReconnectTimer() = default;
  virtual void start(std::chrono::seconds delay, std::function<void()> run) = 0;
};

class QtReconnectTimer final : public ReconnectTimer {
 public:
  void start(std::chrono::seconds delay, std::function<void()> run) override {
    timer_.disconnect();
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, std::move(run));
    timer_.start(delay);
  }

 private:
  QTimer timer_;
};

}  // namespace morvik::net
