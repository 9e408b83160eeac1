// The learning engine over 6,000 questions (3 catalogues, 12 exam models, half the questions
// paired, 5 compartments) and 200,000 answers over two years, skewed towards a few questions
// and a few days; each figure beside a loop that reads every answer once into its question's
// bucket.

#include "fixture_random.h"
#include "side_by_side.h"

#include "provider/learning/learning_engine.h"
#include "provider/learning/question_pairing.h"
#include "provider/learning/recommended_questions.h"

#include "models/v2_driving_school.h"
#include "models/v2_exam_model_part.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_learning_algorithm_compartment.h"
#include "models/v2_question_answer_post.h"
#include "models/v2_question_answers_post.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_progress.h"
#include "models/v2_topic.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <unordered_map>

namespace morvik {
namespace {

// The four counts multiply to 3 * 4 * 5 * 100 = 6000 questions. BM_PostedAnswer spells out 6000
// when it wraps its question id, so a change here has to be carried over there.
constexpr int kCatalogues = 3;
constexpr int kModelsPerCatalogue = 4;
constexpr int kTopicsPerModel = 5;
constexpr int kQuestionsPerTopic = 100;  // 6,000 in all
constexpr int kAnswers = 200'000;
constexpr qint64 kDayMicroseconds = 86'400'000'000;

// 00:00 UTC on 2026-12-16, the fixed "now" of every run.
const qint64 kNow = 1'797'379'200'000'000;

// Builds the tree from catalogue down to question. The question id is never reset between topics,
// so the ids run from 1 to 6000 without a gap; answers() relies on that when it draws a question
// id from a range.
std::shared_ptr<QuestionCatalogSet> catalogues() {
  auto set = std::make_shared<QuestionCatalogSet>();
  qint64 id = 1;
  for (int c = 0; c < kCatalogues; ++c) {
    V2QuestionCatalog catalog;
    catalog.id = c + 1;
    for (int m = 0; m < kModelsPerCatalogue; ++m) {
      V2ExamModel model;
      // Model ids continue across catalogues: the last one, c = 2 and m = 3, gets 2 * 4 + 3 + 1 =
      // 12.
      model.id = c * kModelsPerCatalogue + m + 1;
      V2ExamModelPart part;
      part.id = model.id;
      for (int t = 0; t < kTopicsPerModel; ++t) {
        V2Topic topic;
        // Topic ids stay unique as long as a model has at most 100 topics; model 12 has 1200 to
        // 1204.
        topic.id = model.id * 100 + t;
        // The question count per topic is even, so each odd id and the even id after it land in
        // the same topic. An odd count would put some pairs across two topics.
        for (int q = 0; q < kQuestionsPerTopic; ++q, ++id) {
          V2Question question;
          question.id = id;
          // Cycles through the difficulties 2, 3, 1 for the ids 1, 2, 3.
          question.difficultyID = 1 + id % 3;
          // Every other question is the additional question of the one before it.
          if (id % 2 == 1) question.additionalQuestionID = id + 1;
          topic.questions.push_back(std::move(question));
        }
        part.topics.push_back(std::move(topic));
      }
      model.examModelParts.push_back(std::move(part));
      catalog.examModels.push_back(std::move(model));
    }
    set->push_back(std::move(catalog));
  }
  return set;
}

// Five compartments in ascending order of forgetting days, from 1 to 30. The returned school owns
// the rules through its unique_ptr.
V2DrivingSchool school() {
  V2LearningAlgorithm rules;
  rules.maxLevelUpAmount = 2;
  rules.maxLevelUpDurationDays = 3;
  rules.penaltyAmount = 1;
  rules.penaltyLockDays = 1;
  for (qint64 days : {1, 3, 7, 14, 30}) {
    V2LearningAlgorithmCompartment compartment;
    compartment.type = QStringLiteral("compartment");
    compartment.forgettingDays = days;
    rules.compartments.push_back(std::move(compartment));
  }
  V2DrivingSchool value;
  value.learningAlgorithm = std::make_unique<V2LearningAlgorithm>(std::move(rules));
  return value;
}

// Skewed: a cube of a uniform number picks the question, so the first ones get hundreds of
// answers; a fifth of the answers fall on ten busy days. In date order, as the server sends them.
std::vector<V2QuestionAnswer> answers() {
  // The fixed seed yields the same history in every run, which keeps figures comparable between
  // runs.
  FixtureRandom random(20261216);
  const qint64 questions = kCatalogues * kModelsPerCatalogue * kTopicsPerModel * kQuestionsPerTopic;
  std::vector<qint64> busyDays;
  for (int i = 0; i < 10; ++i) busyDays.push_back(random.integer(1, 730));
  std::vector<V2QuestionAnswer> list(kAnswers);
  for (V2QuestionAnswer& answer : list) {
    // A draw of 0.5 gives 0.125 * 5999 = 749.9, cut to 749, so question 750. Half of all answers
    // thus fall on the first 750 questions, and question 1 alone gets about 11,000. The result
    // stays within 1 to 6000.
    answer.questionID = 1 + qint64(std::pow(random.real(0, 1), 3) * double(questions - 1));
    // Busy days are drawn independently, so two of the ten may coincide.
    const qint64 daysBack = random.chance(0.2) ? busyDays[size_t(random.integer(0, 9))] : random.integer(0, 730);
    // The random part minus half a day spreads each answer up to twelve hours to either side of
    // its day's mark. With daysBack 0 an answer can therefore lie up to twelve hours after kNow.
    answer.date = DateTime::fromMicrosecondsSinceEpoch(
        kNow - daysBack * kDayMicroseconds + random.integer(0, kDayMicroseconds - 1) - kDayMicroseconds / 2, true);
    answer.correct = random.chance(0.7);
  }
  // The days were drawn at random, so the list only gets its date order here.
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
  return list;
}

// The baseline: every answer read once into its question's bucket.
size_t bucketAnswers(const std::vector<V2QuestionAnswer>& list) {
  struct Entry {
    qint64 date;
    bool correct;
  };
  std::unordered_map<qint64, std::vector<Entry>> buckets;
  for (const V2QuestionAnswer& answer : list)
    buckets[answer.questionID].push_back({answer.date.microsecondsSinceEpoch(), answer.correct});
  // The bucket count is returned so that the caller can hand a result to DoNotOptimize.
  return buckets.size();
}

// The longest stretch between two yields (and the start and end) of one recomputation.
struct SliceWatch {
  using Clock = std::chrono::steady_clock;
  // Must be set to the start time before the first mark(), as recompute() does; otherwise the
  // first stretch is measured from a meaningless point. longestMs keeps growing until a caller
  // resets it.
  Clock::time_point last;
  double longestMs = 0;
  void mark() {
    const Clock::time_point now = Clock::now();
    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
};

// The body runs at once when called and the returned task is already finished, so awaiting it does
// not suspend. A recomputation thereby runs through in one go while each yield still leaves its
// time mark.
QCoro::Task<> markedYield(SliceWatch* watch) {
  watch->mark();
  co_return;
}

struct Fixture {
  // Declared before the engine, whose yield callback points to it. That callback also captures
  // this, so a Fixture must stay at one address.
  SliceWatch watch;
  LearningEngine engine{[] { return DateTime::fromMicrosecondsSinceEpoch(kNow, true); },
                        [this] { return markedYield(&watch); }};
  std::vector<V2QuestionAnswer> history = answers();
  std::vector<V2GoalExamModelSetting> settings;

  Fixture() {
    engine.setDrivingSchool(school());
    engine.updateCatalog(catalogues());
    V2QuestionProgress progress;
    // The answers are cloned because history has to stay intact as the input of the baseline loop.
    for (const V2QuestionAnswer& answer : history) progress.questionAnswers.push_back(answer.clone());
    engine.setQuestionProgress(std::move(progress));
    // The models come from the engine, so this has to follow updateCatalog(). All twelve are
    // marked as being studied.
    for (V2ExamModel* model : engine.examModels()) {
      V2GoalExamModelSetting setting;
      setting.examModelID = model->id;
      setting.currentlyStudying = true;
      settings.push_back(std::move(setting));
    }
    recompute();
  }
  void recompute() {
    // Opens the first stretch; the mark() after the call closes the last one, between the final
    // yield and the end.
    watch.last = SliceWatch::Clock::now();
    auto task = engine.updateQuestionAnswers();
    watch.mark();
    // With yields that never suspend, the task is complete on return. A task still pending would
    // mean that only part of the work had been timed, so it ends the run instead.
    if (!task.isReady()) throw std::logic_error("the recomputation did not finish");
  }
};

// One instance serves all four benchmarks. Whatever BM_PostedAnswer leaves in the engine is what
// later ones work on, while history, and so the baseline, stays the same.
Fixture& fixture() {
  static Fixture instance;
  return instance;
}

void BM_FullRecompute(benchmark::State& state) {
  Fixture& f = fixture();
  Runs recomputes, baseline;
  double longest = 0;
  for (auto _ : state) {
    // The baseline runs next to the measured call in every iteration, so both meet similar machine
    // conditions. It does not enter the reported time, which is set by hand below.
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(bucketAnswers(f.history)); }));
    // Clears the value left by the fixture's first recomputation or the previous iteration;
    // longest keeps the maximum over all iterations.
    f.watch.longestMs = 0;
    const double seconds = cpuSecondsOf([&] { f.recompute(); });
    longest = std::max(longest, f.watch.longestMs);
    recomputes.add(seconds);
    state.SetIterationTime(seconds);
  }
  // Divides one median by the other, so a single disturbed iteration hardly moves it. Medians of
  // 60 ms and 20 ms would give 3.
  state.counters["recompute_ratio"] = recomputes.median() / baseline.median();
  state.counters["longest_slice_ms"] = longest;
  state.counters["recompute_ms"] = recomputes.median() * 1e3;
  state.counters["baseline_ms"] = baseline.median() * 1e3;
}

void BM_PostedAnswer(benchmark::State& state) {
  Fixture& f = fixture();
  Runs posts, baseline;
  qint64 question = 1;
  for (auto _ : state) {
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(bucketAnswers(f.history)); }));
    V2QuestionAnswerPost answer;
    answer.questionID = question;
    // One minute before the engine's fixed now, so the posted answer never lies in the future.
    answer.date = DateTime::fromMicrosecondsSinceEpoch(kNow - 60'000'000, true);
    answer.correct = true;
    V2QuestionAnswersPost body;
    body.answers.push_back(std::move(answer));
    // Each iteration posts for the next question: 1 leads to 2, and 6000 wraps to 0 + 1 = 1.
    question = question % 6000 + 1;
    // The body is built beforehand, so only the engine's handling of it is timed.
    const double seconds = cpuSecondsOf([&] { f.engine.updateQuestionAnswersPost(body); });
    posts.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["post_ratio"] = posts.median() / baseline.median();
  state.counters["post_us"] = posts.median() * 1e6;
}

void BM_RecommendedDraw(benchmark::State& state) {
  Fixture& f = fixture();
  Runs draws, baseline;
  for (auto _ : state) {
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(bucketAnswers(f.history)); }));
    // Constructing the draw is timed together with draw(), so any preparation in the constructor
    // counts too.
    const double seconds = cpuSecondsOf([&] {
      const std::vector<V2Question*> drawn = RecommendedDraw(f.engine, f.settings, {}, 25).draw();
      benchmark::DoNotOptimize(drawn.data());
    });
    draws.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["draw_ratio"] = draws.median() / baseline.median();
  state.counters["draw_ms"] = draws.median() * 1e3;
}

void BM_ReorderQuestions(benchmark::State& state) {
  Fixture& f = fixture();
  Runs reorders, baseline;
  // Fetched once before the loop, so the timed part is the reordering and not the collecting of
  // the questions.
  const std::vector<V2Question*> questions = f.engine.allQuestions();
  for (auto _ : state) {
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(bucketAnswers(f.history)); }));
    const double seconds = cpuSecondsOf([&] {
      const std::vector<V2Question*> paired = reorderQuestions(f.engine.index(), questions);
      benchmark::DoNotOptimize(paired.data());
    });
    reorders.add(seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["reorder_ratio"] = reorders.median() / baseline.median();
  state.counters["reorder_ms"] = reorders.median() * 1e3;
}

}  // namespace
}  // namespace morvik

// Goals: recompute_ratio at most 5 and longest_slice_ms under 16; post_ratio at most 0.2;
// draw_ratio at most 5; reorder_ratio at most 1.
BENCHMARK(morvik::BM_FullRecompute)->UseManualTime()->Unit(benchmark::kMillisecond);
// With manual time the library also picks the iteration count from the times passed to
// SetIterationTime, so the baseline loops make the real run longer than the reported one.
BENCHMARK(morvik::BM_PostedAnswer)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(morvik::BM_RecommendedDraw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(morvik::BM_ReorderQuestions)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
