// The overview's search as a learner types, over seeded catalogues of 1,500 to 12,000 questions
// in German and English (umlauts, main and additional questions, labels with points): per
// keystroke what the screen runs (the search over the kept sorted list and the list model's
// update) beside a plain case-insensitive substring scan of the same raw texts, in one run; and
// a sort change (the whole listing) beside the same scan.

#include "side_by_side.h"
#include "fixture_random.h"

#include "question_answers.h"
#include "question_listing.h"
#include "question_overview_model.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include "models/v2_exam_model_part.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"
#include "models/v2_topic.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace morvik {
namespace {

V2QuestionContent content(const char* language, QString text) {
  V2QuestionContent made;
  made.languageID = QString::fromLatin1(language);
  made.question = std::move(text);
  for (int i = 0; i < 3; ++i) {
    V2QuestionContentAnswer answer;
    answer.correct = i == 0;
    answer.text = QStringLiteral("Antwort");
    made.answers.push_back(std::move(answer));
  }
  return made;
}

// `count` questions in four topics of one exam model; every tenth question is the additional
// question of the one before; now and then a text names the word the sequence types.
std::shared_ptr<const CatalogIndex> catalogue(int count) {
  FixtureRandom random(20261216);
  V2QuestionCatalog catalog;
  catalog.id = 1;
  V2QuestionCatalogVersion version;
  version.id = 10;
  version.selected = true;
  catalog.versions.push_back(std::move(version));
  for (qint64 id = 1; id <= 3; ++id) {
    V2Difficulty difficulty;
    difficulty.id = id;
    difficulty.ratingMainQuestion = id + 1;
    difficulty.ratingAdditionalQuestionOne = id;
    catalog.difficulties.push_back(std::move(difficulty));
  }
  V2ExamModel model;
  model.id = 1;
  model.abbreviations.insert(QStringLiteral("de"), QStringLiteral("B"));
  V2ExamModelPart part;
  part.id = 1;
  for (qint64 t = 1; t <= 4; ++t) {
    V2Topic topic;
    topic.id = t;
    part.topics.push_back(std::move(topic));
  }
  for (qint64 id = 1; id <= count; ++id) {
    V2Question question;
    question.id = id;
    question.number = id;
    question.difficultyID = 1 + id % 3;
    QString german = random.text("de", 8, 24);
    QString english = random.text("en", 8, 24);
    if (random.chance(0.05)) german += QStringLiteral(" Vorrang");
    if (random.chance(0.05)) english += QStringLiteral(" priority");
    question.questionContents.push_back(content("de", std::move(german)));
    question.questionContents.push_back(content("en", std::move(english)));
    if (id % 10 == 9 && id < count) question.additionalQuestionID = id + 1;
    part.topics[size_t(id % 4)].questions.push_back(std::move(question));
  }
  model.examModelParts.push_back(std::move(part));
  catalog.examModels.push_back(std::move(model));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  return buildCatalogIndex(std::move(set));
}

const char* languageOf(int64_t arg) { return arg == 0 ? "de" : "en"; }

QStringList typedSequence(const char* language) {
  const QString word = QString::fromLatin1(language == std::string_view("de") ? "vorrang" : "priority");
  QStringList sequence;
  for (qsizetype length = 1; length <= word.size(); ++length) sequence << word.left(length);
  sequence << QStringLiteral("12") << QStringLiteral("zusatz");
  return sequence;
}

void initTexts() {
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
}

struct Setup {
  std::shared_ptr<const CatalogIndex> index;
  V2Language language;
  QStringList rawTexts;  // each question's text in the language, in source order
  std::unordered_map<qint64, double> percentages;
};

Setup setup(int count, const char* language) {
  initTexts();
  Setup made{catalogue(count), {}, {}, {}};
  made.language.id = QString::fromLatin1(language);
  for (const V2Question* question : made.index->questions) {
    const V2QuestionContent* found = Answers::dataByLanguage(*question, made.language);
    made.rawTexts << (found ? found->question : QString());
    made.percentages[question->id] = double(question->id % 101);
  }
  return made;
}

size_t scan(const QStringList& texts, const QString& typed) {
  size_t found = 0;
  for (const QString& text : texts)
    if (text.contains(typed, Qt::CaseInsensitive)) ++found;
  return found;
}

void BM_Keystroke(benchmark::State& state) {
  const Setup s = setup(int(state.range(0)), languageOf(state.range(1)));
  const QStringList sequence = typedSequence(languageOf(state.range(1)));
  QuestionListing listing(s.index, s.index->questions, false);
  QuestionOverviewModel model;
  // The screen's first listing prepares the texts and the sorted list.
  listing.list(QuestionSort::progressAsc, {}, s.percentages, &s.language, QString());
  std::vector<Runs> ours(size_t(sequence.size())), plain(size_t(sequence.size()));
  for (auto _ : state) {
    double total = 0;
    for (qsizetype k = 0; k < sequence.size(); ++k) {
      plain[size_t(k)].add(cpuSecondsOf([&] { benchmark::DoNotOptimize(scan(s.rawTexts, sequence[k])); }));
      const double seconds = cpuSecondsOf([&] {
        auto listed = listing.list(QuestionSort::progressAsc, {}, s.percentages, &s.language, sequence[k]);
        model.setQuestions(std::move(listed), {});
      });
      ours[size_t(k)].add(seconds);
      total += seconds;
    }
    state.SetIterationTime(total);
  }
  double slowest = 0, oursSum = 0, plainSum = 0;
  for (size_t k = 0; k < ours.size(); ++k) {
    slowest = std::max(slowest, ours[k].median());
    oursSum += ours[k].median();
    plainSum += plain[k].median();
  }
  state.counters["keystroke_ms"] = slowest * 1e3;
  state.counters["ratio_to_scan"] = plainSum > 0 ? oursSum / plainSum : 0;
}

void BM_SortChange(benchmark::State& state) {
  const Setup s = setup(int(state.range(0)), languageOf(state.range(1)));
  const QString typed = typedSequence(languageOf(state.range(1))).at(2);
  QuestionListing listing(s.index, s.index->questions, false);
  QuestionOverviewModel model;
  listing.list(QuestionSort::progressAsc, {}, s.percentages, &s.language, QString());
  Runs ours, plain;
  bool byNumber = false;
  for (auto _ : state) {
    plain.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(scan(s.rawTexts, typed)); }));
    byNumber = !byNumber;
    const QuestionSort sort = byNumber ? QuestionSort::questionNrDesc : QuestionSort::progressAsc;
    const double seconds = cpuSecondsOf([&] {
      auto listed = listing.list(sort, {}, s.percentages, &s.language, typed);
      model.setQuestions(std::move(listed), {});
    });
    ours.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["sort_change_ms"] = ours.median() * 1e3;
  state.counters["ratio_to_scan"] = plain.median() > 0 ? ours.median() / plain.median() : 0;
}

void sizes(benchmark::internal::Benchmark* bench) {
  for (int64_t count : {1500, 3000, 6000, 12000})
    for (int64_t language : {0, 1}) bench->Args({count, language});
}

}  // namespace
}  // namespace morvik

// Goals: at 6,000 questions a keystroke at most 1.5 x the scan, growing linearly, within a
// frame; a sort change at most 3 x the scan. language 0: German, 1: English.
BENCHMARK(morvik::BM_Keystroke)->ArgNames({"questions", "language"})->Apply(morvik::sizes)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(morvik::BM_SortChange)->ArgNames({"questions", "language"})->Apply(morvik::sizes)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
