// The demo answers for catalogues of 2,000, 5,000 and 10,000 questions (topics of 50, five to an
// exam model, every fifth topic one of the capped special ones), beside a loop that appends as
// many answers to a list.

#include "fixture_random.h"
#include "side_by_side.h"

#include "provider/learning/learning_engine.h"
#include "screens/auth/decider/demo_learning_data.h"

#include "models/v2_exam_model_part.h"
#include "models/v2_question_catalog.h"
#include "models/v2_topic.h"

#include <benchmark/benchmark.h>

namespace morvik {
namespace {

constexpr int kQuestionsPerTopic = 50;
constexpr int kTopicsPerModel = 5;

// 18:00 UTC on 2026-12-15, the fixed "now" of every run.
const DateTime kNow = DateTime::fromMicrosecondsSinceEpoch(1'797'357'600'000'000, true);

std::shared_ptr<QuestionCatalogSet> catalogue(int questions) {
  FixtureRandom random(20261215);
  const QStringList special{u"Halten und Parken"_qs, u"Fahrtauglichkeit"_qs, u"Bewegen im Verkehr"_qs};
  V2QuestionCatalog catalog;
  catalog.id = 1;
  qint64 id = 1;
  for (qint64 model = 1; id <= questions; ++model) {
    V2ExamModel exam;
    exam.id = model;
    V2ExamModelPart part;
    part.id = model;
    for (int t = 0; t < kTopicsPerModel && id <= questions; ++t) {
      V2Topic topic;
      topic.id = model * 100 + t;
      const bool capped = (model * kTopicsPerModel + t) % 5 == 0;
      topic.designations.insert(u"de"_qs, capped ? special[t % special.size()] : random.sentence(2, 5));
      for (int q = 0; q < kQuestionsPerTopic && id <= questions; ++q, ++id) {
        V2Question question;
        question.id = id;
        question.topicID = topic.id;
        question.difficultyID = 1 + id % 3;
        topic.questions.push_back(std::move(question));
      }
      part.topics.push_back(std::move(topic));
    }
    exam.examModelParts.push_back(std::move(part));
    catalog.examModels.push_back(std::move(exam));
  }
  auto set = std::make_shared<QuestionCatalogSet>();
  set->push_back(std::move(catalog));
  return set;
}

// The baseline: as many answers as the demo made, each appended with its fields set.
std::size_t appendAnswers(const std::vector<V2Question*>& questions, std::size_t count) {
  std::vector<V2QuestionAnswer> answers;
  answers.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    V2QuestionAnswer answer;
    answer.correct = true;
    answer.questionID = questions[i % questions.size()]->id;
    answer.answerTimeSeconds = 0.01;
    answer.reviewTimeSeconds = std::nullopt;
    answer.date = kNow;
    answer.studentLearningSessionID = std::nullopt;
    answers.push_back(std::move(answer));
  }
  return answers.size();
}

void BM_DemoData(benchmark::State& state) {
  LearningEngine engine([] { return kNow; });
  engine.updateCatalog(catalogue(int(state.range(0))));
  Runs demos, baseline;
  std::size_t answers = 0;
  for (auto _ : state) {
    const double seconds = cpuSecondsOf([&] {
      const DemoLearningData demo = makeDemoLearningData(engine, [] { return kNow; });
      answers = demo.answers.size();
      benchmark::DoNotOptimize(demo.answers.data());
    });
    demos.add(seconds);
    baseline.add(cpuSecondsOf([&] { benchmark::DoNotOptimize(appendAnswers(engine.allQuestions(), answers)); }));
    state.SetIterationTime(seconds);
  }
  state.counters["demo_ratio"] = demos.median() / baseline.median();
  state.counters["demo_ms"] = demos.median() * 1e3;
  state.counters["baseline_ms"] = baseline.median() * 1e3;
  state.counters["answers"] = double(answers);
}

}  // namespace
}  // namespace morvik

// Goal: demo_ratio at most 3 at every size, demo_ms growing linearly with the questions.
BENCHMARK(morvik::BM_DemoData)->Arg(2000)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
