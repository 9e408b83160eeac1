// One keystroke of the place search ("gr", "sankt p", "xyzq") on the shipped list and on a
// seeded list of 100,000 names, beside the plainest search: every name lower-cased and tested
// with `contains`. The similarity pass runs on every name when fewer than three are found, so it
// must stay within a small factor of that walk: the names' pairs are counted when the list is read.

#include "fixture_random.h"

#include "austrian_location_autocomplete.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using morvik::geodata::LocationList;

QStringList shippedNames() {
  QFile file(QStringLiteral(APP_ASSETS_DIR "/austria-locations.txt.gz"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return morvik::geodata::decodeLocationList(file.readAll());
}

// Names of two to four syllables, some of two words.
QStringList seededNames(int count) {
  static const char* syllables[] = {"gra", "sankt", "wei", "lin", "bach", "dorf", "berg", "au", "kir", "chen",
                                    "feld", "ho", "fen", "neu", "stadt", "pöl", "ten", "lei", "bnitz", "zell"};
  FixtureRandom random(7);
  QStringList names;
  for (int i = 0; i < count; ++i) {
    QString name;
    const int parts = int(random.integer(2, 4));
    for (int p = 0; p < parts; ++p) {
      if (p == 2 && random.chance(0.3)) name += u' ';
      name += QString::fromUtf8(syllables[random.integer(0, 19)]);
    }
    name[0] = name[0].toUpper();
    names << name;
  }
  return names;
}

const LocationList& list(int which) {
  static const LocationList shipped(shippedNames());
  static const LocationList seeded(seededNames(100'000));
  return which == 0 ? shipped : seeded;
}

const char* kQueries[] = {"gr", "sankt p", "xyzq"};

void BM_PlaceSearch(benchmark::State& state) {
  const LocationList& names = list(int(state.range(0)));
  const QString query = QString::fromUtf8(kQueries[state.range(1)]);
  for (auto _ : state) benchmark::DoNotOptimize(names.search(query));
  state.SetLabel(state.range(0) == 0 ? "shipped" : "100k");
}
BENCHMARK(BM_PlaceSearch)->ArgsProduct({{0, 1}, {0, 1, 2}});

void BM_LowerCaseContains(benchmark::State& state) {
  const QStringList& names = list(int(state.range(0))).names();
  const QString query = QString::fromUtf8(kQueries[state.range(1)]);
  for (auto _ : state) {
    int hits = 0;
    for (const QString& name : names) hits += name.toLower().contains(query);
    benchmark::DoNotOptimize(hits);
  }
  state.SetLabel(state.range(0) == 0 ? "shipped" : "100k");
}
BENCHMARK(BM_LowerCaseContains)->ArgsProduct({{0, 1}, {0, 1, 2}});

}  // namespace

BENCHMARK_MAIN();
