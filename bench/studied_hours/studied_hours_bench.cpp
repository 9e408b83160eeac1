// The studied-hours series over seeded histories of two years (some days with hundreds of
// answers), beside a plain pass over the same answers that buckets them by UTC day with integer
// division and sums running totals.

#include "side_by_side.h"

#include "fixture_random.h"
#include "studied_hours.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace morvik {
namespace {

constexpr qint64 kDayUs = 86'400'000'000LL;

std::vector<V2QuestionAnswer> history(qint64 answers, const DateTime& now) {
  FixtureRandom random(20261216);
  std::vector<V2QuestionAnswer> list;
  list.reserve(size_t(answers));
  const qint64 start = now.microsecondsSinceEpoch() - 730 * kDayUs;
  for (qint64 i = 0; i < answers; ++i) {
    V2QuestionAnswer answer;
    // A tenth of the answers fall on a few busy days.
    const qint64 day = random.chance(0.1) ? random.integer(0, 9) * 73 : random.integer(0, 729);
    answer.date = DateTime::fromMicrosecondsSinceEpoch(start + day * kDayUs + random.integer(0, kDayUs - 1), true);
    answer.correct = random.chance(0.7);
    answer.answerTimeSeconds = random.real(2, 90);
    if (random.chance(0.5)) answer.reviewTimeSeconds = random.real(0, 60);
    list.push_back(std::move(answer));
  }
  return list;
}

struct PlainPoint {
  double hours = 0;
  qint64 correct = 0;
  qint64 wrong = 0;
};

// The least any series costs: one bucket per UTC day of the last year, running totals.
std::vector<PlainPoint> plainPass(const std::vector<V2QuestionAnswer>& answers, const DateTime& now) {
  const qint64 today = now.microsecondsSinceEpoch() / kDayUs;
  std::vector<PlainPoint> points(366);
  for (const V2QuestionAnswer& answer : answers) {
    const qint64 back = today - answer.date.microsecondsSinceEpoch() / kDayUs;
    if (back < 0 || back > 365) continue;
    PlainPoint& point = points[size_t(365 - back)];
    point.hours += std::min(answer.answerTimeSeconds + answer.reviewTimeSeconds.value_or(0.0), 120.0) / 3600.0;
    ++(answer.correct ? point.correct : point.wrong);
  }
  for (size_t i = 1; i < points.size(); ++i) {
    points[i].hours += points[i - 1].hours;
    points[i].correct += points[i - 1].correct;
    points[i].wrong += points[i - 1].wrong;
  }
  return points;
}

void BM_StudiedHours(benchmark::State& state) {
  const DateTime now = *DateTime::fromParts(2026, 12, 16, 10, 0, 0, 0, false);
  const std::vector<V2QuestionAnswer> answers = history(state.range(0), now);
  Runs series, baseline;
  for (auto _ : state) {
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(plainPass(answers, now).data()); }));
    const double seconds =
        cpuSecondsOf([&] { benchmark::DoNotOptimize(studiedHoursFigures(answers, now).points.data()); });
    series.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_plain_pass"] = series.median() / baseline.median();
  state.counters["series_us"] = series.median() * 1e6;
  state.counters["plain_pass_us"] = baseline.median() * 1e6;
}

}  // namespace
}  // namespace morvik

// Goal: a ratio of at most 2 at every size.
BENCHMARK(morvik::BM_StudiedHours)->ArgName("answers")->Arg(10'000)->Arg(50'000)->Arg(200'000)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

BENCHMARK_MAIN();
