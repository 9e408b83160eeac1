// Reading a colleague's appointments (driving lessons whose booked learners carry their whole
// education path) against simdjson parsing the same bytes alone, at three sizes from 200 lessons
// (20 is CTest's quick pass); and writing them back. Goals: read ≤ 3 × simdjson at each of the
// three sizes; the time per lesson stays flat.

#include "appointments_fixture.h"
#include "event_loop_main.h"
#include "read_beside_simdjson.h"
#include "models/employee_appointments.h"
#include "models/runtime/date_time.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <map>

namespace {

const std::string& document(std::size_t lessons) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(lessons);
  if (found == documents.end()) found = documents.emplace(lessons, makeAppointmentsDocument(lessons, 35)).first;
  return found->second;
}

void BM_AppointmentsRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t lessons = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(lessons);
  const auto runs = readBesideSimdjson(state, text, [](const QByteArray& answer) { return EmployeeAppointments::fromJsonText(answer); });
  state.counters["us_per_lesson"] = runs.read.median() * 1e6 / static_cast<double>(lessons);
}

void BM_AppointmentsWrite(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t lessons = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(lessons);
  const EmployeeAppointments appointments = EmployeeAppointments::fromJsonText(view(text));
  Runs write;
  for (auto _ : state) {
    const double seconds = cpuSecondsOf([&] { benchmark::DoNotOptimize(appointments.toJson()); });
    write.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["us_per_lesson"] = write.median() * 1e6 / static_cast<double>(lessons);
}

BENCHMARK(BM_AppointmentsRead)->Arg(20)->Arg(200)->Arg(600)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppointmentsWrite)->Arg(20)->Arg(200)->Arg(600)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
