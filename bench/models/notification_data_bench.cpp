// Reading a notification whose "data" map holds 10^3, 10^4 and 10^5 keys, against simdjson
// parsing the same bytes alone. Goal: the read stays linear in the keys, so vs_simdjson at
// 10^5 keys stays within 1.5 × its value at 10^3 (vs_simdjson_growth ≤ 1.5).

#include "notification_data_fixture.h"
#include "side_by_side.h"
#include "models/runtime/date_time.h"
#include "models/v2_notification.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <map>
#include <optional>

namespace {

const std::string& document(std::size_t keys) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(keys);
  if (found == documents.end()) found = documents.emplace(keys, makeNotificationDocument(keys, 108)).first;
  return found->second;
}

QByteArrayView view(const std::string& text) { return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())); }

// vs_simdjson of the smallest size run so far in this process, which the larger ones compare with.
std::map<std::size_t, double>& ratios() {
  static std::map<std::size_t, double> byKeys;
  return byKeys;
}

// Each iteration times, in turn on this thread's CPU clock: simdjson's DOM parse with a parser
// of its own, the same with a parser kept from the last parse, and our read. Ratios of medians.
void BM_NotificationDataRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t keys = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(keys);
  simdjson::dom::parser keptParser;
  benchmark::DoNotOptimize(keptParser.parse(text).error());
  Runs coldParse, warmParse, read;
  for (auto _ : state) {
    coldParse.add(cpuSecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(text).error());
    }));
    warmParse.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(keptParser.parse(text).error()); }));
    std::optional<V2Notification> notification;
    const double seconds = cpuSecondsOf([&] { notification.emplace(V2Notification::fromJsonText(view(text))); });
    read.add(seconds);
    state.SetIterationTime(seconds);
    if (notification->data.size() != keys) state.SkipWithError("the map lost keys");
    benchmark::DoNotOptimize(notification);
  }
  const double ratio = read.median() / coldParse.median();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["vs_simdjson"] = ratio;
  state.counters["vs_warm_simdjson"] = read.median() / warmParse.median();
  state.counters["ns_per_key"] = read.median() * 1e9 / static_cast<double>(keys);
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
  ratios()[keys] = ratio;
  if (ratios().begin()->first < keys) state.counters["vs_simdjson_growth"] = ratio / ratios().begin()->second;
}

BENCHMARK(BM_NotificationDataRead)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
