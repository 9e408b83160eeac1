#pragma once
// A model read timed beside simdjson's DOM parse of the same bytes, the shared loop of the model
// benchmarks. Each iteration times, in turn on this thread's CPU clock: simdjson's parse with a
// parser of its own, the same with a parser kept from the last parse, and the read; the
// counters are ratios of the medians. Both parse the bytes where they stand: simdjson a padded
// copy, the read the answer as the network's readAll hands it over, with room to spare past its
// end (at least the 16 KB it reads in). The benchmarks run in an event loop
// (runBenchmarksInEventLoop), where the app reads and the reader keeps its parse buffers.

#include "freed_blocks.h"
#include "side_by_side.h"

#include <QByteArray>
#include <QByteArrayView>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <optional>
#include <string>

inline QByteArrayView view(const std::string& text) {
  return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray answerOf(const std::string& text) {
  QByteArray out = QByteArray::fromStdString(text);
  out.reserve(out.size() + 16 * 1024);
  return out;
}

template <class Result>
struct ReadBesideSimdjson {
  Runs coldParse, warmParse, read;
  std::optional<Result> last;  // what the last iteration read
};

// `read(answer)` reads the answer; sets "vs_simdjson", "vs_warm_simdjson" and "document_MB", and
// the caller adds its own per-item figure.
template <class Read>
auto readBesideSimdjson(benchmark::State& state, const std::string& text, Read&& read) {
  const QByteArray answer = answerOf(text);
  const simdjson::padded_string padded(text);
  ReadBesideSimdjson<decltype(read(answer))> runs;
  simdjson::dom::parser keptParser;
  benchmark::DoNotOptimize(keptParser.parse(padded).error());
  for (auto _ : state) {
    runs.coldParse.add(cpuSecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(padded).error());
    }));
    runs.warmParse.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(keptParser.parse(padded).error()); }));
    runs.last.reset();  // freed outside the timed read
    mergeFreedBlocks();
    const double seconds = cpuSecondsOf([&] { runs.last.emplace(read(answer)); });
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
