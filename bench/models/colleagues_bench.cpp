// Reading 200 colleagues, each with every relation of the employee record filled one level
// deep, against simdjson parsing the same bytes alone; and writing them back. Goal: read ≤ 3 ×
// simdjson.

#include "colleagues_fixture.h"
#include "side_by_side.h"
#include "models/employee.h"
#include "models/runtime/date_time.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

namespace {

const std::string& document(std::size_t colleagues) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(colleagues);
  if (found == documents.end())
    found = documents.emplace(colleagues, makeColleaguesDocument(colleagues, 91, MORVIK_EMPLOYEE_SCHEMA)).first;
  return found->second;
}

QByteArrayView view(const std::string& text) { return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())); }

// Each iteration times, in turn on this thread's CPU clock: simdjson's DOM parse with a parser
// of its own, the same with a parser kept from the last parse, and our read. Ratios of medians.
void BM_ColleaguesRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t colleagues = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(colleagues);
  simdjson::dom::parser keptParser;
  benchmark::DoNotOptimize(keptParser.parse(text).error());
  Runs coldParse, warmParse, read;
  for (auto _ : state) {
    coldParse.add(cpuSecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(text).error());
    }));
    warmParse.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(keptParser.parse(text).error()); }));
    std::optional<std::vector<Employee>> employees;
    const double seconds = cpuSecondsOf([&] { employees.emplace(Employee::parseListText(view(text))); });
    read.add(seconds);
    state.SetIterationTime(seconds);
    if (employees->size() != colleagues) state.SkipWithError("the list lost colleagues");
    benchmark::DoNotOptimize(employees);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["vs_simdjson"] = read.median() / coldParse.median();
  state.counters["vs_warm_simdjson"] = read.median() / warmParse.median();
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_ColleaguesWrite(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t colleagues = static_cast<std::size_t>(state.range(0));
  const std::vector<Employee> employees = Employee::parseListText(view(document(colleagues)));
  for (auto _ : state) {
    const double seconds = cpuSecondsOf([&] {
      for (const Employee& employee : employees) benchmark::DoNotOptimize(employee.toJson());
    });
    state.SetIterationTime(seconds);
  }
}

BENCHMARK(BM_ColleaguesRead)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColleaguesWrite)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
