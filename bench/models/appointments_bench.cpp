// Reading a colleague's appointments (driving lessons whose booked learners carry their whole
// education path) against simdjson parsing the same bytes alone, at three sizes; and writing
// them back. Goals: read ≤ 3 × simdjson at each size; the time per lesson stays flat.

#include "appointments_fixture.h"
#include "models/employee_appointments.h"
#include "models/runtime/date_time.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>

namespace {

const std::string& document(std::size_t lessons) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(lessons);
  if (found == documents.end()) found = documents.emplace(lessons, makeAppointmentsDocument(lessons, 35)).first;
  return found->second;
}

QByteArrayView view(const std::string& text) { return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())); }

double seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The parse of simdjson's DOM parser alone, best of a few runs.
double simdjsonSeconds(const std::string& text) {
  simdjson::dom::parser parser;
  double fastest = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    simdjson::dom::element root;
    if (parser.parse(text).get(root)) return 0.0;
    benchmark::DoNotOptimize(root);
    fastest = std::min(fastest, seconds(std::chrono::steady_clock::now() - start));
  }
  return fastest;
}

void setSize(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_AppointmentsSimdjsonParse(benchmark::State& state) {
  const std::string& text = document(static_cast<std::size_t>(state.range(0)));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text).get(root)) state.SkipWithError("simdjson failed");
    benchmark::DoNotOptimize(root);
  }
  setSize(state, text);
}

void BM_AppointmentsRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t lessons = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(lessons);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    EmployeeAppointments appointments = EmployeeAppointments::fromJsonText(view(text));
    total += seconds(std::chrono::steady_clock::now() - start);
    benchmark::DoNotOptimize(appointments);
  }
  const double perRead = total / static_cast<double>(state.iterations());
  state.counters["vs_simdjson"] = perRead / simdjsonSeconds(text);
  state.counters["us_per_lesson"] = perRead * 1e6 / static_cast<double>(lessons);
  setSize(state, text);
}

void BM_AppointmentsWrite(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t lessons = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(lessons);
  const EmployeeAppointments appointments = EmployeeAppointments::fromJsonText(view(text));
  for (auto _ : state) benchmark::DoNotOptimize(appointments.toJson());
  setSize(state, text);
}

BENCHMARK(BM_AppointmentsSimdjsonParse)->Arg(200)->Arg(600)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppointmentsRead)->Arg(200)->Arg(600)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppointmentsWrite)->Arg(200)->Arg(600)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
