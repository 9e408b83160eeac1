#pragma once
// The start effects' timer on the event loop.

#include "start_effect_services.h"

#include <QTimer>

namespace morvik {

class QtStartTimer : public StartTimer {
 public:
  void singleShot(std::chrono::milliseconds delay, std::function<void()> action) override {
    QTimer::singleShot(delay, std::move(action));
  }
};

}  // namespace morvik
