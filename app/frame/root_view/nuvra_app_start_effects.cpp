/*
 * Runs the start's background work in two stages, each guarded by a flag: the cached colour
 * schemes first, then the help, the subscriptions and the delayed flush. Connectivity changes, a
 * back-end that answers again and the start timer all lead to startFlush(). While the back-end is
 * unreachable, a chain of single-shot timers probes it. Failures of the tasks are logged and stop
 * nothing else.
 */
#include "nuvra_app_start_effects.h"

#include <QLoggingCategory>

#include <exception>

namespace morvik {

Q_LOGGING_CATEGORY(lcStartEffects, "morvik.frame.start")

namespace {

// Runs a task that nobody waits for; its failure ends only that task, with a log line.
QCoro::Task<> detached(std::function<QCoro::Task<>()> work, const char* what) {
  try {
    // The callable is a parameter, so it lives in the coroutine's frame and its captures last
    // until the work ends.
    co_await work();
  } catch (const std::exception& error) {
    qCWarning(lcStartEffects) << what << "failed:" << error.what();
  }
}

// Unanswered while the back-end is away, every 30 s: the offline status has heard of it.
QCoro::Task<> quietProbe(std::shared_ptr<OfflineQueue> queue) {
  try {
    co_await queue->probeBackend();
  } catch (const std::exception& error) {
    qCDebug(lcStartEffects) << "the back-end still does not answer:" << error.what();
  }
}

V2ColorScheme schemeFrom(const QString& text) { return V2ColorScheme::fromJsonText(text.toUtf8()); }

}  // namespace

NuvraAppStartEffects::NuvraAppStartEffects(StartEffectServices services) : services_(std::move(services)) {}

void NuvraAppStartEffects::run() {
  if (started_) return;
  started_ = true;
  // A QCoro task starts at once and runs on when its handle is dropped, so the result can be
  // ignored.
  detached([this] { return loadCachedColorSchemes(); }, "loading the cached white-label schemes");
}

void NuvraAppStartEffects::runAfterFirstFrame() {
  if (startedAfterFirstFrame_) return;
  startedAfterFirstFrame_ = true;
  QObject::connect(services_.connectivity.get(), &net::Connectivity::kindsChanged, &context_,
                   [this] { onConnectivityChanged(); });
  if (services_.help)
    detached([help = services_.help] { return help->loadConfig(QStringLiteral("de")); }, "loading the help");
  if (services_.offlineStatus) {
    QObject::connect(services_.offlineStatus.get(), &net::OfflineStatus::changed, &context_,
                     [this] { onReachabilityChanged(); });
    onReachabilityChanged();  // the start's first requests may have found it away already
  }
  services_.timer->singleShot(kStartFlushDelay, [this] { startFlush(); });
}

void NuvraAppStartEffects::onReachabilityChanged() {
  const bool unreachable = services_.offlineStatus->backendUnreachable();
  // Only a flip counts; a repeated report of the same state neither flushes nor arms a timer.
  if (unreachable == unreachable_) return;
  unreachable_ = unreachable;
  if (!unreachable) {
    startFlush();  // the back-end is back: what waits is sent now
  } else if (!probeArmed_) {
    // Keeps a single chain of timers. If the back-end goes, returns and goes again within 30 s,
    // the first timer is still pending and no second one is added.
    probeArmed_ = true;
    services_.timer->singleShot(kReachabilityProbeInterval, [this] { probe(); });
  }
}

void NuvraAppStartEffects::probe() {
  probeArmed_ = false;
  // The chain ends here once the back-end is back; the next loss starts a new one.
  if (!unreachable_) return;
  // The outcome is not read here: recovery is noticed through the offline status, which calls
  // onReachabilityChanged().
  quietProbe(services_.offlineQueue);
  probeArmed_ = true;
  services_.timer->singleShot(kReachabilityProbeInterval, [this] { probe(); });
}

void NuvraAppStartEffects::onConnectivityChanged() {
  const QList<net::ConnectionKind> kinds = services_.connectivity->kinds();
  // Before the first report lastKinds_ holds no value, which equals no list, not even an empty
  // one. Switching from one kind of connection to another counts as a change and flushes too.
  if (lastKinds_ == kinds) return;
  lastKinds_ = kinds;
  if (services_.connectivity->isConnected()) startFlush();
}

void NuvraAppStartEffects::startFlush() {
  // The lambda holds its own copy of the queue pointer, so the flush does not depend on this
  // object staying alive.
  detached([queue = services_.offlineQueue] { return queue->flushOfflineQueue(); }, "flushing the offline queue");
}

QCoro::Task<> NuvraAppStartEffects::loadCachedColorSchemes() {
  try {
    // A scheme that is not cached leaves the store's value untouched. If reading the dark one
    // throws, the light one stays set and the notification below is skipped.
    if (const std::optional<QString> light = co_await services_.cachedSchemes->light())
      services_.schemeStore->setWhiteLabelLightColorScheme(schemeFrom(*light));
    if (const std::optional<QString> dark = co_await services_.cachedSchemes->dark())
      services_.schemeStore->setWhiteLabelDarkColorScheme(schemeFrom(*dark));
    services_.schemeStore->notifyListeners();
  } catch (const std::exception& error) {
    qCDebug(lcStartEffects) << "cached white-label schemes not loaded:" << error.what();
  }
}

}  // namespace morvik
