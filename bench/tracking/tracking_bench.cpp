// Fixes through the drive recorder (a fake source, a border that holds every point), side
// by side with a bare haversine sum over the same fixes: the recorder must stay within three
// times the sum, and flat per fix from 1k to 25k fixes.

#include "event_loop_main.h"
#include "fixture_random.h"
#include "side_by_side.h"

#include "austrian_border.h"
#include "coordinates.h"
#include "logbook_tracking_provider.h"
#include "permission_service.h"
#include "tracking_prompts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace morvik;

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

class SilentPrompts : public TrackingPrompts {
 public:
  QCoro::Task<bool> explainLocationAccess() override { co_return true; }
  QCoro::Task<bool> locationBlocked() override { co_return false; }
  void leavingAustria(std::function<void()>) override {}
  void showFailure(std::exception_ptr) override {}
};

// A drive wandering north-east from Graz, 15 to 40 m between fixes, accuracies of 3 to 15 m.
std::vector<PositionFix> drive(int fixes) {
  FixtureRandom random(fixes);
  std::vector<PositionFix> track;
  double lat = 47.07, lon = 15.44;
  for (int i = 0; i < fixes; ++i) {
    lat += random.real(0.0001, 0.0003);
    lon += random.real(0.0001, 0.0003);
    track.push_back({lat, lon, random.real(3, 15), random.real(0, 20), 1.7e12 + i * 1000.0});
  }
  return track;
}

void BM_RecorderAgainstAHaversineSum(benchmark::State& state) {
  const std::vector<PositionFix> track = drive(int(state.range(0)));
  auto positions = std::make_shared<BenchPositions>();
  LogbookTrackingProvider::Services services;
  services.positions = positions;
  services.permissions = std::make_shared<DesktopPermissionService>();
  services.prompts = std::make_shared<SilentPrompts>();
  auto border = std::make_shared<InsideBorder>();
  services.border = [border] { return border; };
  Runs recorder, sum;
  for (auto _ : state) {
    LogbookTrackingProvider provider(services);
    QCoro::waitFor(provider.startTracking([]() -> QCoro::Task<> { co_return; }));
    recorder.add(cpuSecondsOf([&] {
      for (const PositionFix& fix : track) positions->send(fix);
    }));
    double kilometres = 0;
    sum.add(cpuSecondsOf([&] {
      for (std::size_t i = 1; i < track.size(); ++i)
        kilometres += geodata::calculateDistanceKilometers(*track[i - 1].latitude, *track[i - 1].longitude,
                                                           *track[i].latitude, *track[i].longitude);
    }));
    benchmark::DoNotOptimize(kilometres);
    benchmark::DoNotOptimize(provider.result().distance);
  }
  state.counters["recorder_us_per_fix"] = recorder.median() / double(track.size()) * 1e6;
  state.counters["sum_us_per_fix"] = sum.median() / double(track.size()) * 1e6;
  state.counters["ratio"] = recorder.median() / sum.median();
}
BENCHMARK(BM_RecorderAgainstAHaversineSum)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
