#pragma once
// What the drive editor needs of the recorder that records a drive from position fixes: its
// state, the recording so far, start, stop, reset, and the place name at a recorded point. One
// recorder per process, read each time it is used; until position fixes can be had, it is a
// stand-in that never starts.

#include "models/runtime/date_time.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace morvik {

enum class LogbookTrackingState { initial, loading, tracking, stopped };

// One accepted position; `start` opens a new stretch of the route and adds no distance.
struct LogbookWaypoint {
  LogbookWaypoint() = default;
  LogbookWaypoint(bool start, double latitude, double longitude, std::optional<double> accuracy, DateTime time)
      : latitude(latitude), longitude(longitude), accuracy(accuracy), time(time), start(start) {}

  double latitude = 0;
  double longitude = 0;
  std::optional<double> accuracy;  // metres, as the fix reported it
  // `start` sits in the time's padding: a recording's list touches a seventh fewer pages.
  [[no_unique_address]] DateTime time;
  bool start = false;
};
static_assert(sizeof(LogbookWaypoint) == 48);

// A recording grows for hours: a deque grows without moving what it holds, where a vector would
// copy it all into fresh pages at every doubling.
using LogbookWaypoints = std::deque<LogbookWaypoint>;

struct LogbookTrackingResult {
  LogbookWaypoints waypoints;
  double distance = 0;  // kilometres
};

class DriveRecorder : public QObject {
  Q_OBJECT

 public:
  // The caller's way to end a recording itself; the recorder runs it when the drive leaves Austria.
  using StopAction = std::function<QCoro::Task<>()>;

  using QObject::QObject;

  virtual LogbookTrackingState state() const = 0;
  // Kept by the recorder: valid until its next change.
  virtual const LogbookTrackingResult& result() const = 0;

  // True when a recording has started.
  virtual QCoro::Task<bool> startTracking(StopAction stopAction) = 0;
  // Ends a running recording and keeps its result.
  virtual QCoro::Task<> stopTracking() = 0;
  // Ends a running recording and discards its result.
  virtual QCoro::Task<> reset() = 0;
  // Puts a kept recording back, stopped: a start goes on from it. Ignored while one runs.
  virtual void restore(LogbookTrackingResult result) = 0;
  // The name of the place at the point, or nothing when none is known.
  virtual QCoro::Task<std::optional<QString>> localizedName(LogbookWaypoint waypoint) = 0;

  // The process-wide recorder, created on first use.
  static std::shared_ptr<DriveRecorder> current();
  static void use(std::shared_ptr<DriveRecorder> recorder);

 signals:
  void stateChanged();
  // Waypoints were appended from index `first` on; the distance grew with them. Those of one
  // turn of the event loop are told at once, after it, and before a change of the state.
  void waypointsAppended(int first);
  // The result was emptied or put back as a whole.
  void resultReset();
};

}  // namespace morvik
