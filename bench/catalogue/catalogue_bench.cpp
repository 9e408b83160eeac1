// The catalogue answer is the largest the app reads (every start, language change and version
// choice). Our read beside simdjson's bare parse of the same bytes, its peak memory, and the write.

#include "catalogue_fixture.h"
#include "process_memory.h"

#include "models/v2_question_catalog.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

constexpr int kLanguages = 4;

const QByteArray& fixture(int questions) {
  static std::map<int, QByteArray> fixtures;
  auto& bytes = fixtures[questions];
  if (bytes.isEmpty()) bytes = makeCatalogueFixture({.questions = questions, .languages = kLanguages, .seed = 7});
  return bytes;
}

template <typename Work>
double fastestSeconds(int runs, Work&& work) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double simdjsonParseSeconds(const QByteArray& bytes) {
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return fastestSeconds(3, [&] { benchmark::DoNotOptimize(parser.parse(padded).error()); });
}

void BM_SimdjsonParse(benchmark::State& state) {
  const auto& bytes = fixture(static_cast<int>(state.range(0)));
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  for (auto _ : state) benchmark::DoNotOptimize(parser.parse(padded).error());
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_CatalogueRead(benchmark::State& state) {
  const auto& bytes = fixture(static_cast<int>(state.range(0)));
  const double documentBytes = static_cast<double>(bytes.size());

  // Peak memory of one read, before the timed runs: resident growth while reading (the
  // document's own bytes are held before), over the document's size.
  process_memory::resetPeak();
  const auto before = process_memory::residentBytes();
  benchmark::DoNotOptimize(V2QuestionCatalog::parseListText(bytes));
  state.counters["peak_ratio"] = static_cast<double>(process_memory::peakResidentBytes() - before) / documentBytes;

  const double parseSeconds = simdjsonParseSeconds(bytes);
  double readSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto catalogs = V2QuestionCatalog::parseListText(bytes);
    readSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(catalogs);
  }
  state.counters["ratio_to_simdjson"] = readSeconds / static_cast<double>(state.iterations()) / parseSeconds;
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
BENCHMARK(BM_CatalogueRead)->CATALOGUE_SIZES->Complexity(benchmark::oN);
BENCHMARK(BM_CatalogueWrite)->CATALOGUE_SIZES->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
