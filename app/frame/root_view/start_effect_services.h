#pragma once
// What the root view's start effects reach: the connectivity facility, the offline queue, the
// cached white-label schemes, the server-state store, the help and a timer. Each is a seam, so
// that tests drive the effects with fakes.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "connectivity.h"
#include "offline_status.h"
#include "models/v2_color_scheme.h"

namespace morvik {

class OfflineQueue {
 public:
  virtual ~OfflineQueue() = default;
  // Sends the queued requests again; a flush asked for while one runs starts no second one.
  virtual QCoro::Task<> flushOfflineQueue() = 0;
  // Asks the back-end something small, so that the offline status hears whether it answers.
  virtual QCoro::Task<> probeBackend() = 0;
};

// The white-label colour schemes cached in the preferences, as JSON text; nothing when absent.
class CachedColorSchemes {
 public:
  virtual ~CachedColorSchemes() = default;
  virtual QCoro::Task<std::optional<QString>> light() = 0;
  virtual QCoro::Task<std::optional<QString>> dark() = 0;
};

// The white-label colour schemes of the server-state store, used while no learner is loaded.
class WhiteLabelSchemeStore {
 public:
  virtual ~WhiteLabelSchemeStore() = default;
  virtual void setWhiteLabelLightColorScheme(V2ColorScheme scheme) = 0;
  virtual void setWhiteLabelDarkColorScheme(V2ColorScheme scheme) = 0;
  virtual void notifyListeners() = 0;
};

class HelpLoader {
 public:
  virtual ~HelpLoader() = default;
  virtual QCoro::Task<> loadConfig(QString language) = 0;
};

class StartTimer {
 public:
  virtual ~StartTimer() = default;
  virtual void singleShot(std::chrono::milliseconds delay, std::function<void()> action) = 0;
};

struct StartEffectServices {
  std::shared_ptr<net::Connectivity> connectivity;
  std::shared_ptr<OfflineQueue> offlineQueue;
  std::shared_ptr<CachedColorSchemes> cachedSchemes;
  std::shared_ptr<WhiteLabelSchemeStore> schemeStore;
  std::shared_ptr<HelpLoader> help;  // none: no help configuration to load
  std::shared_ptr<StartTimer> timer;
  // Whether the back-end answers; none: the flushes wait for the start and the connectivity.
  std::shared_ptr<net::OfflineStatus> offlineStatus;
};

}  // namespace morvik
