/*
 * Runs the idle watchdog on static state shared by all callers. In public mode initialize()
 * removes earlier sign-ins and starts a timer that calls tick() every second. Past the idle limit,
 * tick() uses the callbacks from configure() to sign out or return to the start page.
 */
#include "public_learning.h"

#include "exam.h"
#include "offline_services.h"
#include "preference_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

namespace morvik {

namespace {
Q_LOGGING_CATEGORY(lcPublicLearning, "morvik.publiclearning", QtInfoMsg)

QCoro::Task<> runTick() { co_await PublicLearning::tick(DateTime::now()); }
}  // namespace

QString PublicLearning::markerPath() {
  return QDir(Exam::applicationSupportFolder()).filePath(QStringLiteral("public"));
}

QCoro::Task<> PublicLearning::initialize() {
  active_ = QFileInfo(markerPath()).isFile();
  if (!active_) co_return;
  // Nobody from an earlier process stays signed in: no API token, no account-service user.
  if (!co_await storage::Preference::clearStorage())
    qCWarning(lcPublicLearning) << "the stored preferences could not all be cleared";
  co_await net::forgetAllAccounts();
  storage::Preference::switchToRamOnly();
  // Static, so a repeated initialize() restarts the same timer instead of adding another.
  static QTimer* const watchdog = [] {
    auto* timer = new QTimer();
    timer->setInterval(std::chrono::seconds(1));
    QObject::connect(timer, &QTimer::timeout, [] { runTick(); });
    return timer;
  }();
  watchdog->start();
  // Starts the idle clock; without an activity time tick() returns at once.
  addActivity();
}

// The first non-empty callback of each kind stays; later ones are ignored.
void PublicLearning::configure(std::function<QCoro::Task<>()> logout, std::function<void()> returnToStart) {
  if (!logout_) logout_ = std::move(logout);
  if (!returnToStart_) returnToStart_ = std::move(returnToStart);
}

QCoro::Task<bool> PublicLearning::signedIn() {
  const std::optional<QString> token = co_await storage::Preferences::authToken().value();
  if (token && !token->isEmpty()) co_return true;
  co_return (co_await storage::Preferences::accountUser().value()).has_value();
}

QCoro::Task<> PublicLearning::tick(DateTime now) {
  if (!lastActivity_ || signingOut_) co_return;
  if (now.microsecondsSinceEpoch() - lastActivity_->microsecondsSinceEpoch() <=
      std::chrono::duration_cast<std::chrono::microseconds>(kIdleLimit).count())
    co_return;
  // Set before the first co_await, so ticks that fire while a sign-out is suspended return early.
  signingOut_ = true;
  // Copied because new activity can move lastActivity_ during the awaits below.
  const qint64 idleSince = lastActivity_->microsecondsSinceEpoch();
  try {
    if (co_await signedIn()) {
      qCInfo(lcPublicLearning) << "signing the idle learner out";
      actedAfter_ = idleSince;
      if (logout_) co_await logout_();
      co_await storage::Preference::clearStorage();
    } else if (actedAfter_ != idleSince) {
      actedAfter_ = idleSince;
      if (returnToStart_) returnToStart_();
    }
  } catch (const std::exception& error) {
    // Catching here lets signingOut_ be reset, so a learner still signed in is tried again at the
    // next tick.
    qCWarning(lcPublicLearning) << "the idle sign-out failed:" << error.what();
  }
  signingOut_ = false;
}

}  // namespace morvik
