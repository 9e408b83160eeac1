// An exam of a model with 2,000 pool questions over 3 parts and 3 difficulties, beside copying
// and shuffling the same pools once; and an undrawable model of that size, which fails at the
// flow rather than after every attempt.

#include "side_by_side.h"

#include "utils/exam_questions/exam_questions.h"

#include "models/v2_exam_model_part.h"
#include "models/v2_question_catalog.h"
#include "models/v2_topic.h"

#include <benchmark/benchmark.h>

namespace morvik {
namespace {

constexpr int kPoolQuestions = 2000;

// Three parts of ten questions, with two topics each; every tenth question has an additional
// question. The undrawable model asks for 12 hard questions, but only its first part holds any.
std::shared_ptr<const CatalogIndex> catalogue(bool drawable) {
  V2ExamModel model;
  model.id = 1;
  model.difficultyQuestionsCount.insert(1, drawable ? 10 : 8);
  model.difficultyQuestionsCount.insert(2, 10);
  model.difficultyQuestionsCount.insert(3, drawable ? 10 : 12);
  qint64 id = 1;
  for (qint64 p = 1; p <= 3; ++p) {
    V2ExamModelPart part;
    part.id = p;
    part.count = 10;
    for (qint64 t = 0; t < 2; ++t) {
      V2Topic topic;
      topic.id = p * 10 + t;
      for (int i = 0; i < kPoolQuestions / 6; ++i, ++id) {
        V2Question question;
        question.id = id;
        question.difficultyID = drawable || p == 1 ? 1 + (id * 7 + p) % 3 : 1 + id % 2;
        if (id % 10 == 0) question.additionalQuestionID = 100'000 + id;
        topic.questions.push_back(std::move(question));
        if (id % 10 == 0) {
          V2Question additional;
          additional.id = 100'000 + id;
          additional.difficultyID = 1;
          topic.questions.push_back(std::move(additional));
        }
      }
      part.topics.push_back(std::move(topic));
    }
    model.examModelParts.push_back(std::move(part));
  }
  V2QuestionCatalog catalog;
  catalog.examModels.push_back(std::move(model));
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  return buildCatalogIndex(std::move(set));
}

// What any draw costs at least: each topic's questions copied and shuffled once.
size_t copyAndShuffle(V2ExamModel& model, Rng& rng) {
  size_t total = 0;
  for (V2ExamModelPart& part : model.examModelParts) {
    for (V2Topic& topic : part.topics) {
      std::vector<V2Question*> pool;
      pool.reserve(topic.questions.size());
      for (V2Question& question : topic.questions) pool.push_back(&question);
      shuffle(pool, rng);
      total += pool.size();
    }
  }
  return total;
}

void BM_ExamDraw(benchmark::State& state) {
  const bool drawable = state.range(0) == 1;
  const auto index = catalogue(drawable);
  V2ExamModel& model = *index->examModels.front();
  Rng rng(20261215);
  Runs draws, baseline;
  size_t questions = 0;
  for (auto _ : state) {
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(copyAndShuffle(model, rng)); }));
    const double seconds = cpuSecondsOf([&] {
      const auto exam = ExamQuestions::calculateExamQuestions(model, *index, rng);
      questions = exam.size();
      benchmark::DoNotOptimize(exam.data());
    });
    draws.add(seconds);
    state.SetIterationTime(seconds);
  }
  if (drawable == (questions == 0)) state.SkipWithError("the draw did not behave as the model says");
  state.counters["ratio_to_copy_and_shuffle"] = draws.median() / baseline.median();
  state.counters["draw_us"] = draws.median() * 1e6;
  state.counters["copy_and_shuffle_us"] = baseline.median() * 1e6;
}

}  // namespace
}  // namespace morvik

// 1: a drawable model (goal: at most 3 x the baseline); 0: an undrawable one (goal: at most 1 x).
BENCHMARK(morvik::BM_ExamDraw)->ArgName("drawable")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
