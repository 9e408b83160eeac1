// Reading a notification whose "data" map holds 10^3, 10^4 and 10^5 keys, against simdjson
// parsing the same bytes alone. Goal: the read stays linear in the keys, so vs_simdjson at
// 10^5 keys stays within 1.5 × its value at 10^3 (vs_simdjson_growth ≤ 1.5).

#include "notification_data_fixture.h"
#include "event_loop_main.h"
#include "read_beside_simdjson.h"
#include "models/runtime/date_time.h"
#include "models/v2_notification.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

const std::string& document(std::size_t keys) {
  static std::map<std::size_t, std::string> documents;
  auto found = documents.find(keys);
  if (found == documents.end()) found = documents.emplace(keys, makeNotificationDocument(keys, 108)).first;
  return found->second;
}

// vs_simdjson of the smallest size run so far in this process, which the larger ones compare with.
std::map<std::size_t, double>& ratios() {
  static std::map<std::size_t, double> byKeys;
  return byKeys;
}

void BM_NotificationDataRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const std::size_t keys = static_cast<std::size_t>(state.range(0));
  const std::string& text = document(keys);
  const auto runs = readBesideSimdjson(state, text, [](const QByteArray& answer) { return V2Notification::fromJsonText(answer); });
  if (runs.last && runs.last->data.size() != keys) state.SkipWithError("the map lost keys");
  const double ratio = runs.read.median() / runs.coldParse.median();
  state.counters["ns_per_key"] = runs.read.median() * 1e9 / static_cast<double>(keys);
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

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
