// The drive recorder on fakes: the filter, start points, stop and start again, the permission
// branches, a failed start, a service that fails or gives no fix, the leaving-Austria alarm on a
// virtual timer, reset, the distance formula, the place names, and the sample drive over the
// border through the NMEA replay, twice.

#include "alarm_player.h"
#include "austria_state_border.h"
#include "coordinates.h"
#include "logbook_tracking_provider.h"
#include "permission_service.h"
#include "place_namer.h"
#include "qt_position_source.h"
#include "release_signal.h"
#include "run_task.h"
#include "tracking_prompts.h"
#include "widgets/nuvra/localized_message.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QFile>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace morvik {
namespace {

// Records what the recorder asks of the location service. send() emits whether or not updates are
// running, so a fix ignored after a stop shows that the recorder itself stopped listening.
class FakePositions : public PositionSource {
 public:
  void configure(const PositionSettings& settings) override {
    // Thrown before the settings are stored, so a failed start leaves the earlier value of
    // configured untouched.
    if (failConfigure) throw std::runtime_error("no location service");
    configured = settings;
  }
  void startUpdates() override { running = true; }
  void stopUpdates() override { running = false; }
  void setBackgroundMode(bool on) override { background = on; }

  void send(PositionFix fix) { emit positionUpdated(fix); }

  bool failConfigure = false;
  bool running = false;
  bool background = false;
  std::optional<PositionSettings> configured;
};

// Answers for the location permission come from the two fields below; other permissions count as
// granted. The calls are logged in order, so a test can check which permissions were asked for and
// in what sequence.
class FakePermissions : public PermissionService {
 public:
  QCoro::Task<PermissionStatus> status(Permission permission) override {
    asked.push_back(permission);
    // The flag is read anew at each call. A test therefore clears it before it emits the release,
    // or a further check in the same start would wait again.
    if (hold) co_await qCoro(&release, &test::ReleaseSignal::released);
    co_return permission == Permission::location ? locationStatus : PermissionStatus::granted;
  }
  QCoro::Task<PermissionStatus> request(Permission permission) override {
    requested.push_back(permission);
    co_return permission == Permission::location ? locationAnswer : PermissionStatus::granted;
  }
  QCoro::Task<> openAppSettings() override {
    ++settingsOpened;
    co_return;
  }

  bool hold = false;
  test::ReleaseSignal release;
  PermissionStatus locationStatus = PermissionStatus::granted;
  PermissionStatus locationAnswer = PermissionStatus::granted;
  std::vector<Permission> asked, requested;
  int settingsOpened = 0;
};

// Stands in for the dialogs: the answers are set beforehand and the calls are counted. The "ok"
// actions are kept rather than run, so a test decides when the alarm dialog is confirmed.
class FakePrompts : public TrackingPrompts {
 public:
  QCoro::Task<bool> explainLocationAccess() override {
    ++explained;
    co_return understood;
  }
  QCoro::Task<bool> locationBlocked() override {
    ++blocked;
    co_return openSettings;
  }
  void leavingAustria(std::function<void()> ok) override { okActions.push_back(std::move(ok)); }
  void showFailure(std::exception_ptr failure) override {
    ++failures;
    // The failure arrives as an exception_ptr, whose type can be found out only by throwing it
    // again. A LocalizedMessage leaves its text in lastMessage; anything else clears it, so that
    // no text from an earlier failure remains.
    try {
      std::rethrow_exception(failure);
    } catch (const LocalizedMessage& message) {
      lastMessage = message.message();
    } catch (...) {
      lastMessage.clear();
    }
  }

  bool understood = true;
  bool openSettings = false;
  int explained = 0, blocked = 0, failures = 0;
  QString lastMessage;
  std::vector<std::function<void()>> okActions;
};

// playBeeps() finishes at once, so the time between two rounds of beeps comes from the recorder's
// pause service, which the fixture controls.
class CountingAlarm : public AlarmPlayer {
 public:
  QCoro::Task<> playBeeps() override {
    ++plays;
    co_return;
  }
  int plays = 0;
};

// 46–49 N, 10–17 E: inside; anything else outside.
std::shared_ptr<geodata::AustrianBorder> squareBorder() {
  // Each corner is latitude first, then longitude. The ring has four corners and does not repeat
  // the first one at its end.
  return std::make_shared<geodata::RingBorder>(std::vector<geodata::GeoRing>{{{46, 10}, {46, 17}, {49, 17}, {49, 10}}},
                                               std::vector<geodata::GeoRing>{});
}

// Claims to have data but fails on loading, and the border test passes that failure on through its
// task.
class FailingBorder : public geodata::AustrianBorder {
 public:
  bool hasData() const override { return true; }
  // The co_return is never reached, but it makes the function a coroutine: the exception is then
  // stored in the task and appears at co_await, not at the call.
  QCoro::Task<> load() override { throw std::runtime_error("no border data"); co_return; }
  std::vector<geodata::GeoRing> outerRings() const override { return {}; }
  QCoro::Task<bool> isPointInAustria(double, double) override {
    co_await load();
    co_return true;
  }
};

// Answers "inside" only when the test lets it go on.
class HeldBorder : public geodata::AustrianBorder {
 public:
  bool hasData() const override { return true; }
  QCoro::Task<> load() override { co_return; }
  std::vector<geodata::GeoRing> outerRings() const override { return {}; }
  QCoro::Task<bool> isPointInAustria(double, double) override {
    // Counted before the wait, so a test can tell how many border tests have begun while one is
    // still open.
    ++asked;
    co_await qCoro(&release, &test::ReleaseSignal::released);
    co_return true;
  }

  int asked = 0;
  test::ReleaseSignal release;
};

// Qt's source as a location service hands it over: it fails when told to.
class FailingQtSource : public QGeoPositionInfoSource {
 public:
  FailingQtSource() : QGeoPositionInfoSource(nullptr) {}
  void fail(Error error) { emit errorOccurred(error); }
  QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
  PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
  int minimumUpdateInterval() const override { return 0; }
  Error error() const override { return NoError; }
  void startUpdates() override {}
  void stopUpdates() override {}
  void requestUpdate(int) override {}
};

// A metre north is 1/111194.9 degree on the formula's sphere.
constexpr double kDegreesPerMetre = 1 / 111194.92664455873;

// Builds a fix on the 15th meridian, given in metres north of a base latitude, so distances can be
// read straight from the arguments. The time is the same in each fix; what differs between them is
// place, accuracy and speed. The base latitude is the last argument: fixAt(0, 5, 30, 45.9) is a
// fix at 45.9 N with 5 m accuracy and 30 m/s.
PositionFix fixAt(double northMetres, std::optional<double> accuracy = 5, std::optional<double> speed = std::nullopt,
                  double latitude = 47) {
  return {latitude + northMetres * kDegreesPerMetre, 15.0, accuracy, speed, 1.7e12};
}

// Wires a recorder to the fakes and replaces its waiting by steps the test controls. The services
// are handed over when the recorder is made, so a test that swaps one of them does so before the
// first recorder() call or resets the provider.
class Recorder : public ::testing::Test {
 protected:
  Recorder() {
    services.positions = positions;
    services.permissions = permissions;
    services.prompts = prompts;
    services.alarm = alarm;
    // Looks the member up when called, so a test can put another border in place by assigning it,
    // without touching the services.
    services.border = [this] { return border; };
    // Logs each pause and returns at once, unless holdPauses is set; then it waits for the release
    // signal, which lets a test stop between two rounds of the alarm.
    services.pause = [this](std::chrono::milliseconds pause) -> QCoro::Task<> {
      pauses.push_back(pause);
      if (holdPauses) co_await qCoro(&release, &test::ReleaseSignal::released);
    };
    // The 30 s pass when the test says so.
    services.later = [this](std::chrono::milliseconds delay, QObject* context, std::function<void()> action) {
      firstFixWaits.push_back(delay);
      later.push_back({context, std::move(action)});
    };
  }
  // The list is emptied before the actions run, so an action that schedules another one does not
  // change the list being walked. The context is a QPointer and turns null when its object is
  // destroyed, so an action for a recorder that is gone is skipped.
  void passThirtySeconds() {
    for (auto& [context, action] : std::exchange(later, {}))
      if (context) action();
    spin();
  }

  // Made on first use, so that a test can still change the services beforehand; after
  // provider.reset() the next call builds a fresh recorder from them.
  LogbookTrackingProvider& recorder() {
    if (!provider) provider = std::make_unique<LogbookTrackingProvider>(services);
    return *provider;
  }

  // Passes a stop action that counts its calls and then stops the recorder. stops therefore tells
  // an end brought about by the recorder from a direct stopTracking() in a test, which does not
  // count.
  bool start() {
    return test::runTask(recorder().startTracking([this]() -> QCoro::Task<> {
      ++stops;
      co_await recorder().stopTracking();
    }));
  }

  void send(const PositionFix& fix) {
    positions->send(fix);
    spin();
  }
  // A handful of rounds, because a resumed coroutine may queue its next step as a further event.
  void spin() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  std::shared_ptr<FakePositions> positions = std::make_shared<FakePositions>();
  std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
  std::shared_ptr<FakePrompts> prompts = std::make_shared<FakePrompts>();
  std::shared_ptr<CountingAlarm> alarm = std::make_shared<CountingAlarm>();
  std::shared_ptr<geodata::AustrianBorder> border = squareBorder();
  LogbookTrackingProvider::Services services;
  std::vector<std::chrono::milliseconds> pauses;
  bool holdPauses = false;
  test::ReleaseSignal release;
  std::vector<std::chrono::milliseconds> firstFixWaits;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> later;
  int stops = 0;
  std::unique_ptr<LogbookTrackingProvider> provider;
};

TEST(CalculateDistanceKilometers, OneDegreeOfLatitudeIs111Kilometres) {
  // On a sphere of 6371 km radius one degree is 6371 × π / 180 = 111.195 km, which lies within
  // 0.005 of the value here.
  EXPECT_NEAR(geodata::calculateDistanceKilometers(47, 15, 48, 15), 111.19, 0.005);
  EXPECT_DOUBLE_EQ(geodata::calculateDistanceKilometers(47, 15, 47, 15), 0);
  EXPECT_NEAR(geodata::calculateDistanceKilometers(48.2082, 16.3738, 47.0707, 15.4395), 144.6, 0.5);  // Wien–Graz
}

TEST_F(Recorder, StartsWithTheSettingsAndKeepsFixesThatPassTheFilter) {
  ASSERT_TRUE(start());
  EXPECT_EQ(recorder().state(), LogbookTrackingState::tracking);
  ASSERT_TRUE(positions->configured);
  EXPECT_EQ(positions->configured->intervalMs, 1000);
  EXPECT_DOUBLE_EQ(positions->configured->distanceFilterMeters, 20);
  EXPECT_TRUE(positions->running);
  EXPECT_TRUE(positions->background);

  // Each row: the fix (metres north of 47 N, its accuracy, its speed), measured from the fix
  // accepted last, and whether it is kept.
  const struct {
    // The rows build on each other, as a kept fix becomes the base for the next ones. A fix is
    // kept when its distance exceeds the sum of both accuracies: 100 m against 50 + 10 passes, 25
    // m against 10 + 20 does not. At 2 m/s or more a shorter way is enough, so 5 m pass, but 0.9 m
    // fail even at 30 m/s.
    const char* name;
    double north;
    std::optional<double> accuracy, speed;
    bool kept;
  } rows[] = {
      {"a first fix without accuracy", 0, std::nullopt, std::nullopt, false},
      {"a first fix less accurate than 50 m", 0, 50.5, std::nullopt, false},
      {"a first fix of 50 m", 0, 50, std::nullopt, true},
      {"no accuracy later", 500, std::nullopt, 20, false},
      {"15 m standing still", 15, 5, 0, false},
      // From the 50 m fix: 25 m against accuracies of 50 + 5.
      {"25 m within the accuracies", 25, 5, 0, false},
      {"100 m beyond the accuracies", 100, 10, std::nullopt, true},
      {"25 m, accuracies 10 + 20", 125, 20, std::nullopt, false},
      {"25 m, accuracies 10 + 10", 125, 10, std::nullopt, true},
      {"5 m at 2 m/s", 130, 10, 2, true},
      {"5 m at 1.9 m/s", 135, 10, 1.9, false},
      {"0.9 m at 30 m/s", 130.9, 10, 30, false},
  };
  std::size_t kept = 0;
  for (const auto& row : rows) {
    send(fixAt(row.north, row.accuracy, row.speed));
    if (row.kept) ++kept;
    EXPECT_EQ(recorder().result().waypoints.size(), kept) << row.name;
  }
  const LogbookWaypoints waypoints = recorder().result().waypoints;
  EXPECT_TRUE(waypoints.front().start);
  EXPECT_FALSE(waypoints.back().start);
  EXPECT_EQ(waypoints.front().accuracy, std::optional<double>(50));
  // The fix carries milliseconds and the waypoint is compared in microseconds, hence the factor
  // 1000.
  EXPECT_EQ(waypoints.front().time.microsecondsSinceEpoch(), qint64(1.7e12) * 1000);
  // The kept fixes lie at 0, 100, 125 and 130 m, which makes 100 + 25 + 5 = 130 m.
  EXPECT_NEAR(recorder().result().distance, 0.130, 1e-6);  // 130 m north in all
}

// Distances are added up within a stretch. The runs give 1 km and 0.5 km, so 1.5 km in all,
// although the fixes lie from 0 to 5.5 km north.
TEST_F(Recorder, AStopAndAStartAgainGoOnWithoutTheGap) {
  ASSERT_TRUE(start());
  send(fixAt(0));
  send(fixAt(1000));
  test::runTask(recorder().stopTracking());
  EXPECT_EQ(recorder().state(), LogbookTrackingState::stopped);
  EXPECT_FALSE(positions->running);
  EXPECT_FALSE(positions->background);
  send(fixAt(2000));  // after the stop: not heard
  EXPECT_EQ(recorder().result().waypoints.size(), 2u);

  ASSERT_TRUE(start());
  send(fixAt(5000));  // a start point: the 4 km between the runs count for nothing
  send(fixAt(5500));
  const LogbookTrackingResult result = recorder().result();
  ASSERT_EQ(result.waypoints.size(), 4u);
  EXPECT_TRUE(result.waypoints[2].start);
  EXPECT_NEAR(result.distance, 1.5, 1e-6);
  // A second start while recording starts nothing, but the next fix opens a new stretch.
  EXPECT_FALSE(start());
  send(fixAt(9000));
  EXPECT_TRUE(recorder().result().waypoints.back().start);
  EXPECT_NEAR(recorder().result().distance, 1.5, 1e-6);

  // Reset is called while the recorder is still running, so it has to end the updates as well as
  // clear the waypoints and the distance.
  test::runTask(recorder().reset());
  EXPECT_EQ(recorder().state(), LogbookTrackingState::initial);
  EXPECT_TRUE(recorder().result().waypoints.empty());
  EXPECT_DOUBLE_EQ(recorder().result().distance, 0);
  EXPECT_FALSE(positions->running);
}

// The first task runs up to the held permission check and stays there, which leaves the recorder
// in the loading state. The second start must come back with false at once, without disturbing the
// first.
TEST_F(Recorder, AStartWhileThePermissionsAreCheckedStartsNothing) {
  permissions->hold = true;
  QCoro::Task<bool> first = recorder().startTracking([]() -> QCoro::Task<> { co_return; });
  EXPECT_EQ(recorder().state(), LogbookTrackingState::loading);
  EXPECT_FALSE(test::runTask(recorder().startTracking([]() -> QCoro::Task<> { co_return; })));
  permissions->hold = false;
  emit permissions->release.released();
  EXPECT_TRUE(test::runTask(std::move(first)));
  EXPECT_EQ(recorder().state(), LogbookTrackingState::tracking);
}

// The explanation comes before the system's question, and dismissing it ends the start. A plain
// denial ends it silently; a permanent one shows the blocked dialog, from which the settings open
// if the user agrees.
TEST_F(Recorder, PermissionBranches) {
  const struct {
    const char* name;
    PermissionStatus status, answer;
    bool understood, openSettings;
    bool started;
    int explained, blocked, settingsOpened;
  } cases[] = {
      {"granted", PermissionStatus::granted, PermissionStatus::granted, true, false, true, 0, 0, 0},
      {"asked and granted", PermissionStatus::denied, PermissionStatus::granted, true, false, true, 1, 0, 0},
      {"explanation dismissed", PermissionStatus::denied, PermissionStatus::granted, false, false, false, 1, 0, 0},
      {"denied", PermissionStatus::denied, PermissionStatus::denied, true, false, false, 1, 0, 0},
      {"blocked", PermissionStatus::denied, PermissionStatus::permanentlyDenied, true, false, false, 1, 1, 0},
      {"blocked, to the settings", PermissionStatus::denied, PermissionStatus::permanentlyDenied, true, true, false, 1,
       1, 1},
  };
  for (const auto& c : cases) {
    permissions = std::make_shared<FakePermissions>();
    prompts = std::make_shared<FakePrompts>();
    permissions->locationStatus = c.status;
    permissions->locationAnswer = c.answer;
    prompts->understood = c.understood;
    prompts->openSettings = c.openSettings;
    services.permissions = permissions;
    services.prompts = prompts;
    // The old recorder belongs to the fakes of the previous case; without this the new ones would
    // not be used.
    provider.reset();
    EXPECT_EQ(start(), c.started) << c.name;
    EXPECT_EQ(recorder().state(), c.started ? LogbookTrackingState::tracking : LogbookTrackingState::initial) << c.name;
    EXPECT_EQ(prompts->explained, c.explained) << c.name;
    EXPECT_EQ(prompts->blocked, c.blocked) << c.name;
    EXPECT_EQ(permissions->settingsOpened, c.settingsOpened) << c.name;
    if (c.started) {
      // Location is requested first and the background permission after it, even where the
      // location status was granted from the beginning.
      EXPECT_EQ(permissions->requested, (std::vector{Permission::location, Permission::locationAlways})) << c.name;
    }
  }
}

// A failed start returns to the state it came from: initial without a recording, stopped when one
// exists, with its waypoint intact.
TEST_F(Recorder, AFailedStartGoesToTheErrorDialogAndBack) {
  positions->failConfigure = true;
  EXPECT_FALSE(start());
  EXPECT_EQ(recorder().state(), LogbookTrackingState::initial);
  EXPECT_EQ(prompts->failures, 1);

  positions->failConfigure = false;
  ASSERT_TRUE(start());
  send(fixAt(0));
  test::runTask(recorder().stopTracking());
  positions->failConfigure = true;
  EXPECT_FALSE(start());
  EXPECT_EQ(recorder().state(), LogbookTrackingState::stopped);  // the recording is kept
  EXPECT_EQ(recorder().result().waypoints.size(), 1u);
}

// Qt's source refusing access or going away ends the recording with its message; what was
// recorded is taken over through the caller's stop action.
TEST_F(Recorder, AFailingServiceEndsTheRecordingWithAMessage) {
  const struct {
    const char* name;
    QGeoPositionInfoSource::Error error;
    bool recorded;
    LogbookTrackingState after;
    const char* message;
  } cases[] = {
      {"access refused", QGeoPositionInfoSource::AccessError, false, LogbookTrackingState::initial, "Die App darf"},
      {"service closed, a drive recorded", QGeoPositionInfoSource::ClosedError, true, LogbookTrackingState::stopped,
       "Es ist kein Standortdienst"},
      {"unknown failure", QGeoPositionInfoSource::UnknownSourceError, false, LogbookTrackingState::initial,
       "Es ist kein Standortdienst"},
  };
  for (const auto& c : cases) {
    auto* qtSource = new FailingQtSource;
    auto source = std::make_shared<QtPositionSource>(qtSource);
    services.positions = source;
    provider.reset();
    // The prompts and the stop count are shared by all cases, so they are set back to zero; the
    // fresh recorder takes care of the waypoints.
    prompts->failures = 0;
    stops = 0;
    ASSERT_TRUE(start()) << c.name;
    if (c.recorded) {
      qtSource->startUpdates();
      // Emitted on the wrapper, which is what the recorder listens to; the Qt source below it
      // delivers no fixes here.
      emit source->positionUpdated(fixAt(0));
    }
    qtSource->fail(QGeoPositionInfoSource::UpdateTimeoutError);  // a pause only
    EXPECT_EQ(recorder().state(), LogbookTrackingState::tracking) << c.name;
    qtSource->fail(c.error);
    spin();
    EXPECT_EQ(recorder().state(), c.after) << c.name;
    // The stop action runs only where something was recorded. Without a waypoint the recorder goes
    // back to initial without calling it, but the message is shown either way.
    EXPECT_EQ(stops, c.recorded ? 1 : 0) << c.name;
    EXPECT_EQ(prompts->failures, 1) << c.name;
    EXPECT_TRUE(prompts->lastMessage.startsWith(QString::fromUtf8(c.message))) << c.name;
    EXPECT_EQ(recorder().result().waypoints.size(), c.recorded ? 1u : 0u) << c.name;
  }
}

// Nothing usable within 30 s of a start ends the recording; a fix in time, or a run that ended
// meanwhile, keeps it as it is.
TEST_F(Recorder, NoFixWithinThirtySecondsEndsTheRecording) {
  ASSERT_TRUE(start());
  EXPECT_EQ(firstFixWaits, (std::vector{std::chrono::milliseconds(30000)}));
  // The fix is less accurate than the 50 m asked of a first fix, so it does not end the wait.
  send(fixAt(0, 80));  // too inaccurate to count
  passThirtySeconds();
  EXPECT_EQ(recorder().state(), LogbookTrackingState::initial);
  EXPECT_EQ(prompts->failures, 1);
  EXPECT_TRUE(prompts->lastMessage.startsWith(u"In 30 Sekunden kam keine Position"_qs));

  ASSERT_TRUE(start());
  send(fixAt(0));
  passThirtySeconds();
  EXPECT_EQ(recorder().state(), LogbookTrackingState::tracking);

  test::runTask(recorder().stopTracking());
  ASSERT_TRUE(start());  // a new run: its own 30 s
  test::runTask(recorder().stopTracking());
  // The timer of the last run fires after that run was stopped. It must neither change the state
  // nor show a second message, though the run had no fix of its own.
  passThirtySeconds();
  EXPECT_EQ(recorder().state(), LogbookTrackingState::stopped);
  EXPECT_EQ(prompts->failures, 1);
}

// The pauses are held so that the alarm can be followed round by round: beeps, a pause of 3 s,
// beeps again, until "ok" is pressed.
TEST_F(Recorder, AFixOutsideStopsTheDriveAndSoundsTheAlarmUntilOk) {
  holdPauses = true;
  ASSERT_TRUE(start());
  send(fixAt(0));
  send(fixAt(0, 5, 30, 45.9));  // south of the square
  send(fixAt(0, 5, 30, 45.8));  // one alarm at a time
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(recorder().state(), LogbookTrackingState::stopped);
  EXPECT_EQ(recorder().result().waypoints.size(), 1u);  // the outside fix is not recorded
  ASSERT_EQ(prompts->okActions.size(), 1u);
  EXPECT_TRUE(recorder().alarmSounding());
  EXPECT_EQ(alarm->plays, 1);

  emit release.released();
  spin();
  EXPECT_EQ(alarm->plays, 2);
  // The alarm is inside its second pause at this moment. The release after it wakes the alarm,
  // which then sees the "ok" and ends without a third round.
  prompts->okActions[0]();  // "ok"
  emit release.released();
  spin();
  EXPECT_EQ(alarm->plays, 2);
  EXPECT_FALSE(recorder().alarmSounding());
  EXPECT_EQ(pauses, (std::vector<std::chrono::milliseconds>(2, std::chrono::milliseconds(3000))));
}

// Pauses return at once here, so the whole alarm runs within one send(). There are as many pauses
// as rounds, so one follows the last beeps too. The very first fix, at 50 N, is already outside
// and is enough to set it off.
TEST_F(Recorder, TheAlarmPlaysElevenTimesWithoutOk) {
  ASSERT_TRUE(start());
  send(fixAt(0, 5, 30, 50));
  EXPECT_EQ(alarm->plays, 11);
  EXPECT_EQ(pauses.size(), 11u);
  EXPECT_FALSE(recorder().alarmSounding());
}

// Fixes that come while one waits for its border test wait their turn, each measured against
// the fix accepted before it; a fix that waited through a stop is dropped.
TEST_F(Recorder, FixesWaitForTheBorderTestBeforeThem) {
  auto held = std::make_shared<HeldBorder>();
  border = held;
  ASSERT_TRUE(start());
  send(fixAt(0));
  send(fixAt(10));  // 10 m from the first, within the accuracies
  send(fixAt(300));
  // One border test is open and the other two fixes wait behind it; nothing is recorded before the
  // answer comes.
  EXPECT_EQ(held->asked, 1);
  EXPECT_TRUE(recorder().result().waypoints.empty());

  emit held->release.released();
  spin();
  // With the first fix accepted, the second is 10 m from it and does not exceed 5 + 5, so the
  // filter drops it before the border is asked. The third, at 300 m, goes on to its own test.
  EXPECT_EQ(recorder().result().waypoints.size(), 1u);
  EXPECT_EQ(held->asked, 2);  // the 10 m fix was dropped without a test

  emit held->release.released();
  spin();
  ASSERT_EQ(recorder().result().waypoints.size(), 2u);
  EXPECT_NEAR(recorder().result().distance, 0.3, 1e-6);

  // This fix is in its border test when the recording stops. The answer "inside" then arrives too
  // late and must not add a waypoint.
  send(fixAt(500));
  test::runTask(recorder().stopTracking());
  emit held->release.released();
  spin();
  EXPECT_EQ(recorder().result().waypoints.size(), 2u);

  ASSERT_TRUE(start());
  send(fixAt(900));
  // One release is enough for the new fix, so the one dropped at the stop no longer blocks the
  // queue. Being a start point, it leaves the distance at 0.3 km.
  emit held->release.released();
  spin();
  const LogbookTrackingResult result = recorder().result();
  ASSERT_EQ(result.waypoints.size(), 3u);
  EXPECT_TRUE(result.waypoints.back().start);
  EXPECT_NEAR(result.distance, 0.3, 1e-6);
}

// A border that cannot be read is not taken as being outside: no stop action runs. Both fixes
// fail, but the message comes once, and a new recording may show it again.
TEST_F(Recorder, AFailedBorderDropsTheFixAndSaysSoOncePerRecording) {
  border = std::make_shared<FailingBorder>();
  ASSERT_TRUE(start());
  send(fixAt(0));
  send(fixAt(100));
  EXPECT_TRUE(recorder().result().waypoints.empty());
  EXPECT_EQ(prompts->failures, 1);
  EXPECT_EQ(stops, 0);
  test::runTask(recorder().stopTracking());
  ASSERT_TRUE(start());
  send(fixAt(0));
  EXPECT_EQ(prompts->failures, 2);
}

TEST(PlaceNamer, NamesTheNearestPlaceWithinFiveKilometres) {
  // Each line holds name, latitude and longitude separated by tabs; a line that does not fit this
  // form is skipped.
  const std::vector<NamedPlace> places = parsePlaces(u"Ehrenhausen\t46.72\t15.59\nSpielfeld\t46.71\t15.63\nbad line\n"_qs);
  ASSERT_EQ(places.size(), 2u);
  // Both places lie within 5 km, Spielfeld at about 0.7 km and Ehrenhausen at about 2.7 km, so it
  // is the distance and not the order of the list that decides.
  EXPECT_EQ(nearestPlace(places, 46.715, 15.625, 5), u"Spielfeld"_qs);
  EXPECT_EQ(nearestPlace(places, 46.722, 15.586, 5), u"Ehrenhausen"_qs);
  EXPECT_EQ(nearestPlace(places, 47.07, 15.44, 5), std::nullopt);  // Graz: none near
}

// The sample drive at 25 fixes a second through Qt's NMEA source: Ehrenhausen to Spielfeld
// inside, then the alarm as it crosses into Slovenia, on the shipped border.
TEST_F(Recorder, TheBorderDriveStopsAtTheBorder) {
  QFile asset(QStringLiteral(APP_ASSETS_DIR "/austria.poly.gz"));
  ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
  border = std::make_shared<geodata::AustriaStateBorder>([bytes = asset.readAll()] { return bytes; });
  std::shared_ptr<PositionSource> replay =
      makeNmeaReplayPositionSource(QStringLiteral(NMEA_FIXTURES_DIR "/border_drive.nmea"), 500);
  services.positions = replay;
  ASSERT_TRUE(start());
  // The replay runs on real timers, so the test waits in short event loops instead of sleeping. It
  // gives up after about 500 × 20 ms = 10 s and leaves the loop early once the alarm dialog has
  // been raised.
  for (int i = 0; i < 500 && prompts->okActions.empty(); ++i) {
    QEventLoop wait;
    QTimer::singleShot(20, &wait, &QEventLoop::quit);
    wait.exec();
  }
  ASSERT_EQ(prompts->okActions.size(), 1u) << recorder().result().waypoints.size() << " waypoints";
  EXPECT_EQ(stops, 1);
  // Held by value, because the waypoints are still needed after the recorder that made them has
  // been reset.
  const LogbookTrackingResult result = recorder().result();
  ASSERT_GT(result.waypoints.size(), 100u);
  EXPECT_NEAR(result.waypoints.front().latitude, 46.7228, 1e-4);
  EXPECT_DOUBLE_EQ(result.waypoints.front().accuracy.value_or(0), 12.0);  // Qt: 2 × HDOP 1.2 × 5 m
  // About 7 km to the border, and on to the widened ring's edge half a kilometre into Slovenia.
  EXPECT_GT(result.distance, 7.0);
  EXPECT_LT(result.distance, 8.0);
  EXPECT_GT(result.waypoints.back().latitude, 46.68);

  // The names come from the shipped list, read by the given function. The services are changed
  // first and the provider reset after that, so the next recorder() call gets the namer.
  services.places = std::make_shared<PlaceListNamer>([] {
    QFile list(QStringLiteral(APP_ASSETS_DIR "/austria-places.tsv.gz"));
    list.open(QIODevice::ReadOnly);
    return list.readAll();
  });
  provider.reset();
  EXPECT_EQ(test::runTask(recorder().localizedName(result.waypoints.front())), u"Ehrenhausen"_qs);
  EXPECT_EQ(test::runTask(recorder().localizedName(result.waypoints.back())), u"Spielfeld"_qs);

  // The next recording replays the drive from its start again.
  services.places.reset();
  provider.reset();
  ASSERT_TRUE(start());
  // Three waypoints are enough here: the first one has to lie at the beginning of the drive again,
  // although the same source object had already played up to the border.
  for (int i = 0; i < 500 && recorder().result().waypoints.size() < 3; ++i) {
    QEventLoop wait;
    QTimer::singleShot(20, &wait, &QEventLoop::quit);
    wait.exec();
  }
  ASSERT_GE(recorder().result().waypoints.size(), 3u);
  EXPECT_NEAR(recorder().result().waypoints.front().latitude, 46.7228, 1e-4);
}

}  // namespace
}  // namespace morvik
