// Fixes through the drive recorder (a fake source, a border that holds every point), side
// by side with a bare haversine sum over the same fixes: the recorder must stay within three
// times the sum, and flat per fix from 1k to 25k fixes. The same with the drive editor attached
// as its page has it (the route map following the editor's route, the drive kept on disk), at
// 10k and 50k fixes: within three times the sum, and linear.

#include "event_loop_main.h"
#include "fake_backend.h"
#include "fixture_random.h"
#include "quiet_store_services.h"
#include "run_task.h"
#include "side_by_side.h"

#include "api_endpoint.h"
#include "austrian_border.h"
#include "coordinates.h"
#include "http_client_setup.h"
#include "intl_config.h"
#include "intl_localizations.h"
#include "logbook_entry_controller.h"
#include "logbook_tracking_provider.h"
#include "permission_service.h"
#include "provider/api/api_provider.h"
#include "provider/api/logbook_kilometers.h"
#include "provider/api/question_image_precacher.h"
#include "provider/learning/learning_engine.h"
#include "route_map.h"
#include "tracking_prompts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace morvik;

// Has no timer or device of its own: a fix arrives only when the benchmark calls send(), so the
// timed loop alone sets the pace.
class BenchPositions : public PositionSource {
 public:
  void configure(const PositionSettings&) override {}
  void startUpdates() override {}
  void stopUpdates() override {}
  void send(const PositionFix& fix) { emit positionUpdated(fix); }
};

// Everything is inside: the border's own cost is the geodata benchmark's.
class InsideBorder : public geodata::AustrianBorder {
 public:
  bool hasData() const override { return true; }
  QCoro::Task<> load() override { co_return; }
  std::vector<geodata::GeoRing> outerRings() const override { return {}; }
  QCoro::Task<bool> isPointInAustria(double, double) override { co_return true; }
  // In memory, as the shipped border is once loaded.
  std::optional<bool> isPointInAustriaNow(double, double) const override { return true; }
};

// Its questions complete at once without a user, and the callback handed to leavingAustria is
// dropped without being run.
class SilentPrompts : public TrackingPrompts {
 public:
  QCoro::Task<bool> explainLocationAccess() override { co_return true; }
  QCoro::Task<bool> locationBlocked() override { co_return false; }
  void leavingAustria(std::function<void()>) override {}
  void showFailure(std::exception_ptr) override {}
};

// A drive wandering north-east from Graz, 15 to 40 m between fixes, accuracies of 3 to 15 m.
std::vector<PositionFix> drive(int fixes) {
  // Seeding with the count gives each size the same track in every run, but the shorter track is
  // not the beginning of the longer one.
  FixtureRandom random(fixes);
  std::vector<PositionFix> track;
  double lat = 47.07, lon = 15.44;
  for (int i = 0; i < fixes; ++i) {
    // Near Graz, 0.0001 to 0.0003 degrees is about 11 to 33 m north and 8 to 23 m east. With a
    // mean step of 0.0002, 25,000 fixes lead some 5 degrees north, far beyond the real border, so
    // the track relies on InsideBorder.
    lat += random.real(0.0001, 0.0003);
    lon += random.real(0.0001, 0.0003);
    // The braces evaluate left to right, which fixes the order of the two draws and keeps the
    // track reproducible.
    track.push_back({lat, lon, random.real(3, 15), random.real(0, 20), 1.7e12 + i * 1000.0});
  }
  return track;
}

// The recorder's services: the fixes the benchmark sends, every point inside the border, no prompt.
LogbookTrackingProvider::Services recorderServices(std::shared_ptr<BenchPositions> positions) {
  LogbookTrackingProvider::Services services;
  services.positions = std::move(positions);
  services.permissions = std::make_shared<DesktopPermissionService>();
  services.prompts = std::make_shared<SilentPrompts>();
  auto border = std::make_shared<InsideBorder>();
  // The lambda shares ownership of the border, so it lives as long as any copy of the services and
  // each call returns the same object.
  services.border = [border] { return border; };
  return services;
}

// The counters are the figures to read: the benchmark's own time column also covers setting up the
// provider and the haversine sum, as no manual time is set.
void BM_RecorderAgainstAHaversineSum(benchmark::State& state) {
  const std::vector<PositionFix> track = drive(int(state.range(0)));
  auto positions = std::make_shared<BenchPositions>();
  const LogbookTrackingProvider::Services services = recorderServices(positions);
  Runs recorder, sum;
  for (auto _ : state) {
    // A new provider for each iteration keeps one run's route from growing into the next.
    LogbookTrackingProvider provider(services);
    // Waits for the start to complete before the clock is read, so its cost stays out of the
    // per-fix figure.
    QCoro::waitFor(provider.startTracking([]() -> QCoro::Task<> { co_return; }));
    recorder.add(cpuSecondsOf([&] {
      for (const PositionFix& fix : track) positions->send(fix);
    }));
    double kilometres = 0;
    sum.add(cpuSecondsOf([&] {
      // Starts at 1 because each distance needs the fix before it: 1,000 fixes give 999 distances.
      // The dereferences rely on drive() setting both coordinates of every fix.
      for (std::size_t i = 1; i < track.size(); ++i)
        kilometres += geodata::calculateDistanceKilometers(*track[i - 1].latitude, *track[i - 1].longitude,
                                                           *track[i].latitude, *track[i].longitude);
    }));
    // Nothing else reads the sum, so without this the compiler could drop the loop being timed.
    benchmark::DoNotOptimize(kilometres);
    benchmark::DoNotOptimize(provider.result().distance);
  }
  // Seconds per run become microseconds per fix: 0.025 s over 25,000 fixes is 1 µs.
  state.counters["recorder_us_per_fix"] = recorder.median() / double(track.size()) * 1e6;
  state.counters["sum_us_per_fix"] = sum.median() / double(track.size()) * 1e6;
  state.counters["ratio"] = recorder.median() / sum.median();
}
BENCHMARK(BM_RecorderAgainstAHaversineSum)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(3);

class German : public net::LanguageSource {
 public:
  QString languageCode() const override { return QStringLiteral("de"); }
};

class NoPrecaching : public QuestionImagePrecacher {
 public:
  void cacheQuestionImages(std::shared_ptr<const QuestionCatalogSet>, std::vector<const V2Question*>) override {}
};

QByteArray fixture(const char* name) {
  QFile file(QDir(QStringLiteral(BENCH_FIXTURES_DIR)).filePath(QString::fromLatin1(name)));
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The sample learner and her logbook loaded into a store over a back-end on 127.0.0.1.
struct LoadedStore {
  // If the back-end does not start, the constructor returns with a null store, which the benchmark
  // checks before using it.
  LoadedStore() {
    if (backend.start() == 0) return;
    backend.addJsonRoute("GET", "/v2/student", 200, fixture("student.json"));
    backend.addJsonRoute("GET", "/v2/student/logbook", 200, fixture("logbook.json"));
    QString base = backend.baseUrl().toString();
    base.chop(1);
    net::setApiEndpoint(base);
    net::HttpClientSetup setup;
    setup.language = std::make_shared<German>();
    setup.auth.storedToken = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
    setup.auth.accounts = std::make_shared<net::NoUserAccountService>();
    // Captures this, so the object must stay at its address while the client lives; the benchmark
    // holds it as a function-local static.
    setup.auth.apiBase = [this] { return backend.baseUrl(); };
    setup.auth.clientVersion = [] { return QStringLiteral("app 1.0.0 1 windows"); };
    setup.auth.pushRoute = [](const QString&) {};
    client = net::buildHttpClient(setup);
    store =
        std::make_unique<ApiProvider>(ApiProviderServices{.questionCalculator = std::make_unique<LearningEngine>(),
                                                          .imageCacheFiller = std::make_unique<NoPrecaching>(),
                                                          .logbookKilometers = nullptr,
                                                          .examPasswordVerifier = std::make_unique<bench::NoPassword>(),
                                                          .accountTraces = std::make_unique<bench::NoTraces>()},
                                      client.get());
    test::runTask(store->getV2Student());
    test::runTask(store->getV2StudentLogbook());
  }

  // Members are destroyed in reverse order: the store goes before the client it holds a plain
  // pointer to, and the client before the back-end. Keep this order.
  test::FakeBackend backend;
  std::unique_ptr<net::HttpClient> client;
  std::unique_ptr<ApiProvider> store;
};

// The kept drives go to a data home of the run's own.
QTemporaryDir& dataHome() {
  // The folder is made and the variable set on the first call only; being static, the folder lasts
  // until the program exits and is then removed.
  static QTemporaryDir home = [] {
    QTemporaryDir made;
    qputenv("XDG_DATA_HOME", made.path().toUtf8());
    return made;
  }();
  return home;
}

// Shows what the editor, the map and the kept drive add to the recorder. Opening the editor,
// starting the drive and cleaning up lie outside the timed part.
void BM_RecorderWithTheEditorAgainstAHaversineSum(benchmark::State& state) {
  // Comes first, so that XDG_DATA_HOME is already set when the store and the editor are created.
  dataHome();
  static IntlConfig texts;
  IntlLocalizations::init(texts, [] { return QStringLiteral("de_AT"); });
  // Loaded on the first call and shared by both sizes, so the network reads happen once and never
  // inside a timed part.
  static LoadedStore loaded;
  if (!loaded.store || !loaded.store->logbook()) {
    state.SkipWithError("the sample learner did not load");
    return;
  }
  const std::vector<PositionFix> track = drive(int(state.range(0)));
  auto positions = std::make_shared<BenchPositions>();
  const LogbookTrackingProvider::Services services = recorderServices(positions);
  Runs attached, sum;
  for (auto _ : state) {
    auto provider = std::make_shared<LogbookTrackingProvider>(services);
    LogbookEntryController editor(*loaded.store, provider);
    // Declared after the editor and so destroyed before it, while the route model it follows still
    // exists.
    RouteMap map;
    map.setPointsModel(editor.routeModel());
    QCoreApplication::processEvents();  // the editor opens
    // The press comes after the events that open the editor, and the events it posts are handled
    // before the clock starts.
    editor.trackButtonPressed();
    QCoreApplication::processEvents();
    attached.add(cpuSecondsOf([&] {
      for (const PositionFix& fix : track) positions->send(fix);
      // Stays inside the timed part on purpose: the work queued by the sends belongs to their
      // cost.
      QCoreApplication::processEvents();  // the route's batch into the kept drive
    }));
    double kilometres = 0;
    sum.add(cpuSecondsOf([&] {
      for (std::size_t i = 1; i < track.size(); ++i)
        kilometres += geodata::calculateDistanceKilometers(*track[i - 1].latitude, *track[i - 1].longitude,
                                                           *track[i].latitude, *track[i].longitude);
    }));
    benchmark::DoNotOptimize(kilometres);
    // Half the track is the floor, so the recorder may leave out some fixes: 10,000 fixes must
    // give at least 5,000 waypoints. The map, in contrast, must match the waypoints exactly.
    if (provider->result().waypoints.size() < track.size() / 2) state.SkipWithError("the drive was not recorded");
    if (map.pointCount() != int(provider->result().waypoints.size())) state.SkipWithError("the map lost points");
    // The path is read before the leave is answered and the file removed afterwards, so that no
    // kept drive is left for the next iteration.
    const QString kept = editor.draft();
    editor.answerLeave(QString());
    QFile::remove(kept);
  }
  state.counters["attached_us_per_fix"] = attached.median() / double(track.size()) * 1e6;
  state.counters["sum_us_per_fix"] = sum.median() / double(track.size()) * 1e6;
  state.counters["ratio"] = attached.median() / sum.median();
}
BENCHMARK(BM_RecorderWithTheEditorAgainstAHaversineSum)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

// The benchmarks therefore run inside a timer callback, and their processEvents() calls are nested
// in the running loop.
int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
