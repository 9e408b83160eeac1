#pragma once
// Public-learning mode of a shared station (the marker file "public"): nothing a learner does
// outlasts the process, and a signed-in learner is signed out after 15 minutes without input.

#include "models/runtime/date_time.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace morvik {

class PublicLearning {
 public:
  static constexpr std::chrono::minutes kIdleLimit{15};

  // Sets active() from the marker; in the mode, signs out (the persistent store cleared,
  // credentials included, and every account forgotten) before the store moves to memory, then
  // starts the watchdog.
  static QCoro::Task<> initialize();
  static bool active() { return active_; }
  static QString markerPath();

  static void addActivity() { addActivity(DateTime::now()); }
  static void addActivity(DateTime now) { lastActivity_ = now; }
  // The sign-out the watchdog runs, and the way back to the start page; set once by the root view.
  static void configure(std::function<QCoro::Task<>()> logout, std::function<void()> returnToStart = {});

  // One watchdog tick: signs an idle learner (API token or account-service user) out, one
  // sign-out at a time. Nobody signed in, it goes back to the start page once per idle time, so
  // a ticket typed on the way in is not left for the next person.
  static QCoro::Task<> tick(DateTime now);

 private:
  static QCoro::Task<bool> signedIn();

  static inline bool active_ = false;
  static inline std::optional<DateTime> lastActivity_;
  static inline std::function<QCoro::Task<>()> logout_;
  static inline std::function<void()> returnToStart_;
  // The last activity after which the watchdog acted; it acts again after the next one.
  static inline std::optional<qint64> actedAfter_;
  static inline bool signingOut_ = false;
};

}  // namespace morvik
