#pragma once
// A model read timed beside simdjson's DOM parse of the same bytes, the shared loop of the model
// benchmarks. Each iteration times, in turn on this thread's CPU clock: simdjson's parse with a
// parser of its own, the same with a parser kept from the last parse, and the read; the
// counters are ratios of the medians.

#include "freed_blocks.h"
#include "side_by_side.h"

#include <QByteArrayView>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <optional>
#include <string>

inline QByteArrayView view(const std::string& text) {
  return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

template <class Result>
struct ReadBesideSimdjson {
  Runs coldParse, warmParse, read;
  std::optional<Result> last;  // what the last iteration read
};

// Sets "vs_simdjson", "vs_warm_simdjson" and "document_MB"; the caller adds its own per-item figure.
template <class Read>
auto readBesideSimdjson(benchmark::State& state, const std::string& text, Read&& read) {
  ReadBesideSimdjson<decltype(read())> runs;
  simdjson::dom::parser keptParser;
  benchmark::DoNotOptimize(keptParser.parse(text).error());
  for (auto _ : state) {
    runs.coldParse.add(cpuSecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(text).error());
    }));
    runs.warmParse.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(keptParser.parse(text).error()); }));
    runs.last.reset();  // freed outside the timed read
    mergeFreedBlocks();
    const double seconds = cpuSecondsOf([&] { runs.last.emplace(read()); });
    runs.read.add(seconds);
    state.SetIterationTime(seconds);
    benchmark::DoNotOptimize(runs.last);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["vs_simdjson"] = runs.read.median() / runs.coldParse.median();
  state.counters["vs_warm_simdjson"] = runs.read.median() / runs.warmParse.median();
  state.counters["document_MB"] = static_cast<double>(text.size()) / 1e6;
  return runs;
}
