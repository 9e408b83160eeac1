// A help article's road to its blocks (notes, placeholders, custom tags, parse, block model)
// beside md4c's bare parse of the same bytes with empty callbacks, timed in turn.

#include "fixture_random.h"
#include "markdown_document.h"
#include "side_by_side.h"

#include <benchmark/benchmark.h>
#include <md4c.h>

#include <map>

namespace {

QString article(int kilobytes) {
  // The seed follows the size, so a given size repeats its own draws in each run while the sizes
  // differ in text: 5 KB draws from seed 20261220, 50 KB from 20261265.
  FixtureRandom random(20261215 + kilobytes);
  QString text;
  const qsizetype target = qsizetype{kilobytes} * 1024;
  qsizetype bytes = 0;
  while (bytes < target) {
    const qsizetype before = text.size();
    text += QStringLiteral("## %1\n\n").arg(random.sentence(2, 5));
    for (int i = random.integer(1, 3); i > 0; --i) {
      text += random.sentence(8, 30) + QStringLiteral(" **") + random.word() + QStringLiteral("** [") + random.word() +
              QStringLiteral("](https://example.com/") + random.word() + QStringLiteral(") nach %learning_algo_time% Tagen.\n\n");
    }
    for (int i = random.integer(2, 5); i > 0; --i) text += QStringLiteral("- ") + random.sentence(3, 10) + u'\n';
    text += QStringLiteral("\n| A | B |\n|:--|--:|\n| %1 | %2 |\n| %3 | %4 |\n\n")
                .arg(random.word(), random.word(), random.word(), random.word());
    text += QStringLiteral("![%1](https://cdn.example.com/%1.png?width=200&align=left)\n\n").arg(random.word());
    if (random.chance(0.3)) text += QStringLiteral("<nuvra-widget>grade_card</nuvra-widget>\n\n");
    if (random.chance(0.2)) text += QStringLiteral("Notiz #ToDo ") + random.sentence() + u'\n';
    // The target is in UTF-8 bytes, but QString counts UTF-16 units, so "ü" is one unit there and
    // two bytes here. Converting just the section added in this pass keeps the work linear in the
    // article's length. The loop stops after the first section that reaches the target, so 5 gives
    // at least 5120 bytes and overshoots by less than one section.
    bytes += QStringView(text).mid(before).toUtf8().size();
  }
  return text;
}

// Keeps each article for the life of the process, since the library may call a benchmark several
// times for one size while it settles the iteration count. The returned reference stays valid when
// another size is added, because std::map doesn't move its nodes.
const QString& fixture(int kilobytes) {
  static std::map<int, QString> fixtures;
  auto it = fixtures.find(kilobytes);
  if (it == fixtures.end()) it = fixtures.emplace(kilobytes, article(kilobytes)).first;
  return it->second;
}

int bareParse(const QByteArray& utf8) {
  MD_PARSER parser{};
  // With raw HTML switched off, md4c passes a tag such as nuvra-widget on as ordinary text.
  parser.flags = MD_DIALECT_GITHUB | MD_FLAG_NOHTML;
  // Returning 0 tells md4c to go on; a non-zero value from any callback would end the parse early
  // and make the baseline look too fast.
  parser.enter_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
  parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
  parser.enter_span = [](MD_SPANTYPE, void*, void*) { return 0; };
  parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
  parser.text = [](MD_TEXTTYPE, const MD_CHAR*, MD_SIZE, void*) { return 0; };
  return md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, nullptr);
}

void BM_MarkdownDocument(benchmark::State& state) {
  const QString& source = fixture(static_cast<int>(state.range(0)));
  // Converted once, outside the timings: the bare parse starts from finished UTF-8, while the
  // document build starts from the QString.
  const QByteArray utf8 = source.toUtf8();
  const PlaceholderLookup placeholders = [](const QString& name) -> std::optional<QString> {
    if (name == u"learning_algo_time") return QStringLiteral("30");
    return std::nullopt;
  };
  const AssetLookup assets = [](const QString&) { return false; };
  Runs ours, bare;
  // Both sides run in every iteration, so a change in the machine's speed touches both. Only the
  // document build is reported as the iteration's time; the bare parse shows up in the counters
  // alone.
  for (auto _ : state) {
    bare.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(bareParse(utf8)); }));
    const double seconds = cpuSecondsOf([&] { benchmark::DoNotOptimize(buildMarkdownDocument(source, placeholders, assets)); });
    ours.add(seconds);
    state.SetIterationTime(seconds);
  }
  // Medians keep a few disturbed runs from moving the ratio: 6 ms beside 2 ms gives 3.
  state.counters["ratio_to_md4c"] = ours.median() / bare.median();
  state.counters["ours_ms"] = ours.median() * 1e3;
  state.counters["md4c_ms"] = bare.median() * 1e3;
  state.SetBytesProcessed(state.iterations() * utf8.size());
  // N is the size in kilobytes, the value against which the linear fit asked for at registration
  // is made.
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_MarkdownDocument)->Arg(5)->Arg(50)->Arg(500)->UseManualTime()->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
