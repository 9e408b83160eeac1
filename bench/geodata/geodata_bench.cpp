// The border test on 100k seeded points, side by side with what it must keep near: outside the
// box no dearer than twice the box test alone, inside no dearer than 1.25 times a bare even-odd
// loop over the same ring, and linear in the ring's vertices (the shipped ring, 10k and 50k).

#include "event_loop_main.h"
#include "fixture_random.h"
#include "gzip_bytes.h"
#include "side_by_side.h"

#include "austria_state_border.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

using morvik::geodata::AustriaStateBorder;
using morvik::geodata::GeoRing;

// GEODATA_BENCH_POINTS makes CTest's brief run briefer.
const int kPoints = qEnvironmentVariableIntValue("GEODATA_BENCH_POINTS") > 0 ? qEnvironmentVariableIntValue("GEODATA_BENCH_POINTS")
                                                                           : 100000;

// A ring of n vertices around Austria's middle, its radius wobbling so that the even-odd loop
// cannot shortcut it.
QByteArray syntheticRing(int vertices) {
  // Seeded with the vertex count, so each size has its own ring, the same in every run.
  FixtureRandom random(vertices);
  QByteArray text = "synthetic\n1\n";
  for (int i = 0; i < vertices; ++i) {
    // The angle only grows, so the ring winds once around the middle; with 4 vertices it would
    // take 0, 90, 180 and 270 degrees.
    const double angle = 2 * std::numbers::pi * i / vertices;
    const double radius = random.real(0.9, 1.1);
    // Longitude comes first, then latitude. The radius scales half-axes of 3.5 and 1.2 degrees, so
    // the vertex at angle 0 lies between 16.45 and 17.15 degrees east.
    text += QByteArray::number(13.3 + 3.5 * radius * std::cos(angle), 'f', 6) + ' ' +
            QByteArray::number(47.6 + 1.2 * radius * std::sin(angle), 'f', 6) + '\n';
  }
  // The first END closes the ring, the second the whole text.
  return text + "END\nEND\n";
}

// The border under test, with the plain ring and box that the baselines use. The unique_ptr makes
// it movable but not copyable.
struct Fixture {
  std::unique_ptr<AustriaStateBorder> border;
  GeoRing ring;
  double minLat, maxLat, minLon, maxLon;
};

Fixture load(const std::function<QByteArray()>& read) {
  // The box starts inside out, minima at 1e9 and maxima at -1e9, so the first point sets all four
  // sides.
  Fixture fixture{std::make_unique<AustriaStateBorder>(read), {}, 1e9, -1e9, 1e9, -1e9};
  // Blocks until the border is loaded; the ring can be read only after that. The wait spins an
  // event loop, which is why main runs the benchmarks with one.
  QCoro::waitFor(fixture.border->load());
  fixture.ring = fixture.border->mainRingPoints().front();
  for (const auto& point : fixture.ring) {
    fixture.minLat = std::min(fixture.minLat, point.latitude);
    fixture.maxLat = std::max(fixture.maxLat, point.latitude);
    fixture.minLon = std::min(fixture.minLon, point.longitude);
    fixture.maxLon = std::max(fixture.maxLon, point.longitude);
  }
  return fixture;
}

// Keeps each loaded ring for the whole process, so benchmarks and repeated runs share it and
// loading stays out of the timed parts. Key 0 stands for the shipped file, any other key for a
// synthetic ring of that many vertices. Adding to a std::map leaves references to its elements
// valid, so earlier results still hold.
const Fixture& fixture(int vertices) {
  static std::map<int, Fixture> fixtures;
  auto found = fixtures.find(vertices);
  if (found == fixtures.end()) {
    if (vertices == 0) {
      found = fixtures.emplace(0, load([] {
                          QFile asset(QStringLiteral(APP_ASSETS_DIR "/austria.poly.gz"));
                          asset.open(QIODevice::ReadOnly);
                          return asset.readAll();
                        })).first;
    } else {
      const QByteArray packed = morvik::test::gzip(syntheticRing(vertices));
      // The bytes are captured by value, so the reader owns them and does not depend on the local
      // variable.
      found = fixtures.emplace(vertices, load([packed] { return packed; })).first;
    }
  }
  return found->second;
}

// The fixed seed gives the same points for the same box. Each pair holds latitude, then longitude.
std::vector<std::pair<double, double>> pointsIn(double minLat, double maxLat, double minLon, double maxLon) {
  FixtureRandom random(7);
  std::vector<std::pair<double, double>> points(kPoints);
  for (auto& point : points) point = {random.real(minLat, maxLat), random.real(minLon, maxLon)};
  return points;
}

// Counts the edges that cross the point's latitude east of it; an odd count means inside. For a
// square from 0 to 2 on both axes and the point (1, 1), only the edge at longitude 2 counts, so
// the result is true. Comparing with > at both ends counts a shared vertex once and skips level
// edges, which would otherwise divide by zero. j starts at the last vertex to include the closing
// edge.
bool bareEvenOdd(const GeoRing& ring, double lat, double lon) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    if ((ring[i].latitude > lat) != (ring[j].latitude > lat) &&
        lon < (ring[j].longitude - ring[i].longitude) * (lat - ring[i].latitude) / (ring[j].latitude - ring[i].latitude) +
                  ring[i].longitude)
      inside = !inside;
  }
  return inside;
}

// Points over the ring's box (most of them inside), against the bare loop.
void BM_ContainsOverTheBox(benchmark::State& state) {
  const Fixture& f = fixture(int(state.range(0)));
  const auto points = pointsIn(f.minLat, f.maxLat, f.minLon, f.maxLon);
  Runs border, bare;
  for (auto _ : state) {
    // Hits are added by the border and subtracted by the bare loop, so agreement ends at 0.
    // Passing the sum to DoNotOptimize keeps the compiler from dropping either loop.
    int inside = 0;
    border.add(cpuSecondsOf([&] {
      for (const auto& [lat, lon] : points) inside += f.border->contains(lat, lon);
    }));
    bare.add(cpuSecondsOf([&] {
      for (const auto& [lat, lon] : points) inside -= bareEvenOdd(f.ring, lat, lon);
    }));
    benchmark::DoNotOptimize(inside);
  }
  state.counters["vertices"] = double(f.ring.size());
  state.counters["border_ms"] = border.median() * 1e3;
  state.counters["bare_ms"] = bare.median() * 1e3;
  state.counters["ratio"] = border.median() / bare.median();
  // 1 s for 100,000 points on 10,000 vertices is 1 ns. A figure that stays level as the ring grows
  // means linear cost.
  state.counters["ns_per_vertex"] = border.median() / kPoints / double(f.ring.size()) * 1e9;
}
// With no manual time set, the reported time covers both loops; the counters tell them apart.
BENCHMARK(BM_ContainsOverTheBox)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Points on the track of a drive inside, near the ring's middle.
void BM_ContainsOnTheTrack(benchmark::State& state) {
  const Fixture& f = fixture(int(state.range(0)));
  const double midLat = (f.minLat + f.maxLat) / 2, midLon = (f.minLon + f.maxLon) / 2;
  // A square of 0.1 degrees around the box's middle. The synthetic rings never come nearer their
  // middle than 0.9 of the half-axes, so all its points lie well inside them.
  const auto points = pointsIn(midLat - 0.05, midLat + 0.05, midLon - 0.05, midLon + 0.05);
  Runs border, bare;
  for (auto _ : state) {
    int inside = 0;
    border.add(cpuSecondsOf([&] {
      for (const auto& [lat, lon] : points) inside += f.border->contains(lat, lon);
    }));
    bare.add(cpuSecondsOf([&] {
      for (const auto& [lat, lon] : points) inside -= bareEvenOdd(f.ring, lat, lon);
    }));
    benchmark::DoNotOptimize(inside);
  }
  state.counters["ratio"] = border.median() / bare.median();
}
BENCHMARK(BM_ContainsOnTheTrack)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Points outside the box, against the box test alone.
void BM_ContainsOutside(benchmark::State& state) {
  const Fixture& f = fixture(int(state.range(0)));
  // Each point is at least 0.5 degrees north of the box, so latitude alone rules it out, although
  // many longitudes fall within the box's range.
  const auto points = pointsIn(f.maxLat + 0.5, f.maxLat + 5, f.minLon - 5, f.maxLon + 5);
  Runs border, box;
  for (auto _ : state) {
    int inside = 0;
    border.add(cpuSecondsOf([&] {
      for (const auto& [lat, lon] : points) inside += f.border->contains(lat, lon);
    }));
    // The box test stops at the failed maxLat comparison and subtracts 0 for each of these points.
    box.add(cpuSecondsOf([&] {
      for (const auto& [lat, lon] : points)
        inside -= lat >= f.minLat && lat <= f.maxLat && lon >= f.minLon && lon <= f.maxLon;
    }));
    benchmark::DoNotOptimize(inside);
  }
  state.counters["ratio"] = border.median() / box.median();
}
BENCHMARK(BM_ContainsOutside)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
