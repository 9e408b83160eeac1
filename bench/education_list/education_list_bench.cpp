// The learner's appointment list over seeded education views of 100, 300 and 600 driving lessons
// (as many course lessons, 30 curricula, exams and deadlines): building the appointments beside
// the model reader on the same bytes, and grouping them by month beside a stable sort by start.

#include "side_by_side.h"

#include "education_appointments.h"
#include "fixture_random.h"
#include "intl_config.h"
#include "intl_localizations.h"

#include "models/v2_student_education.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace morvik {
namespace {

using nlohmann::ordered_json;

// A day in microseconds, 24 * 3600 * 1,000,000. A year of them is about 3.2e13, far beyond 32
// bits, so the arithmetic below stays in qint64.
constexpr qint64 kDayUs = 86'400'000'000LL;

QString isoText(qint64 microseconds) { return DateTime::fromMicrosecondsSinceEpoch(microseconds, true).toUtcText(); }

// Two years around now, lessons of 50 to 100 minutes, course lessons of every type.
std::string educationText(int lessons) {
  // The seed fixes every offset and choice, but the dates hang on the current time, so two runs
  // give the same pattern of appointments with different timestamps. All draws share this one
  // generator: adding one shifts all that follow.
  FixtureRandom random(20261217);
  const qint64 now = DateTime::now().microsecondsSinceEpoch();
  // Whole days up to a year either way, plus 6 to 20 hours counted from the present moment, not
  // from midnight. Day 0 gives at least 6 hours ahead and day -1 at least 4 hours back, so no
  // start falls so close to now that past and future blur.
  const auto when = [&] { return now + random.integer(-365, 365) * kDayUs + random.integer(6, 20) * 3'600'000'000LL; };
  ordered_json curricula = ordered_json::array();
  // The ids run from 1 to 30, the same range the course lessons draw their curriculaIDs from, so
  // each reference finds its curriculum. The abbreviations are padded to two digits, K01 to K30.
  for (int i = 0; i < 30; ++i)
    curricula.push_back({{"id", i + 1},
                         {"abbreviation", QStringLiteral("K%1").arg(i + 1, 2, 10, QChar(u'0')).toStdString()},
                         {"description", random.sentence(1, 3).toStdString()},
                         {"done", random.chance(0.3)},
                         {"topics", {{{"id", 100 + i}, {"color", "#4C5F7C"}}}}});
  ordered_json driving = ordered_json::array();
  ordered_json course = ordered_json::array();
  const char* types[] = {"reserved", "completed", "suggested"};
  for (int i = 0; i < lessons; ++i) {
    // One start serves three fields: the end is 50 to 100 times 60,000,000 microseconds later, and
    // the lesson is done exactly when its start lies in the past.
    const qint64 start = when();
    driving.push_back({{"amount", 2.0},
                       {"description", random.chance(0.5) ? "Fahrstunde Klasse B" : random.sentence(1, 3).toStdString()},
                       {"start", isoText(start).toStdString()},
                       {"end", isoText(start + random.integer(50, 100) * 60'000'000LL).toStdString()},
                       {"done", start < now},
                       {"employees", {{{"firstname", "Eva"}, {"surname", "Berg"}}}},
                       {"drivingLicenseClass", random.chance(0.8) ? "B" : "A"},
                       {"background_color", "#00696E"}});
    // Course lessons last a fixed 100 minutes. The && draws a chance only for past lessons, so
    // about 70 % of those are done and no future one is. The type is drawn apart from that, and
    // the two curriculum ids may be the same.
    const qint64 courseStart = when();
    course.push_back({{"designation", random.sentence(1, 2).toStdString()},
                      {"description", "Kurs Klasse B"},
                      {"start", isoText(courseStart).toStdString()},
                      {"end", isoText(courseStart + 100 * 60'000'000LL).toStdString()},
                      {"done", courseStart < now && random.chance(0.7)},
                      {"type", types[random.integer(0, 2)]},
                      {"curriculaIDs", {random.integer(1, 30), random.integer(1, 30)}}});
  }
  ordered_json exams = ordered_json::array();
  ordered_json deadlines = ordered_json::array();
  for (int i = 0; i < 10; ++i) {
    exams.push_back({{"type", i % 2 ? "Praxis" : "Theorie"}, {"driving_license_classes", {"B"}},
                     {"start", isoText(when()).toStdString()}});
    deadlines.push_back({{"driving_license_class", "B"}, {"description", "Perfektionsfahrt"},
                         {"start", isoText(when()).toStdString()}, {"end", isoText(when()).toStdString()}});
  }
  // ordered_json writes the keys in the order given here, and dump() without an indent puts
  // everything on one line.
  return ordered_json{{"driving_lessons", driving},
                      {"course_lessons", course},
                      {"curricula", curricula},
                      {"exams", exams},
                      {"multiple_phase_trainings", deadlines}}
      .dump();
}

// The looked-up words ("Fahrlektion", "Kurs") in German.
void initTexts() {
  // Static, so the config outlives this call. Both benchmarks come through here, and each later
  // call passes the same object.
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
}

// Parses first, then filters the course lessons against the same education. One benchmark times
// this pair of steps; the other uses it as untimed preparation.
std::vector<Appointment> build(const V2StudentEducation& education) {
  return applyCourseLessonVisibility(parseAppointments(AppointmentInputs{}, education, false), education, false, true);
}

// Goal: building costs at most half of reading the same bytes.
void BM_BuildAppointments(benchmark::State& state) {
  initTexts();
  // Made once before the loop, so generating the text counts for neither side and every iteration
  // reads the same bytes.
  const std::string text = educationText(int(state.range(0)));
  Runs building, reading;
  for (auto _ : state) {
    std::optional<V2StudentEducation> education;
    reading.add(cpuSecondsOf([&] { education = V2StudentEducation::fromJsonText(text); }));
    // Freed after the timing, as the read model is: each side times making its result alone.
    std::vector<Appointment> built;
    // Has to follow the reading, which fills the optional dereferenced here.
    const double seconds = cpuSecondsOf([&] { built = build(*education); });
    benchmark::DoNotOptimize(built.data());
    building.add(seconds);
    // Only the building is reported as the iteration's time; the reading shows up in the counters
    // alone.
    state.SetIterationTime(seconds);
  }
  // Reading in 500 us and building in 200 us gives 0.4, within the goal of 0.5.
  state.counters["ratio_to_reading"] = building.median() / reading.median();
  state.counters["building_us"] = building.median() * 1e6;
  state.counters["reading_us"] = reading.median() * 1e6;
}

// Goal: grouping costs at most twice a stable sort of the same entries by start.
void BM_GroupAppointments(benchmark::State& state) {
  initTexts();
  const V2StudentEducation education = V2StudentEducation::fromJsonText(educationText(int(state.range(0))));
  const std::vector<Appointment> appointments = build(education);
  Runs grouping, sorting;
  for (auto _ : state) {
    sorting.add(cpuSecondsOf([&] {
      // The sort works in place, so each iteration needs a fresh copy, or from the second one on
      // it would meet sorted input. Copying and freeing are part of the sort's time.
      std::vector<Appointment> copy = appointments;
      std::stable_sort(copy.begin(), copy.end(), [](const Appointment& a, const Appointment& b) { return a.start < b.start; });
      benchmark::DoNotOptimize(copy.data());
    }));
    const double seconds = cpuSecondsOf([&] { benchmark::DoNotOptimize(groupAppointments(u"de"_qs, appointments).data()); });
    grouping.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_sort"] = grouping.median() / sorting.median();
  state.counters["grouping_us"] = grouping.median() * 1e6;
  state.counters["sort_us"] = sorting.median() * 1e6;
}

}  // namespace
}  // namespace morvik

// The argument sets driving and course lessons alike, so 100 means 200 lessons in all, besides the
// ten exams and ten deadlines.
BENCHMARK(morvik::BM_BuildAppointments)->ArgName("lessons")->Arg(100)->Arg(300)->Arg(600)->UseManualTime()->Unit(
    benchmark::kMicrosecond);
BENCHMARK(morvik::BM_GroupAppointments)->ArgName("lessons")->Arg(100)->Arg(300)->Arg(600)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

BENCHMARK_MAIN();
