#include "../learning_engine/engine_fixture.h"

#include "utils/exam_questions/exam_questions.h"
#include "utils/exam_questions/flow_network.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <map>
#include <set>

namespace morvik {
namespace {

using namespace test;

// Questions first..last of one difficulty.
std::vector<V2Question> range(qint64 first, qint64 last, qint64 difficultyId) {
  std::vector<V2Question> questions;
  for (qint64 id = first; id <= last; ++id) questions.push_back(question(id, difficultyId));
  return questions;
}

std::vector<V2Question> join(std::vector<V2Question> a, std::vector<V2Question> b) {
  for (V2Question& q : b) a.push_back(std::move(q));
  return a;
}

V2ExamModelPart countedPart(qint64 id, qint64 count, std::vector<V2Topic> topics) {
  V2ExamModelPart value = part(id, std::move(topics));
  value.count = count;
  return value;
}

// One catalogue holding one exam model, indexed.
struct Drawable {
  Drawable(std::vector<V2ExamModelPart> parts, std::vector<std::pair<qint64, qint64>> quotas) {
    V2QuestionCatalog catalog;
    V2ExamModel model = examModel(7, std::move(parts));
    for (const auto& [difficulty, count] : quotas) model.difficultyQuestionsCount.insert(difficulty, count);
    catalog.examModels.push_back(std::move(model));
    auto set = std::make_shared<QuestionCatalogSet>();
    set->push_back(std::move(catalog));
    index = buildCatalogIndex(std::move(set));
  }
  V2ExamModel& model() const { return *index->examModels.front(); }
  std::vector<V2ExamQuestion> draw(quint64 seed) const {
    Rng rng(seed);
    return ExamQuestions::calculateExamQuestions(model(), *index, rng);
  }
  // The part ids that list the question's topic.
  std::set<qint64> partsOfTopic(qint64 topicId) const {
    std::set<qint64> parts;
    for (const V2ExamModelPart& p : model().examModelParts)
      for (const V2Topic& t : p.topics)
        if (t.id == topicId) parts.insert(p.id);
    return parts;
  }
  std::shared_ptr<const CatalogIndex> index;
};

struct DrawCase {
  const char* name;
  std::function<Drawable()> make;
  size_t mains;                                // 0: the model cannot be drawn
  std::map<qint64, qint64> perDifficulty;      // of the main questions
  std::map<qint64, qint64> perPart;            // of the main questions, where every topic has one part
  bool splitVaries = false;
};

class ExamDrawTable : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ExamDrawTable, EveryDrawMeetsTheQuotasWithDistinctQuestions) {
  const DrawCase& row = GetParam();
  const Drawable drawable = row.make();
  std::set<std::map<std::pair<qint64, qint64>, int>> splits;
  std::set<std::vector<qint64>> draws;
  for (quint64 seed = 1; seed <= 40; ++seed) {
    const std::vector<V2ExamQuestion> exam = drawable.draw(seed);
    if (row.mains == 0) {
      EXPECT_TRUE(exam.empty()) << row.name;
      continue;
    }
    std::set<qint64> ids;
    std::map<qint64, qint64> perDifficulty;
    std::map<qint64, qint64> perPart;
    std::map<std::pair<qint64, qint64>, int> split;
    std::vector<qint64> order;
    size_t mains = 0;
    for (size_t i = 0; i < exam.size(); ++i) {
      const V2Question& q = *exam[i].question;
      EXPECT_EQ(exam[i].examModel, &drawable.model());
      EXPECT_TRUE(ids.insert(q.id).second) << row.name << ": question " << q.id << " twice";
      order.push_back(q.id);
      if (drawable.index->additionalQuestionIds.contains(q.id)) {
        ASSERT_GT(i, 0u);
        EXPECT_EQ(exam[i - 1].question->additionalQuestionID, q.id) << row.name << ": additional not behind its main";
        continue;
      }
      ++mains;
      ++perDifficulty[q.difficultyID];
      const std::set<qint64> parts = drawable.partsOfTopic(q.topicID);
      if (parts.size() == 1) {
        ++perPart[*parts.begin()];
        ++split[{*parts.begin(), q.difficultyID}];
      }
      if (q.additionalQuestionID) {
        ASSERT_LT(i + 1, exam.size()) << row.name;
        EXPECT_EQ(exam[i + 1].question->id, *q.additionalQuestionID) << row.name;
      }
    }
    EXPECT_EQ(mains, row.mains) << row.name << " seed " << seed;
    EXPECT_EQ(perDifficulty, row.perDifficulty) << row.name << " seed " << seed;
    if (!row.perPart.empty()) {
      EXPECT_EQ(perPart, row.perPart) << row.name << " seed " << seed;
    }
    for (size_t i = 1; i < exam.size(); ++i) EXPECT_LE(exam[i - 1].question->topicID, exam[i].question->topicID);
    splits.insert(split);
    draws.insert(order);
  }
  if (row.mains == 0) return;
  EXPECT_GT(draws.size(), 1u) << row.name << ": draws should differ between seeds";
  if (row.splitVaries) {
    EXPECT_GT(splits.size(), 1u) << row.name << ": the split over the parts never varied";
  }
}

const DrawCase kDrawCases[] = {
    {"parts 10/20, quotas 12/18",
     [] {
       return Drawable(listOf<V2ExamModelPart>(
                           countedPart(1, 10, listOf<V2Topic>(topic(11, join(range(1, 30, 1), range(31, 60, 2))))),
                           countedPart(2, 20, listOf<V2Topic>(topic(21, join(range(101, 130, 1), range(131, 160, 2)))))),
                       {{1, 12}, {2, 18}});
     },
     30, {{1, 12}, {2, 18}}, {{1, 10}, {2, 20}}, true},
    {"a part of one difficulty",
     [] {
       return Drawable(listOf<V2ExamModelPart>(
                           countedPart(1, 10, listOf<V2Topic>(topic(11, range(1, 30, 1)))),
                           countedPart(2, 20, listOf<V2Topic>(topic(21, join(range(101, 130, 1), range(131, 160, 2)))))),
                       {{1, 12}, {2, 18}});
     },
     30, {{1, 12}, {2, 18}}, {{1, 10}, {2, 20}}},
    {"a quota of 0 and a difficulty without quota",
     [] {
       return Drawable(listOf<V2ExamModelPart>(countedPart(
                           1, 10, listOf<V2Topic>(topic(11, join(join(range(1, 20, 1), range(21, 40, 2)), range(41, 60, 3)))))),
                       {{1, 10}, {2, 0}});
     },
     10, {{1, 10}}, {{1, 10}}},
    {"no quotas", [] { return Drawable(listOf<V2ExamModelPart>(countedPart(1, 10, listOf<V2Topic>(topic(11, range(1, 20, 1))))), {}); },
     0, {}, {}},
    {"topics too small",
     [] { return Drawable(listOf<V2ExamModelPart>(countedPart(1, 10, listOf<V2Topic>(topic(11, range(1, 9, 1))))), {{1, 10}}); },
     0, {}, {}},
    {"part counts above the quotas",
     [] { return Drawable(listOf<V2ExamModelPart>(countedPart(1, 12, listOf<V2Topic>(topic(11, range(1, 30, 1))))), {{1, 10}}); },
     0, {}, {}},
    {"a question under two topics, needed by one part",
     [] {
       // Question 3 is listed by both parts; the exam needs all five, so part 2 must draw it.
       return Drawable(listOf<V2ExamModelPart>(countedPart(1, 2, listOf<V2Topic>(topic(11, range(1, 3, 1)))),
                                               countedPart(2, 3, listOf<V2Topic>(topic(21, range(3, 5, 1))))),
                       {{1, 5}});
     },
     5, {{1, 5}}, {}},
    {"a topic shared by two parts",
     [] {
       return Drawable(listOf<V2ExamModelPart>(
                           countedPart(1, 5, listOf<V2Topic>(topic(70, range(1, 10, 1)))),
                           countedPart(2, 10, listOf<V2Topic>(topic(70, range(1, 10, 1)), topic(80, range(11, 20, 1))))),
                       {{1, 15}});
     },
     15, {{1, 15}}, {}},
    {"main questions with additional questions",
     [] {
       std::vector<V2Question> questions;
       for (qint64 id = 1; id <= 20; ++id) questions.push_back(question(id, 1 + id % 2, id % 3 == 0 ? std::optional<qint64>(100 + id) : std::nullopt));
       for (qint64 id = 1; id <= 20; ++id)
         if (id % 3 == 0) questions.push_back(question(100 + id, 1));
       return Drawable(listOf<V2ExamModelPart>(countedPart(1, 10, listOf<V2Topic>(topic(11, std::move(questions))))),
                       {{1, 5}, {2, 5}});
     },
     10, {{1, 5}, {2, 5}}, {{1, 10}}},
};

INSTANTIATE_TEST_SUITE_P(Draws, ExamDrawTable, ::testing::ValuesIn(kDrawCases));

TEST(ExamDraw, ASeedGivesTheSameDraw) {
  const Drawable drawable(listOf<V2ExamModelPart>(countedPart(1, 10, listOf<V2Topic>(topic(11, range(1, 40, 1))))), {{1, 10}});
  const auto a = drawable.draw(42);
  const auto b = drawable.draw(42);
  ASSERT_EQ(a.size(), 10u);
  EXPECT_EQ(a, b);
}

std::string failureOf(const std::function<void()>& attempt) {
  try {
    attempt();
  } catch (const ExamDrawFailure& failure) {
    return failure.what();
  }
  return "no failure";
}

TEST(ExamDraw, FailuresNameTheirReason) {
  const struct {
    std::function<std::vector<V2ExamModelPart>()> parts;
    std::vector<std::pair<qint64, qint64>> quotas;
    std::string reason;
  } rows[] = {
      {[] { return listOf<V2ExamModelPart>(countedPart(1, 10, listOf<V2Topic>(topic(11, range(1, 20, 1))))); }, {},
       "No difficulty quotas"},
      {[] { return listOf<V2ExamModelPart>(countedPart(1, 10, listOf<V2Topic>(topic(11, range(1, 20, 2))))); },
       {{1, 4}, {2, 6}},
       "Need 4 q’s of difficulty 1, only 0 available in part topics"},
      {[] { return listOf<V2ExamModelPart>(countedPart(3, 10, listOf<V2Topic>(topic(11, range(1, 4, 1))))); },
       {{1, 4}},
       "Part 3 needs 10 q’s, only 4 available in its topics"},
      {[] {
         return listOf<V2ExamModelPart>(countedPart(1, 5, listOf<V2Topic>(topic(11, range(1, 10, 1)))),
                                        countedPart(2, 5, listOf<V2Topic>(topic(21, range(11, 20, 2)))));
       },
       {{1, 7}, {2, 3}},
       "Impossible – unmet needs remain (flow 8 < 10)"},
  };
  // As given, the topics' counts tell the failure before the pools are walked; with the first
  // topic listed twice, only the walk over the pools can, and it tells the same.
  for (const auto& row : rows) {
    for (const bool listedTwice : {false, true}) {
      std::vector<V2ExamModelPart> parts = row.parts();
      if (listedTwice) parts.front().topics.push_back(parts.front().topics.front().clone());
      const Drawable drawable(std::move(parts), row.quotas);
      Rng rng(1);
      EXPECT_EQ(failureOf([&] { ExamQuestions::_calculateExamQuestions(drawable.model(), *drawable.index, rng); }),
                row.reason)
          << "listed twice: " << listedTwice;
    }
  }
}

TEST(ExamDraw, ValidationTexts) {
  const Drawable drawable(listOf<V2ExamModelPart>(countedPart(1, 2, listOf<V2Topic>(topic(11, range(1, 4, 1)), topic(12, {}))),
                                                  countedPart(2, 1, listOf<V2Topic>(topic(21, range(5, 6, 2))))),
                          {{1, 2}, {3, 0}, {2, 1}});
  V2Question* q1 = drawable.index->questionById(1);
  V2Question* q2 = drawable.index->questionById(2);
  V2Question* q3 = drawable.index->questionById(3);
  V2Question* q5 = drawable.index->questionById(5);
  const auto check = [&](std::vector<DrawnQuestion> drawn) {
    return failureOf([&] { ExamQuestions::validate(drawable.model(), drawn); });
  };
  EXPECT_EQ(check({{q1, 1}, {q2, 1}, {q5, 2}}), "no failure");
  EXPECT_EQ(check({{q1, 1}, {q2, 1}, {q3, 2}}),
            "Mismatch in difficulty distribution:\nexpected {1: 2, 2: 1}, found {1: 3}.");
  EXPECT_EQ(check({{q1, 2}, {q5, 1}, {q2, 2}}), "Mismatch for topics 11, 12:\nexpected 2, found 1.");
  EXPECT_EQ(check({{q1, 1}, {q1, 1}, {q5, 2}}), "Question 1 drawn more than once");
}

TEST(ExamDraw, SortsByTopicKeepingTheOrderWithinATopic) {
  V2Question a = question(1), b = question(2), c = question(3), d = question(4);
  a.topicID = 7;
  b.topicID = 3;
  c.topicID = 7;
  d.topicID = 5;
  const auto sorted = ExamQuestions::sortQuestionsByTopics({{&a}, {&b}, {&c}, {&d}});
  std::vector<qint64> ids;
  for (const V2ExamQuestion& q : sorted) ids.push_back(q.question->id);
  EXPECT_EQ(ids, (std::vector<qint64>{2, 4, 1, 3}));
}

TEST(ExamDraw, ExamQuestionsAreEqualByIdAndExamModel) {
  V2Question first = question(412), copy = question(412);
  V2ExamModel seven = examModel(7, {}), alsoSeven = examModel(7, {}), eight = examModel(8, {});
  EXPECT_EQ((V2ExamQuestion{&first, &seven}), (V2ExamQuestion{&copy, &alsoSeven}));
  EXPECT_NE((V2ExamQuestion{&first, &seven}), (V2ExamQuestion{&first, &eight}));
  EXPECT_NE((V2ExamQuestion{&first, &seven}), (V2ExamQuestion{&first, nullptr}));
}

TEST(FlowNetwork, FindsTheMaximumFlowWithAndWithoutRandomPaths) {
  // 0 -> 1 (3), 0 -> 2 (2), 1 -> 2 (5), 1 -> 3 (2), 2 -> 3 (3): maximum 5.
  for (const bool random : {false, true}) {
    FlowNetwork network(4);
    network.addEdge(0, 1, 3);
    network.addEdge(0, 2, 2);
    network.addEdge(1, 2, 5);
    const int direct = network.addEdge(1, 3, 2);
    network.addEdge(2, 3, 3);
    Rng rng(3);
    EXPECT_EQ(network.maxFlow(3, random ? &rng : nullptr), 5);
    EXPECT_EQ(network.flow(1, direct), 2);
  }
}

TEST(Rng, IsTheSameOnEveryLibraryAndUniformEnough) {
  Rng rng(0);
  EXPECT_EQ(rng.next(), 0xE220A8397B1DCDAFULL);  // splitmix64's first value from seed 0
  std::vector<int> counts(6);
  for (int i = 0; i < 6000; ++i) ++counts[size_t(rng.below(6))];
  for (const int count : counts) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
}  // namespace morvik

namespace morvik {
namespace {

TEST(ExamDraw, EveryModelOfTheSampleCatalogueDrawsAndVaries) {
  QFile file(QStringLiteral(SAMPLE_FIXTURES_DIR "/question_catalogs.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto index = buildCatalogIndex(std::make_shared<QuestionCatalogSet>(V2QuestionCatalog::parseListText(file.readAll())));
  ASSERT_EQ(index->examModels.size(), 3u);
  for (V2ExamModel* model : index->examModels) {
    qint64 required = 0;
    for (size_t d = 0; d < model->difficultyQuestionsCount.size(); ++d) required += model->difficultyQuestionsCount.valueAt(d);
    std::set<std::set<qint64>> draws;
    for (quint64 seed = 1; seed <= 20; ++seed) {
      Rng rng(seed);
      std::set<qint64> ids;
      qint64 mains = 0;
      for (const V2ExamQuestion& q : ExamQuestions::calculateExamQuestions(*model, *index, rng)) {
        EXPECT_TRUE(ids.insert(q.question->id).second);
        if (!index->additionalQuestionIds.contains(q.question->id)) ++mains;
      }
      EXPECT_EQ(mains, required) << "exam model " << model->id;
      draws.insert(ids);
    }
    EXPECT_GT(draws.size(), 5u) << "exam model " << model->id;
  }
}

}  // namespace
}  // namespace morvik
