// Reading 200 colleagues, each with every relation of the employee record filled one level
// deep, against simdjson parsing the same bytes alone; and writing them back. Goal: read ≤ 3 ×
// simdjson.

#include "colleagues_fixture.h"
#include "event_loop_main.h"
#include "read_beside_simdjson.h"
#include "models/employee.h"
#include "models/runtime/date_time.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>

namespace {

// The count alone can be the key because the seed and the schema path are the same in every call.
// References handed out stay valid when another count is added.
const std::string& document(std::size_t colleagues) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(colleagues);
  if (found == documents.end())
    found = documents.emplace(colleagues, makeColleaguesDocument(colleagues, 91, MORVIK_EMPLOYEE_SCHEMA)).first;
  return found->second;
}

void BM_ColleaguesRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t colleagues = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(colleagues);
  const auto runs = readBesideSimdjson(state, text, [](const QByteArray& answer) { return Employee::parseListText(answer); });
  // A read that dropped records would also be faster, so a list of any length but the one asked
  // for marks the run as failed.
  if (runs.last && runs.last->size() != colleagues) state.SkipWithError("the list lost colleagues");
}

void BM_ColleaguesWrite(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t colleagues = static_cast<std::size_t>(state.range(0));
  // Read once before the loop, so the timings below hold nothing but writing.
  const std::vector<Employee> employees = Employee::parseListText(view(document(colleagues)));
  for (auto _ : state) {
    // One timing spans the whole list, so the reported time is for all 200 colleagues together,
    // not for one.
    const double seconds = cpuSecondsOf([&] {
      for (const Employee& employee : employees) benchmark::DoNotOptimize(employee.toJson());
    });
    state.SetIterationTime(seconds);
  }
}

// With manual time, the library reports the seconds handed to SetIterationTime instead of its own
// clock around the loop.
BENCHMARK(BM_ColleaguesRead)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColleaguesWrite)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
