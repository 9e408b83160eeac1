/*
 * Drives the start-up steps through two wrappers: one turns the first exception into the text the
 * caller gets, the other starts a step beside the sequence and logs its failure. The steps are
 * held by reference, so the object must outlive the detached ones as well.
 */
#include "startup_sequence.h"

#include "startup_logging.h"

#include <functional>

namespace morvik {

Q_LOGGING_CATEGORY(lcStartup, "morvik.startup")

namespace {

// Dropping the returned task leaves the step running; its failure is logged here.
QCoro::Task<> unawaited(const char* name, std::function<QCoro::Task<>()> start) {
  try {
    co_await start();
  } catch (const std::exception& error) {
    qCWarning(lcStartup) << "Start-up step" << name << "failed:" << error.what();
  } catch (...) {
    qCWarning(lcStartup) << "Start-up step" << name << "failed";
  }
}

// The failure's text, or none.
QCoro::Task<std::optional<QString>> failureOf(std::function<QCoro::Task<>()> run) {
  try {
    // The callable is a by-value parameter and lives in this coroutine's frame; a lambda coroutine
    // reaches its captures through it until it ends.
    co_await run();
  } catch (const std::exception& error) {
    co_return QString::fromUtf8(error.what());
  } catch (...) {
    co_return QStringLiteral("unknown error");
  }
  co_return std::nullopt;
}

}  // namespace

QCoro::Task<std::optional<QString>> runStartup(StartupSteps& steps) {
  return failureOf([&steps]() -> QCoro::Task<> {
    steps.setUpLogging();
    steps.ensureToolkit();
    co_await steps.loadWhitelabel();
    steps.initializeLocalization();
    steps.initializeTimeZones();
    co_await steps.initializePublicLearning();
    co_await steps.initializeExam();
    // A QCoro task starts eagerly, so this step runs up to its first suspension before loadEnv
    // begins.
    unawaited("registerHttpInterceptors", [&steps] { return steps.registerHttpInterceptors(); });
    co_await steps.loadEnv();
    // Placed after loadEnv because AppStartupSteps reads the sign-in settings from the Env loaded
    // there.
    unawaited("registerGoogleSignIn", [&steps] { return steps.registerGoogleSignIn(); });
    co_await steps.initializeFirebase();
    unawaited("initializeNotifications", [&steps] { return steps.initializeNotifications(); });
    steps.registerWindowSetup();
    co_await steps.toolkitReady();
  });
}

QCoro::Task<std::optional<QString>> runAfterFirstFrame(StartupSteps& steps) {
  return failureOf([&steps]() -> QCoro::Task<> {
    // A failure here is only logged; the returned text can come only from the media engine.
    unawaited("registerUrlScheme", [&steps] { return steps.registerUrlScheme(); });
    co_await steps.initializeMediaEngine();
  });
}

}  // namespace morvik
