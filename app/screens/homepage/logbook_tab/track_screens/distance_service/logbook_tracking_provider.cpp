/*
 * Turns a stream of position fixes into a recorded drive, and ends it at the border or when the
 * location service fails. A start asks for permission, then configures and starts the source; from
 * there a fix passes maybeAddWaypoint, the border test and record. handleLocation goes straight
 * through when the border answers at once and otherwise starts accept, which works off the queue
 * while testing_ is set. run_ changes at each start and stop, so a late timer or a waiting fix can
 * tell that its run is over. startTracking, accept and countryError hold a QPointer because the
 * provider may be gone when they resume.
 */
#include "logbook_tracking_provider.h"

#include "alarm_player.h"
#include "austrian_border.h"
#include "coordinates.h"
#include "intl_localizations.h"
#include "permission_service.h"
#include "place_namer.h"
#include "qt_position_source.h"
#include "tracking_prompts.h"
#include "utils/push/notifications_service.h"
#include "widgets/nuvra/localized_message.h"

#include <QCoroTimer>
#include <QLoggingCategory>

#include <cmath>
#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcTracking, "morvik.logbook.tracking", QtInfoMsg)

namespace morvik {

namespace {

// The kilometres from the last waypoint were measured by the filter already. Built in its place:
// a waypoint put together first and copied stalls on its parts' stores.
void addWaypoint(LogbookTrackingResult& result, const PositionFix& fix, const DateTime& time, bool start,
                 double kilometres) {
  // A start point adds no distance, so the gap between stopping and resuming a drive is not
  // counted as driven.
  if (!result.waypoints.empty() && !start) result.distance += kilometres;
  result.waypoints.emplace_back(start, *fix.latitude, *fix.longitude, fix.accuracy, time);
}

// countryError does not await this task, so a failure has to be caught here; dialog and sound go
// on without the notification.
QCoro::Task<> notifyLeavingAustria() {
  try {
    co_await push::NotificationsService::sendSpecialLocalNotification(
        IntlLocalizations::i18n(u"Du verlässt Österreich! ⚠️"_qs),
        IntlLocalizations::i18n(u"Das ist verboten! Während deiner Ausbildung darfst du das Land nicht verlassen, da "
                                u"dies als Fahren ohne Führerschein gilt."_qs));
  } catch (const std::exception& error) {
    qCDebug(lcTracking) << "The leaving-Austria notification was not shown:" << error.what();
  }
}

// The fix's own time, cut to whole milliseconds, or now; taken before the border test.
DateTime timeOf(const PositionFix& fix) {
  // The fraction is cut before scaling to microseconds: 1700.9 ms becomes 1700 ms and then 1700000
  // µs.
  return fix.time ? DateTime::fromMicrosecondsSinceEpoch(qint64(std::trunc(*fix.time)) * 1000, false) : DateTime::now();
}

QCoro::Task<> timerPause(std::chrono::milliseconds pause) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(pause);
  co_await timer;
}

const QString kNoServiceMessage =
    u"Es ist kein Standortdienst verfügbar. Die Fahrt kann nicht aufgezeichnet werden."_qs;

}  // namespace

LogbookTrackingProvider::LogbookTrackingProvider(Services services, QObject* parent)
    : DriveRecorder(parent), services_(std::move(services)) {
  // Services left empty get working defaults here, so the rest of the class calls border, pause
  // and later without checking them.
  if (!services_.border) services_.border = [] { return geodata::AustrianBorder::current(); };
  if (!services_.pause) services_.pause = timerPause;
  if (!services_.later)
    services_.later = [](std::chrono::milliseconds delay, QObject* context, std::function<void()> action) {
      QTimer::singleShot(delay, context, std::move(action));
    };
  // Stays connected for the provider's whole life, unlike the fix signal; positionsFailed ignores
  // what arrives outside a recording.
  connect(services_.positions.get(), &PositionSource::failed, this, &LogbookTrackingProvider::positionsFailed);
}

void LogbookTrackingProvider::setState(LogbookTrackingState state) {
  if (state == state_) return;
  state_ = state;
  // Waypoints not yet announced go out before the state signal, so a listener that reacts to a
  // stop has already heard of the last ones.
  tellAppended();
  emit stateChanged();
}

void LogbookTrackingProvider::tellAppended() {
  if (!untoldFrom_) return;
  // The mark is emptied before the signal is sent. A queued call that comes after setState has
  // already told the waypoints therefore finds nothing and returns.
  emit waypointsAppended(*std::exchange(untoldFrom_, std::nullopt));
}

LogbookTrackingProvider::~LogbookTrackingProvider() = default;

QCoro::Task<bool> LogbookTrackingProvider::startTracking(StopAction stopAction) {
  lastLocation_.reset();
  cancelTracking_ = std::move(stopAction);
  if (state_ == LogbookTrackingState::tracking || state_ == LogbookTrackingState::loading) co_return false;
  // Set before the first await, so that a second start made while a permission dialog is open is
  // turned away by the check above.
  setState(LogbookTrackingState::loading);

  QPointer<LogbookTrackingProvider> self = this;
  const bool allowed = co_await checkLogbookPermissions();
  if (!self) co_return false;
  if (!allowed) {
    setState(LogbookTrackingState::initial);
    co_return false;
  }

  // Timers and border tests left from an earlier run compare their number with this one and do
  // nothing when it differs.
  ++run_;
  borderFailureShown_ = false;
  fixInRun_ = false;
  setState(LogbookTrackingState::tracking);
  // C++ allows no co_await inside a catch block, so the exception is carried out of it and dealt
  // with below.
  std::exception_ptr failure;
  try {
    services_.positions->configure({});
    // The background notification's options ("Fahrtenbuch Aufzeichnung") concern mobile
    // systems only: the desktop shows none.
    services_.positions->setBackgroundMode(true);
    if (!subscribed_) {
      connect(services_.positions.get(), &PositionSource::positionUpdated, this,
              &LogbookTrackingProvider::handleLocation);
      subscribed_ = true;
    }
    services_.positions->startUpdates();
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      qCWarning(lcTracking) << "The location service did not start:" << error.what();
    }
    services_.prompts->showFailure(
        std::make_exception_ptr(LocalizedMessage::lookedUp(u"Aufzeichnung nicht möglich"_qs, kNoServiceMessage)));
    co_await stopTracking();
    // stopTracking leaves the state at stopped. That stays right when an earlier stretch has
    // waypoints to keep; with none the recorder goes back to initial.
    setState(result_.waypoints.empty() ? LogbookTrackingState::initial : LogbookTrackingState::stopped);
    co_return false;
  }
  services_.later(kFirstFixTimeout, this, [this, run = run_] { firstFixOverdue(run); });
  co_return true;
}

void LogbookTrackingProvider::firstFixOverdue(int run) {
  if (run_ != run || state_ != LogbookTrackingState::tracking || fixInRun_) return;
  endWithFailure(u"In 30 Sekunden kam keine Position. Prüfe den GPS-Empfang und starte die Aufzeichnung erneut."_qs);
}

void LogbookTrackingProvider::positionsFailed(PositionFailure failure) {
  if (state_ != LogbookTrackingState::tracking) return;
  endWithFailure(failure == PositionFailure::accessDenied
                     ? u"Die App darf deinen Standort nicht verwenden. Erlaube den Standortzugriff in den "
                       u"Systemeinstellungen und starte die Aufzeichnung erneut."_qs
                     : kNoServiceMessage);
}

void LogbookTrackingProvider::endWithFailure(const QString& message) {
  qCWarning(lcTracking) << "The recording ends:" << message;
  // With waypoints the caller's stop action ends the drive, so the caller can take the result
  // over. Without them, or without an action, the recorder stops itself.
  if (!result_.waypoints.empty() && cancelTracking_) {
    cancelTracking_();
  } else {
    // Not awaited: a QCoro task starts running at once and stopTracking suspends nowhere, so the
    // state is already stopped when the next line looks at the result.
    stopTracking();
    if (result_.waypoints.empty()) setState(LogbookTrackingState::initial);
  }
  services_.prompts->showFailure(std::make_exception_ptr(LocalizedMessage::lookedUp(u"Aufzeichnung beendet"_qs, message)));
}

QCoro::Task<> LogbookTrackingProvider::stopTracking() {
  if (state_ != LogbookTrackingState::tracking) co_return;
  setState(LogbookTrackingState::stopped);
  // A fix still waiting at the border now carries an old number and is dropped by accept, while
  // the queued ones are cleared here. testing_ is left alone because accept resets it when it
  // finishes.
  ++run_;
  fixes_.clear();
  if (subscribed_) {
    disconnect(services_.positions.get(), &PositionSource::positionUpdated, this,
               &LogbookTrackingProvider::handleLocation);
    subscribed_ = false;
  }
  services_.positions->stopUpdates();
  services_.positions->setBackgroundMode(false);
}

QCoro::Task<> LogbookTrackingProvider::reset() {
  co_await stopTracking();
  lastLocation_.reset();
  const bool hadResult = !result_.waypoints.empty() || result_.distance != 0;
  result_ = {};
  // Cleared before setState, which could otherwise announce an index into the emptied waypoint
  // list.
  untoldFrom_.reset();
  setState(LogbookTrackingState::initial);
  if (hadResult) emit resultReset();
}

void LogbookTrackingProvider::restore(LogbookTrackingResult result) {
  if (state_ == LogbookTrackingState::tracking || state_ == LogbookTrackingState::loading) return;
  result_ = std::move(result);
  untoldFrom_.reset();
  lastLocation_.reset();
  setState(result_.waypoints.empty() ? LogbookTrackingState::initial : LogbookTrackingState::stopped);
  emit resultReset();
}

QCoro::Task<std::optional<QString>> LogbookTrackingProvider::localizedName(LogbookWaypoint waypoint) {
  if (!services_.places) co_return std::nullopt;
  co_return co_await services_.places->nameAt(waypoint.latitude, waypoint.longitude);
}

// Only the plain location permission decides the answer. The explanation comes first when it is
// not yet granted, and declining it ends the check without a request. Background access is asked
// for afterwards, but its answer is not looked at, and a failing background mode is merely logged.
QCoro::Task<bool> LogbookTrackingProvider::checkLogbookPermissions() {
  PermissionService& permissions = *services_.permissions;
  if (co_await permissions.status(Permission::location) != PermissionStatus::granted) {
    if (!co_await services_.prompts->explainLocationAccess()) co_return false;
  }
  const PermissionStatus answer = co_await permissions.request(Permission::location);
  if (answer == PermissionStatus::permanentlyDenied) {
    if (co_await services_.prompts->locationBlocked()) co_await permissions.openAppSettings();
    co_return false;
  }
  if (answer != PermissionStatus::granted) co_return false;
  co_await permissions.status(Permission::locationAlways);
  co_await permissions.request(Permission::locationAlways);
  try {
    services_.positions->setBackgroundMode(true);
  } catch (const std::exception& error) {
    qCDebug(lcTracking) << "Background mode could not be switched on:" << error.what();
  }
  co_return true;
}

void LogbookTrackingProvider::handleLocation(const PositionFix& fix) {
  // While a fix is at the border test the next ones wait unfiltered, since the location they must
  // be measured against is not known until that test is done.
  if (testing_) {
    fixes_.push_back(fix);
    return;
  }
  const std::optional<Step> step = maybeAddWaypoint(fix);
  if (!step) return;
  // Set ahead of the border test, so a fix that lies outside or still waits for the border also
  // counts as a sign of life for firstFixOverdue.
  fixInRun_ = true;
  // A border in memory answers at once; only while it loads does the fix wait in a coroutine.
  if (const std::optional<bool> inside = services_.border()->isPointInAustriaNow(*fix.latitude, *fix.longitude))
    record(fix, timeOf(fix), *step, *inside);
  else
    accept(this, fix, *step);
}

std::optional<LogbookTrackingProvider::Step> LogbookTrackingProvider::maybeAddWaypoint(const PositionFix& fix) const {
  if (!fix.latitude || !fix.longitude) return std::nullopt;
  // A fix that reports no accuracy counts as infinitely inaccurate and is refused by the next
  // check.
  const double accuracy = fix.accuracy.value_or(std::numeric_limits<double>::infinity());
  if (accuracy > kMaxAccuracyMeters) return std::nullopt;
  const geodata::MeasuredPoint point = geodata::measuredPoint(*fix.latitude, *fix.longitude);
  if (!lastLocation_) return Step{true, 0, point};
  const double kilometres = geodata::calculateDistanceKilometers(lastLocation_->point, point);
  const double d = kilometres * 1000;
  const double previousAccuracy = lastLocation_->accuracy;
  const double speed = fix.speed.value_or(0);
  // The step must exceed both 20 m and the two accuracies added together, so that jitter at a
  // standstill adds no distance. With 10 m and 15 m it takes more than 25 m; with 5 m and 5 m the
  // 20 m floor decides. From 2 m/s on, anything over 1 m is enough.
  if ((d > kMinDistanceMeters && d > previousAccuracy + accuracy) || (speed >= kMovingSpeed && d > kMovingMinDistanceMeters))
    return Step{false, kilometres, point};
  return std::nullopt;
}

// Static and with parameters by value, because the coroutine can outlive both the provider and the
// caller's fix. It sets testing_ before its first suspension, so fixes arriving from then on are
// queued.
QCoro::Task<> LogbookTrackingProvider::accept(QPointer<LogbookTrackingProvider> self, PositionFix fix, Step step) {
  self->testing_ = true;
  for (;;) {
    const DateTime time = timeOf(fix);
    const int run = self->run_;
    bool inside = false;
    std::exception_ptr failure;
    try {
      inside = co_await self->services_.border()->isPointInAustria(*fix.latitude, *fix.longitude);
    } catch (const std::exception& error) {
      qCWarning(lcTracking) << "The fix could not be tested against the border and is dropped:" << error.what();
      failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
      // One message per run is enough: with a border that cannot be loaded, every further fix
      // would fail the same way. startTracking clears the flag.
      if (!self->borderFailureShown_) {
        self->borderFailureShown_ = true;
        self->services_.prompts->showFailure(failure);
      }
    } else if (run == self->run_) {
      self->record(fix, time, step, inside);
      // record can run the caller's stop action and notify listeners, so the provider is checked
      // again before its queue is touched.
      if (!self) co_return;
    }
    std::optional<Step> next;
    // Waiting fixes are filtered only now, against the location that record has just set; those
    // too close are skipped until one passes or the queue is empty.
    while (!next && !self->fixes_.empty()) {
      fix = self->fixes_.front();
      self->fixes_.pop_front();
      next = self->maybeAddWaypoint(fix);
    }
    if (next) self->fixInRun_ = true;
    if (!next) break;
    step = *next;
  }
  self->testing_ = false;
}

void LogbookTrackingProvider::record(const PositionFix& fix, const DateTime& time, Step step, bool inside) {
  if (!inside) {
    // The outside fix becomes neither a waypoint nor the last location, and further outside fixes
    // start no second alarm while one is sounding.
    if (!alarmSounding_) countryError(cancelTracking_);
    return;
  }
  addWaypoint(result_, fix, time, step.start, step.kilometres);
  lastLocation_ = LastLocation{step.point, fix.accuracy.value_or(0)};
  // A mark already set covers this waypoint too: if indexes 4, 5 and 6 are added in one turn, a
  // single signal carries 4.
  if (untoldFrom_) return;
  // One notice for all the fixes of this turn of the event loop.
  untoldFrom_ = int(result_.waypoints.size()) - 1;
  QMetaObject::invokeMethod(this, &LogbookTrackingProvider::tellAppended, Qt::QueuedConnection);
}

QCoro::Task<> LogbookTrackingProvider::countryError(StopAction stopAction) {
  QPointer<LogbookTrackingProvider> self = this;
  alarmSounding_ = true;
  if (stopAction) {
    try {
      // The drive is ended before any warning appears, and a stop action that throws does not keep
      // the alarm from sounding.
      co_await stopAction();
    } catch (const std::exception& error) {
      qCWarning(lcTracking) << "The drive could not be stopped at the border:" << error.what();
    }
  }
  if (!self) co_return;
  notifyLeavingAustria();
  // Copied into the coroutine so that sound and pause stay valid if the provider is destroyed
  // during an await.
  const std::shared_ptr<AlarmPlayer> alarm = services_.alarm;
  const Pause pause = services_.pause;
  services_.prompts->leavingAustria([self] {
    if (self) self->alarmSounding_ = false;
  });
  // Closing the dialog clears alarmSounding_, which is checked only between rounds: a sound
  // already begun is not cut off, and the loop ends after the pause.
  for (int play = 0; play < kAlarmPlays && self && self->alarmSounding_; ++play) {
    co_await alarm->playBeeps();
    co_await pause(kAlarmPause);
  }
  if (self) self->alarmSounding_ = false;
}

}  // namespace morvik

#include "moc_logbook_tracking_provider.cpp"
