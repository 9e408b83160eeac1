// The cost of one text lookup (key + key-table probe) over all source texts of the tables,
// beside the cost of the key hash alone, and the whole plain-text lookup. The lookup path must
// not allocate: each benchmark counts the heap allocations made inside its loop.

#include "app_localizations_data.h"
#include "intl_config.h"
#include "intl_key.h"
#include "intl_localizations.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using AppLocalizationsData::kRows;
using AppLocalizationsData::RowKind;

std::vector<QString> sourceTexts(bool plainOnly) {
  std::vector<QString> texts;
  for (const AppLocalizationsData::Row& row : kRows) {
    if (plainOnly && row.kind != RowKind::plain) continue;
    texts.push_back(QString::fromUtf16(row.source.data(), qsizetype(row.source.size())));
  }
  return texts;
}

// Runs `lookup` over every text per iteration and reports the time per text and the
// allocations made while doing so.
template <typename Lookup>
void runOverTexts(benchmark::State& state, const std::vector<QString>& texts, Lookup lookup) {
  const long before = allocations.load();
  for (auto _ : state) {
    for (const QString& text : texts) benchmark::DoNotOptimize(lookup(text));
  }
  const long made = allocations.load() - before;
  state.counters["allocations"] = double(made);
  state.counters["per_text"] = benchmark::Counter(double(state.iterations() * texts.size()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (made != 0) state.SkipWithError("the lookup path allocated on the heap");
}

void BM_KeyHashAlone(benchmark::State& state) {
  const std::vector<QString> texts = sourceTexts(false);
  runOverTexts(state, texts, [](const QString& text) { return intlKeyHash(text); });
}

void BM_KeyAndTableProbe(benchmark::State& state) {
  const std::vector<QString> texts = sourceTexts(false);
  const IntlConfig config;
  runOverTexts(state, texts, [&](const QString& text) { return config.findEntry(intlKeyHash(text)); });
}

void BM_PlainTextLookup(benchmark::State& state) {
  const std::vector<QString> texts = sourceTexts(true);
  IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("sl_SI"); });
  runOverTexts(state, texts, [](const QString& text) { return IntlLocalizations::i18n(text); });
}

BENCHMARK(BM_KeyHashAlone);
BENCHMARK(BM_KeyAndTableProbe);
BENCHMARK(BM_PlainTextLookup);

}  // namespace

BENCHMARK_MAIN();
