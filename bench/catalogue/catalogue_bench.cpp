// The catalogue answer is the largest the app reads (every start, language change and version
// choice). Our read beside simdjson's bare parse of the same bytes, freeing it, its memory, and
// the write.

#include "catalogue_fixture.h"
#include "event_loop_main.h"
#include "freed_blocks.h"
#include "process_memory.h"
#include "side_by_side.h"

#include "models/runtime/read_buffers.h"
#include "models/v2_question_catalog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <malloc.h>

#include <map>
#include <vector>

namespace {

constexpr int kLanguages = 4;

// The answer as the network's readAll hands it over: with room to spare past its end (at least
// the 16 KB it reads in; tens of kilobytes to megabytes were seen).
const QByteArray& fixture(int questions) {
  static std::map<int, QByteArray> fixtures;
  auto& bytes = fixtures[questions];
  if (bytes.isEmpty()) {
    bytes = makeCatalogueFixture({.questions = questions, .languages = kLanguages, .seed = 7});
    bytes.reserve(bytes.size() + 16 * 1024);
  }
  return bytes;
}

// The heap in use, large blocks (which malloc maps on their own) included.
std::size_t heapInUse() {
  const auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_SimdjsonParse(benchmark::State& state) {
  const auto& bytes = fixture(static_cast<int>(state.range(0)));
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  for (auto _ : state) benchmark::DoNotOptimize(parser.parse(padded).error());
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Lets the event loop run until the reader has given its parse buffers back (or 5 s passed).
void idleUntilBuffersReleased() {
  QDeadlineTimer deadline(5000);
  while (models::readBufferCapacity() > 0 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Each iteration times, in turn on this thread's CPU clock: simdjson's DOM parse with a parser
// of its own (as a program's one read of the answer), the same with a parser kept from the last
// parse, our read with buffers of its own (given back first), the same with the buffers kept
// from the last read, and freeing what it read (with the merging of the freed blocks that
// glibc defers). The ratios are of the medians, each read against the parse of its kind.
void BM_CatalogueRead(benchmark::State& state) {
  const auto& bytes = fixture(static_cast<int>(state.range(0)));
  const double documentBytes = static_cast<double>(bytes.size());
  const simdjson::padded_string padded(bytes.constData(), static_cast<std::size_t>(bytes.size()));

  // Memory of one read, before the timed runs: resident growth while reading (the document's
  // own bytes are held before), the heap the result holds, the heap the parser's buffers hold
  // until the event loop has idled, and the heap still held once the result is freed.
  models::releaseReadBuffers();
  process_memory::resetPeak();
  const auto residentBefore = process_memory::residentBytes();
  const auto heapBefore = static_cast<double>(heapInUse());
  {
    auto catalogs = V2QuestionCatalog::parseListText(bytes);
    state.counters["peak_ratio"] =
        static_cast<double>(process_memory::peakResidentBytes() - residentBefore) / documentBytes;
    const auto heapWithBuffers = static_cast<double>(heapInUse());
    idleUntilBuffersReleased();
    const auto heapHeld = static_cast<double>(heapInUse());
    state.counters["held_ratio"] = (heapHeld - heapBefore) / documentBytes;
    state.counters["kept_until_idle_MB"] = (heapWithBuffers - heapHeld) / 1e6;
    benchmark::DoNotOptimize(catalogs);
  }
  state.counters["kept_after_MB"] = (static_cast<double>(heapInUse()) - heapBefore) / 1e6;

  simdjson::dom::parser keptParser;
  benchmark::DoNotOptimize(keptParser.parse(padded).error());
  Runs coldParse, warmParse, coldRead, read, freeing;
  for (auto _ : state) {
    coldParse.add(cpuSecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(padded).error());
    }));
    warmParse.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(keptParser.parse(padded).error()); }));
    std::vector<V2QuestionCatalog> catalogs;
    models::releaseReadBuffers();
    coldRead.add(cpuSecondsOf([&] { catalogs = V2QuestionCatalog::parseListText(bytes); }));
    std::vector<V2QuestionCatalog>().swap(catalogs);
    mergeFreedBlocks();
    const double readSeconds = cpuSecondsOf([&] { catalogs = V2QuestionCatalog::parseListText(bytes); });
    read.add(readSeconds);
    state.SetIterationTime(readSeconds);
    benchmark::DoNotOptimize(catalogs);
    freeing.add(cpuSecondsOf([&] {
      std::vector<V2QuestionCatalog>().swap(catalogs);
      mergeFreedBlocks();
    }));
  }
  state.counters["ratio_to_simdjson"] = coldRead.median() / coldParse.median();
  state.counters["ratio_to_warm_simdjson"] = read.median() / warmParse.median();
  state.counters["free_ratio_to_simdjson"] = freeing.median() / coldParse.median();
  state.counters["read_ms"] = read.median() * 1e3;
  state.counters["cold_read_ms"] = coldRead.median() * 1e3;
  state.counters["simdjson_ms"] = coldParse.median() * 1e3;
  state.counters["warm_simdjson_ms"] = warmParse.median() * 1e3;
  state.counters["document_MB"] = documentBytes / 1e6;
  state.SetBytesProcessed(state.iterations() * bytes.size());
  state.SetComplexityN(state.range(0));
}

void BM_CatalogueWrite(benchmark::State& state) {
  const auto& bytes = fixture(static_cast<int>(state.range(0)));
  const auto catalogs = V2QuestionCatalog::parseListText(bytes);
  for (auto _ : state) {
    nlohmann::ordered_json written = nlohmann::ordered_json::array();
    for (const auto& catalog : catalogs) written.push_back(catalog.toJson());
    benchmark::DoNotOptimize(written.dump());
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
  state.SetComplexityN(state.range(0));
}

// Questions over all catalogues, each in four languages.
#define CATALOGUE_SIZES Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_SimdjsonParse)->CATALOGUE_SIZES;
BENCHMARK(BM_CatalogueRead)->CATALOGUE_SIZES->UseManualTime()->Complexity(benchmark::oN);
BENCHMARK(BM_CatalogueWrite)->CATALOGUE_SIZES->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInEventLoop(argc, argv); }
