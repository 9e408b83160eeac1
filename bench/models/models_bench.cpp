// Reading a large answer into model types, against simdjson parsing the same bytes alone;
// writing it back and copying it. Goals: read ≤ 3 × simdjson, read types ≤ 3 × the
// document's size.

#include "catalog_fixture.h"
#include "event_loop_main.h"
#include "freed_blocks.h"
#include "side_by_side.h"
#include "models/bench_catalog.h"
#include "models/runtime/date_time.h"
#include "models/runtime/read_buffers.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace {

// MORVIK_BENCH_DOCUMENT_MB shrinks the answer for a quick pass that only shows the benchmarks run.
std::size_t documentBytes() {
  const char* megabytes = std::getenv("MORVIK_BENCH_DOCUMENT_MB");
  const long parsed = megabytes ? std::strtol(megabytes, nullptr, 10) : 0;
  return static_cast<std::size_t>(parsed > 0 ? parsed : 20) * 1'000'000;
}

const std::string& document() {
  static const std::string text = makeCatalogDocument(documentBytes());
  return text;
}

// The answer as the network's readAll hands it over: with room to spare past its end (at least
// the 16 KB it reads in), which lets the reader parse it where it stands.
const QByteArray& answer() {
  static const QByteArray bytes = [] {
    QByteArray out = QByteArray::fromStdString(document());
    out.reserve(out.size() + 16 * 1024);
    return out;
  }();
  return bytes;
}

// The same bytes padded for simdjson, which then parses them where they stand too.
const simdjson::padded_string& padded() {
  static const simdjson::padded_string text(document());
  return text;
}

void BM_SimdjsonParse(benchmark::State& state) {
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded()).get(root)) state.SkipWithError("simdjson failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

// Each iteration times, in turn on this thread's CPU clock: simdjson's DOM parse with a parser
// of its own, the same with a parser kept from the last parse, our read with buffers of its own
// (given back first), and the same with the buffers kept from the last read. Ratios of
// medians, each read against the parse of its kind.
void BM_ModelRead(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  simdjson::dom::parser keptParser;
  benchmark::DoNotOptimize(keptParser.parse(padded()).error());
  Runs coldParse, warmParse, coldRead, read;
  for (auto _ : state) {
    coldParse.add(cpuSecondsOf([] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(padded()).error());
    }));
    warmParse.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(keptParser.parse(padded()).error()); }));
    std::optional<BenchCatalog> catalog;
    models::releaseReadBuffers();
    coldRead.add(cpuSecondsOf([&] { catalog.emplace(BenchCatalog::fromJsonText(answer())); }));
    catalog.reset();
    mergeFreedBlocks();
    const double seconds = cpuSecondsOf([&] { catalog.emplace(BenchCatalog::fromJsonText(answer())); });
    read.add(seconds);
    state.SetIterationTime(seconds);
    benchmark::DoNotOptimize(catalog);
    catalog.reset();
    mergeFreedBlocks();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
  state.counters["vs_simdjson"] = coldRead.median() / coldParse.median();
  state.counters["vs_warm_simdjson"] = read.median() / warmParse.median();
  state.counters["read_ms"] = read.median() * 1e3;
  state.counters["warm_simdjson_ms"] = warmParse.median() * 1e3;
  state.counters["document_MB"] = static_cast<double>(document().size()) / 1e6;
}

// Heap held by the read types, as a multiple of the document's size.
void BM_ModelReadMemory(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  double ratio = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    BenchCatalog catalog = BenchCatalog::fromJsonText(answer());
    const size_t after = mallinfo2().uordblks;
    ratio = static_cast<double>(after - before) / static_cast<double>(document().size());
    benchmark::DoNotOptimize(catalog);
  }
  state.counters["memory_vs_document"] = ratio;
}

void BM_ModelWrite(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const BenchCatalog catalog = BenchCatalog::fromJsonText(answer());
  for (auto _ : state) benchmark::DoNotOptimize(catalog.toJson());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

void BM_ModelWriteText(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const BenchCatalog catalog = BenchCatalog::fromJsonText(answer());
  for (auto _ : state) benchmark::DoNotOptimize(catalog.toJson().dump());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

// A deep copy of what was read; compare with reading the answer again, the least a copy
// through JSON would cost.
void BM_ModelClone(benchmark::State& state) {
  const ScopedDateTimeClock clock(0);
  const BenchCatalog catalog = BenchCatalog::fromJsonText(answer());
  for (auto _ : state) {
    BenchCatalog copy = catalog.clone();
    benchmark::DoNotOptimize(copy);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}

BENCHMARK(BM_SimdjsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelRead)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelReadMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ModelWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelWriteText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelClone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  answer();  // built once, outside every timing
  padded();
  return runBenchmarksInEventLoop(argc, argv);
}
