// Reading a learner's details as the staff see them (purchases whose offerings carry an
// education path of 40 steps, invoices with positions and transactions) against simdjson
// parsing the same bytes alone, at three sizes; and writing them back. Goals: read ≤ 3 ×
// simdjson at each size; the time per purchase stays flat.

#include "models/runtime/date_time.h"
#include "models/student.h"
#include "event_loop_main.h"
#include "read_beside_simdjson.h"
#include "student_details_fixture.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <map>

namespace {

const std::string& document(std::size_t purchases) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(purchases);
  if (found == documents.end()) found = documents.emplace(purchases, makeStudentDetailsDocument(purchases, 41)).first;
  return found->second;
}

void BM_StudentDetailsRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t purchases = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(purchases);
  const auto runs = readBesideSimdjson(state, text, [](const QByteArray& answer) { return Student::fromJsonText(answer); });
  state.counters["us_per_purchase"] = runs.read.median() * 1e6 / static_cast<double>(purchases);
}

void BM_StudentDetailsWrite(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t purchases = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(purchases);
  const Student student = Student::fromJsonText(view(text));
  Runs write;
  for (auto _ : state) {
    const double seconds = cpuSecondsOf([&] { benchmark::DoNotOptimize(student.toJson()); });
    write.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["us_per_purchase"] = write.median() * 1e6 / static_cast<double>(purchases);
}

BENCHMARK(BM_StudentDetailsRead)->Arg(50)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudentDetailsWrite)->Arg(50)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
