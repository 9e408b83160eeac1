// The calendars' work beside its floor, seeded: laying out a week of 700 overlapping entries
// against sorting them (goal ≤ 4 ×), merging 50 entries into 3,000 against a stable sort of
// 3,050 (goal ≤ 3 ×), and mapping a 600-lesson reply against reading it (goal ≤ 0.5 ×).

#include "appointment_mapping.h"
#include "appointments_fixture.h"
#include "calendar_data_source.h"
#include "calendar_geometry.h"
#include "time_slot_layout.h"

#include "models/driving_lesson.h"
#include "models/employee_appointments.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace morvik;

namespace {

// 60 seconds of 1,000,000 microseconds.
constexpr qint64 kMicrosPerMinute = 60'000'000;
const DateTime kMonday = *DateTime::fromParts(2027, 1, 11, 0, 0, 0, 0, false);

// Entries with ids, spread over the days from kMonday, 30 to 120 minutes long, between 7 and 20 h.
std::vector<NuvraAppointment> entries(size_t count, int days, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<NuvraAppointment> made;
  for (size_t i = 0; i < count; ++i) {
    NuvraAppointment entry;
    auto lesson = std::make_shared<DrivingLesson>();
    // Numbering restarts at lesson-0 on each call, so two lists made here share ids.
    lesson->id = u"lesson-"_qs + QString::number(i);
    entry.drivingLesson = std::move(lesson);
    // Picks a day, then a minute from 07:00 to 19:59. Day 2 and minute 90 give 2 × 1,440 + 420 +
    // 90 = 3,390 minutes after Monday midnight, which is Wednesday 08:30.
    const qint64 start = kMonday.microsecondsSinceEpoch() +
                         (qint64(random() % days) * 24 * 60 + 7 * 60 + qint64(random() % (13 * 60))) * kMicrosPerMinute;
    entry.from = DateTime::fromMicrosecondsSinceEpoch(start, false);
    // The remainder runs from 0 to 90, hence 30 to 120 minutes; a late entry can end after 20:00.
    entry.to = DateTime::fromMicrosecondsSinceEpoch(start + qint64(30 + random() % 91) * kMicrosPerMinute, false);
    made.push_back(std::move(entry));
  }
  return made;
}

// The floor for both comparisons. Entries with equal starts keep their order.
void byStart(std::vector<NuvraAppointment>& list) {
  std::stable_sort(list.begin(), list.end(), [](const NuvraAppointment& a, const NuvraAppointment& b) { return a.from < b.from; });
}

void BM_LayoutWeek(benchmark::State& state) {
  const std::vector<NuvraAppointment> week = entries(700, 7, 11);
  for (auto _ : state) {
    // Summing the boxes gives the optimiser a result it must keep. Picking a day's pieces out of
    // all 700 entries is timed along with the layout.
    size_t boxes = 0;
    for (int day = 0; day < 7; ++day)
      boxes += layoutDay(CalendarGeometry::piecesOn(QDate(2027, 1, 11 + day), week), 160, 24).size();
    benchmark::DoNotOptimize(boxes);
  }
}

void BM_SortWeek(benchmark::State& state) {
  // Same count, days and seed as in BM_LayoutWeek, so both work on the same entries.
  const std::vector<NuvraAppointment> week = entries(700, 7, 11);
  for (auto _ : state) {
    // Sorting happens in place, so without a new copy later iterations would get a sorted list.
    // Here the copy is part of the measured time.
    std::vector<NuvraAppointment> copy = week;
    byStart(copy);
    benchmark::DoNotOptimize(copy.data());
  }
}

void BM_AddAppointments(benchmark::State& state) {
  const std::vector<NuvraAppointment> loaded = entries(3000, 60, 12);
  const std::vector<NuvraAppointment> added = entries(50, 60, 13);
  for (auto _ : state) {
    state.PauseTiming();
    // Adding changes the source, so each iteration fills a new one while the clock is paused. The
    // batch is copied there too and then moved in, leaving the merge of the 50 as the timed call.
    auto source = std::make_shared<NuvraCalendarDataSource>();
    source->addAppointments(loaded);
    std::vector<NuvraAppointment> batch = added;
    state.ResumeTiming();
    source->addAppointments(std::move(batch));
    benchmark::DoNotOptimize(source->appointments().data());
  }
}

void BM_StableSort3050(benchmark::State& state) {
  std::vector<NuvraAppointment> all = entries(3000, 60, 12);
  const std::vector<NuvraAppointment> added = entries(50, 60, 13);
  // The 50 entries go in at the end, unsorted, and the sort has to place them among the 3,000.
  all.insert(all.end(), added.begin(), added.end());
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<NuvraAppointment> copy = all;
    state.ResumeTiming();
    byStart(copy);
    benchmark::DoNotOptimize(copy.data());
  }
}

const std::string& reply() {
  // Built on the first call and kept, so both reply benchmarks read the same text.
  static const std::string text = makeAppointmentsDocument(600, 35);
  return text;
}

void BM_MapReply(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  for (auto _ : state) {
    state.PauseTiming();
    // Reading is done with the clock paused, because BM_ReadReply measures it separately.
    auto appointments = std::make_shared<EmployeeAppointments>(EmployeeAppointments::fromJsonText(reply()));
    state.ResumeTiming();
    benchmark::DoNotOptimize(mapEmployeeAppointments(appointments, DateTime::now()).size());
  }
}

void BM_ReadReply(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  for (auto _ : state) benchmark::DoNotOptimize(EmployeeAppointments::fromJsonText(reply()).drivingLessons.size());
}

// The goals above compare neighbours in this list: layout with sort, adding with the stable sort,
// mapping with reading. The program prints the times, and the ratios are left to the reader.
BENCHMARK(BM_LayoutWeek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortWeek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddAppointments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StableSort3050)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
