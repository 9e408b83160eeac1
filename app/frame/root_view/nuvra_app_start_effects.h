#pragma once
// The background work the root view starts once: after its first build the cached white-label
// colour schemes, which its first frame shows; once that frame is drawn a flush of the offline
// queue on every regained connection, when the back-end answers again after it could not be
// reached (asked every 30 s meanwhile) and 10 s after start, and the help configuration. None of
// it is waited for.

#include "start_effect_services.h"

#include <QStringList>

namespace morvik {

inline constexpr std::chrono::seconds kStartFlushDelay{10};
inline constexpr std::chrono::seconds kReachabilityProbeInterval{30};

class NuvraAppStartEffects {
 public:
  explicit NuvraAppStartEffects(StartEffectServices services);

  // Each runs once; later calls do nothing. The subscriptions last as long as this object.
  void run();
  void runAfterFirstFrame();

  // Reads the cached schemes into the store, then lets it notify. The first error ends the
  // reading; what was stored before it stays.
  QCoro::Task<> loadCachedColorSchemes();

 private:
  void onConnectivityChanged();
  void onReachabilityChanged();
  void probe();
  void startFlush();

  StartEffectServices services_;
  bool started_ = false;
  bool startedAfterFirstFrame_ = false;
  std::optional<QList<net::ConnectionKind>> lastKinds_;
  bool unreachable_ = false;
  bool probeArmed_ = false;
  QObject context_;  // ends the connectivity subscription with this object
};

}  // namespace morvik
