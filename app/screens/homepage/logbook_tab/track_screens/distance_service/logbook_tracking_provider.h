#pragma once
// The drive recorder: asks for the location permission, runs the position stream, keeps the
// fixes that moved far enough beyond their accuracy, tests each against the state border and,
// when one lies outside Austria, ends the recording through the caller's stop action and sounds
// the alarm. A service that fails, or gives no usable fix within 30 s of a start, ends the
// recording too, with a message. Fixes are handled one at a time, in the order they came.

#include "coordinates.h"
#include "drive_recorder.h"
#include "position_source.h"

#include <QPointer>

#include <chrono>
#include <deque>
#include <memory>

namespace morvik {

class AlarmPlayer;
class PermissionService;
class PlaceNamer;
class TrackingPrompts;

namespace geodata {
class AustrianBorder;
}

class LogbookTrackingProvider : public DriveRecorder {
  Q_OBJECT

 public:
  static constexpr double kMaxAccuracyMeters = 50;
  static constexpr double kMinDistanceMeters = 20;
  static constexpr double kMovingSpeed = 2;  // metres per second
  static constexpr double kMovingMinDistanceMeters = 1;
  static constexpr int kAlarmPlays = 11;
  static constexpr std::chrono::milliseconds kAlarmPause{3000};
  static constexpr std::chrono::milliseconds kFirstFixTimeout{30000};

  // Waits the alarm's pause; a test's timer may return at once.
  using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
  // Runs the action once so long has passed, unless the context is gone first; a test's clock
  // runs it when the test says so.
  using Later = std::function<void(std::chrono::milliseconds, QObject* context, std::function<void()> action)>;
  // The border is read when a fix is tested, so the process's current one unless given.
  using BorderLookup = std::function<std::shared_ptr<geodata::AustrianBorder>()>;

  struct Services {
    std::shared_ptr<PositionSource> positions;
    std::shared_ptr<PermissionService> permissions;
    std::shared_ptr<TrackingPrompts> prompts;
    std::shared_ptr<AlarmPlayer> alarm;
    std::shared_ptr<PlaceNamer> places;
    BorderLookup border;
    Pause pause;
    Later later;
  };

  explicit LogbookTrackingProvider(Services services, QObject* parent = nullptr);
  ~LogbookTrackingProvider() override;

  LogbookTrackingState state() const override { return state_; }
  const LogbookTrackingResult& result() const override { return result_; }

  QCoro::Task<bool> startTracking(StopAction stopAction) override;
  QCoro::Task<> stopTracking() override;
  QCoro::Task<> reset() override;
  void restore(LogbookTrackingResult result) override;
  QCoro::Task<std::optional<QString>> localizedName(LogbookWaypoint waypoint) override;

  // Whether recording may start; shows the location dialogs where the answer asks for them.
  QCoro::Task<bool> checkLogbookPermissions();
  // The leaving-Austria warning: ends the recording through the stop action, then the dialog
  // and up to 11 plays of the sound, 3 s apart, until "ok".
  QCoro::Task<> countryError(StopAction stopAction);
  bool alarmSounding() const { return alarmSounding_; }

 private:
  // A fix the filter let through: the first point of a stretch, or a step of so many kilometres
  // from the last location (which is the last waypoint).
  struct Step {
    bool start = true;
    double kilometres = 0;
    geodata::MeasuredPoint point;  // the fix's
  };
  // What the filter measures the next fix against.
  struct LastLocation {
    geodata::MeasuredPoint point;
    double accuracy = 0;  // metres; none reported counts as 0
  };

  void handleLocation(const PositionFix& fix);
  // Nothing for a fix without a position, one less accurate than 50 m, or one too near the last
  // location for its accuracy and speed.
  std::optional<Step> maybeAddWaypoint(const PositionFix& fix) const;
  // Awaits the border's test of the fix (a border still loading) and records it, then the fixes
  // that came meanwhile, one after the other, each measured against the fix accepted before it.
  static QCoro::Task<> accept(QPointer<LogbookTrackingProvider> self, PositionFix fix, Step step);
  // Inside: a waypoint, the new last location. Outside: the alarm.
  void record(const PositionFix& fix, const DateTime& time, Step step, bool inside);
  void setState(LogbookTrackingState state);
  // Tells the waypoints appended since the last notice.
  void tellAppended();
  // The service failed while recording.
  void positionsFailed(PositionFailure failure);
  // No usable fix came within the first 30 s of the run.
  void firstFixOverdue(int run);
  // Ends the recording with a message: through the caller's stop action when there is a
  // recording to take over, else the state falls back as after a failed start.
  void endWithFailure(const QString& message);

  Services services_;
  LogbookTrackingState state_ = LogbookTrackingState::initial;
  LogbookTrackingResult result_;
  StopAction cancelTracking_;
  std::optional<LastLocation> lastLocation_;
  // The first waypoint not told yet.
  std::optional<int> untoldFrom_;
  bool subscribed_ = false;
  // Fixes that came while one was at the border test.
  std::deque<PositionFix> fixes_;
  bool testing_ = false;
  // The generation of the recording run: a fix that waited for the border through a stop or a
  // reset is dropped.
  int run_ = 0;
  bool alarmSounding_ = false;
  bool borderFailureShown_ = false;
  // A fix accurate enough to record came in this run.
  bool fixInRun_ = false;
};


}  // namespace morvik
