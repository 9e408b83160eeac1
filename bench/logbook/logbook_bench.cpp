// The kilometre recalculation runs after every drive write on the whole logbook: it must stay a
// sort of the drives and trips plus one walk, whatever the logbook's size. The logbook tab's
// cards are rebuilt on every store change: beside the bare division they must stay within a
// small factor of it.

#include "fixture_random.h"
#include "logbook_tab_model.h"

#include "models/logbook/v2_logbook_extension.h"
#include "models/runtime/date_time.h"
#include "models/v2_image.h"
#include "models/v2_logbook_edit_locked_entries.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kDay = 24LL * 3600 * 1000 * 1000;
constexpr qint64 kStart = 1767225600LL * 1000 * 1000;  // 2026-01-01T00:00:00Z

// Drives spread over two years in server order (unsorted), three inspection trips taken and one
// still to come; each drive with a car, a companion, a route and a road condition as the cards
// show them, and now and then a signature missing.
V2Logbook makeLogbook(int drives) {
  FixtureRandom random(11);
  V2Logbook logbook;
  logbook.editLockedEntries = std::make_unique<V2LogbookEditLockedEntries>();
  for (const char* name : {"Golf", " "}) {
    auto& car = logbook.cars.emplace_back();
    car.id = u"car"_qs + QString::number(logbook.cars.size());
    car.name = QString::fromLatin1(name);
    car.licensePlate = u"W-"_qs + QString::number(logbook.cars.size());
  }
  for (int i = 0; i < 3; ++i) {
    auto& companion = logbook.companions.emplace_back();
    companion.id = u"companion"_qs + QString::number(i);
    companion.firstname = random.word();
    companion.surname = random.word();
  }
  QStringList places;
  for (int i = 0; i < 40; ++i) places << random.word(4, 14);
  const QStringList roads = {u"dry"_qs, u"wet"_qs, u"snow"_qs};
  for (int days : {180, 360, 540, -1}) {
    auto& trip = logbook.inspectionTrips.emplace_back();
    if (days >= 0) trip.date = DateTime::fromMicrosecondsSinceEpoch(kStart + days * kDay, true);
  }
  double odometer = 1000.0;
  for (int i = 0; i < drives; ++i) {
    auto& entry = logbook.entries.emplace_back();
    entry.id = QString::number(i);
    entry.date = DateTime::fromMicrosecondsSinceEpoch(kStart + random.integer(0, 720 * kDay), true);
    entry.startKilometers = odometer;
    odometer += random.real(5.0, 80.0);
    entry.endKilometers = odometer;
    entry.invalid = random.chance(0.05);
    entry.carID = logbook.cars[std::size_t(random.integer(0, 1))].id;
    entry.companionID = logbook.companions[std::size_t(random.integer(0, 2))].id;
    for (int place = int(random.integer(1, 3)); place > 0; --place) entry.waypoints << models::Text(places[random.integer(0, 39)]);
    entry.roadConditions << models::Text(roads[random.integer(0, 2)]);
    if (random.chance(0.9)) entry.signatureStudent = std::make_unique<V2Image>();
    if (random.chance(0.9)) entry.signatureCompanion = std::make_unique<V2Image>();
  }
  return logbook;
}

void BM_RecalculateLogbookKilometers(benchmark::State& state) {
  V2Logbook logbook = makeLogbook(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    V2LogbookExtension::recalculateLogbookKilometers(logbook);
    benchmark::DoNotOptimize(logbook.inspectionTrips.front().totalKilometers);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecalculateLogbookKilometers)->RangeMultiplier(4)->Range(64, 16384)->Complexity(benchmark::oNLogN);

std::vector<const V2LogbookEntry*> allDrives(const V2Logbook& logbook) {
  std::vector<const V2LogbookEntry*> drives;
  for (const auto& entry : logbook.entries) drives.push_back(&entry);
  return drives;
}

void BM_SplitLogbookEntries(benchmark::State& state) {
  const V2Logbook logbook = makeLogbook(static_cast<int>(state.range(0)));
  const auto drives = allDrives(logbook);
  for (auto _ : state) benchmark::DoNotOptimize(V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, drives));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplitLogbookEntries)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

// The tab's rebuild after a store notice: the rows worked out and handed to the model, which
// compares them with those it shows.
void BM_LogbookTabCards(benchmark::State& state) {
  const auto logbook = std::make_shared<const V2Logbook>(makeLogbook(static_cast<int>(state.range(0))));
  const auto drives = allDrives(*logbook);
  morvik::LogbookTabModel cards;
  for (auto _ : state) {
    cards.setRows(morvik::logbookCardRows(logbook, drives));
    benchmark::DoNotOptimize(cards.count());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LogbookTabCards)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
