/*
 * Checks how the engine turns overlapping catalogues into one index that is looked up by id. The
 * fixture hands two catalogues to updateCatalog, and the tests then read engine.index() or the
 * engine's getters. Expected pointers are taken from the shared set itself, because the index
 * points at the objects in the set and not at copies. Questions and topics that occur several
 * times show which listing wins and what is merged.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

using namespace test;

// Two catalogues. The first: exam model 10 with topic 1 (questions 1, 2 with additional 3, 3)
// and topic 2 (questions 4, 1, 5), custom topic 90 taking questions 4 and 5 and naming 99,
// which no exam model holds; its version 501 is selected. The second: exam model 20 with
// topic 1 again (questions 1, 6, difficulty 2 only known there) and no selected version.
std::shared_ptr<QuestionCatalogSet> twoCatalogues() {
  auto set = std::make_shared<QuestionCatalogSet>();
  V2QuestionCatalog first;
  first.id = 1;
  // 501 and 502 are both selected; the tests expect 501, so the first selected version in list
  // order counts.
  first.versions = listOf<V2QuestionCatalogVersion>(version(500, false), version(501, true), version(502, true));
  first.difficulties = listOf<V2Difficulty>(difficulty(1));
  V2Question five = question(5);
  five.image = std::make_unique<V2Image>();
  five.image->url = QStringLiteral("five.png");
  first.examModels = listOf<V2ExamModel>(examModel(
      10, listOf<V2ExamModelPart>(part(100, listOf<V2Topic>(topic(1, listOf<V2Question>(question(1), question(2, 1, 3),
                                                                                          question(3))),
                                                              topic(2, listOf<V2Question>(question(4), question(1),
                                                                                          std::move(five))))))));
  first.customTopics = listOf<V2CustomTopic>(customTopic(90, {4, 99, 5}));
  set->push_back(std::move(first));

  V2QuestionCatalog second;
  second.id = 2;
  second.versions = listOf<V2QuestionCatalogVersion>(version(600, false));
  second.difficulties = listOf<V2Difficulty>(difficulty(2));
  second.examModels = listOf<V2ExamModel>(examModel(
      20, listOf<V2ExamModelPart>(part(200, listOf<V2Topic>(topic(1, listOf<V2Question>(question(1), question(6, 2))))))));
  set->push_back(std::move(second));
  return set;
}

class CatalogIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogs = twoCatalogues();
    engine.updateCatalog(catalogs);
  }
  std::shared_ptr<QuestionCatalogSet> catalogs;
  LearningEngine engine{[] { return local(2026, 3, 10); }};
};

TEST_F(CatalogIndexTest, AQuestionUnderTwoTopicsIsListedOnceUnderTheLastOne) {
  const CatalogIndex& index = engine.index();
  EXPECT_EQ(idsOf(index.questions), (std::vector<qint64>{1, 2, 3, 4, 5, 6}));
  // Every listing is kept, 3 + 3 + 2 = 8, while the questions have one entry per id: question 1 is
  // listed three times, which leaves 6.
  EXPECT_EQ(index.allListings.size(), 8u);
  // Question 1 was met last under topic 1 of the second catalogue.
  EXPECT_EQ(index.questions[0], &(*catalogs)[1].examModels[0].examModelParts[0].topics[0].questions[0]);
  // A listing that lost still carries its own topic's id. The fixture does not set topicID, so the
  // 2 is filled in by updateCatalog.
  EXPECT_EQ((*catalogs)[0].examModels[0].examModelParts[0].topics[1].questions[1].topicID, 2);
  // Topic id 1 occurs in both catalogues and its questions are merged, so 6 joins 1, 2 and 3.
  EXPECT_EQ(idsOf(engine.getTopicQuestionsByTopicId(1)), (std::vector<qint64>{1, 2, 3, 6}));
  EXPECT_EQ(idsOf(engine.getTopicQuestionsByTopicId(2)), (std::vector<qint64>{4, 5}));
  // The topics are resolved by id, so exam model 10 also yields question 6, which is listed only
  // under exam model 20.
  EXPECT_EQ(idsOf(engine.getExamModelQuestions((*catalogs)[0].examModels[0])), (std::vector<qint64>{1, 2, 3, 6, 4, 5}));
}

TEST_F(CatalogIndexTest, VersionAndDifficultyComeFromTheQuestionsOwnCatalogue) {
  const CatalogIndex& index = engine.index();
  EXPECT_EQ(index.questionCatalogVersionIds.at(4), 501);
  // 0 stands for a catalogue without a selected version.
  EXPECT_EQ(index.questionCatalogVersionIds.at(6), 0);
  EXPECT_EQ(index.questionCatalogVersionIds.at(1), 0);  // listed last in the second catalogue
  EXPECT_EQ(index.questionDifficulties.at(4)->id, 1);
  EXPECT_EQ(index.questionDifficulties.at(6)->id, 2);
  // Question 1 is listed last where its difficulty is unknown: the earlier one stays.
  EXPECT_EQ(index.questionDifficulties.at(1)->id, 1);
}

TEST_F(CatalogIndexTest, OriginalIndexesAreRenumberedInEveryContent) {
  // The fixture numbers the answers 7, 6, 5, so a content that was passed over would fail. Walking
  // the questions instead of allListings would leave out the two replaced listings of question 1.
  for (const V2Question* question : engine.index().allListings)
    for (const auto& content : question->questionContents)
      for (size_t i = 0; i < content.answers.size(); ++i) EXPECT_EQ(content.answers[i].originalIndex, qint64(i));
}

TEST_F(CatalogIndexTest, CustomTopicsTakeTheirQuestionsOutOfTheRegularTopicInThatExamModelOnly) {
  const CatalogIndex& index = engine.index();
  ASSERT_EQ(index.customTopicsViews.size(), 2u);
  const TopicsView& first = index.customTopicsViews[0].second;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].id, 1);
  // Question 1 appears here and again under topic 2 below: a view keeps a question under each of
  // its topics, unlike the lookup by topic id.
  EXPECT_EQ(idsOf(first[0].questions), (std::vector<qint64>{1, 2, 3}));
  EXPECT_EQ(first[1].id, 2);
  EXPECT_EQ(idsOf(first[1].questions), (std::vector<qint64>{1}));
  EXPECT_EQ(first[2].id, 90);
  // The unknown 99 is skipped. Question 4 has no image, so the preview comes from question 5.
  EXPECT_EQ(idsOf(first[2].questions), (std::vector<qint64>{4, 5}));
  ASSERT_NE(first[2].previewImage, nullptr);
  EXPECT_EQ(first[2].previewImage->url, QStringLiteral("five.png"));
  // The second exam model has no question of the custom topic: it does not appear there.
  const TopicsView& second = index.customTopicsViews[1].second;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(idsOf(second[0].questions), (std::vector<qint64>{1, 6}));
  EXPECT_EQ(engine.topicByID(90)->id, 90);
  // A custom topic belongs to the exam models that hold questions of it, here model 10 alone,
  // while topic 1 is in both.
  EXPECT_EQ(engine.getTopicExamModels(90), (std::vector<V2ExamModel*>{&(*catalogs)[0].examModels[0]}));
  EXPECT_EQ(engine.getTopicExamModels(1).size(), 2u);
  EXPECT_EQ(engine.topicByID(77), nullptr);
}

TEST_F(CatalogIndexTest, ARegularTopicLeftEmptyLeavesTheView) {
  auto set = twoCatalogues();
  (*set)[0].customTopics = listOf<V2CustomTopic>(customTopic(90, {4, 1, 5}));
  // 4, 1 and 5 are all that topic 2 lists, so it drops out, while topic 1 still has 2 and 3. This
  // second call replaces the index built in SetUp.
  engine.updateCatalog(set);
  const TopicsView& view = engine.index().customTopicsViews[0].second;
  ASSERT_EQ(view.size(), 2u);
  EXPECT_EQ(view[0].id, 1);
  EXPECT_EQ(view[1].id, 90);
}

TEST_F(CatalogIndexTest, PartnersAndExamModelsAreFoundByIndex) {
  V2Question* main = engine.questionById(2);
  V2Question* additional = engine.questionById(3);
  // Only question 2 names its partner, yet the lookup works from both sides. Being additional
  // holds just for the one that is named.
  EXPECT_EQ(engine.getAdditionalQuestion(*main), additional);
  EXPECT_EQ(engine.getAdditionalQuestion(*additional), main);
  EXPECT_EQ(engine.getAdditionalQuestion(*engine.questionById(4)), nullptr);
  EXPECT_TRUE(engine.isAdditionalQuestion(*additional));
  EXPECT_FALSE(engine.isAdditionalQuestion(*main));
  // Question 6 is listed only under exam model 20, but model 10 is expected: it is the first with
  // a topic of id 1.
  EXPECT_EQ(engine.getQuestionExamModel(*engine.questionById(6)), &(*catalogs)[0].examModels[0]);
  EXPECT_EQ(engine.getQuestionExamModel(*engine.questionById(4)), &(*catalogs)[0].examModels[0]);
}

TEST(CatalogIndexPartners, AnAdditionalQuestionNamedByTwoMainsKeepsTheFirst) {
  auto set = std::make_shared<QuestionCatalogSet>();
  V2QuestionCatalog catalog;
  catalog.examModels = listOf<V2ExamModel>(examModel(
      1, listOf<V2ExamModelPart>(part(1, listOf<V2Topic>(topic(1, listOf<V2Question>(question(7, 1, 9), question(8, 1, 9),
                                                                                    question(9))))))));
  set->push_back(std::move(catalog));
  LearningEngine engine;
  engine.updateCatalog(set);
  EXPECT_EQ(engine.getAdditionalQuestion(*engine.questionById(9))->id, 7);
}

TEST(SavedQuestions, NewestSavingFirst) {
  auto set = twoCatalogues();
  LearningEngine engine;
  engine.updateCatalog(set);
  engine.questionById(4)->savedAt = local(2026, 5, 1);
  engine.questionById(2)->savedAt = local(2026, 5, 3);
  // The dates are set directly on the questions, so the saved list has to be rebuilt before it is
  // read. Questions without a date stay out.
  engine.updateSavedQuestions();
  EXPECT_EQ(idsOf(engine.savedQuestions()), (std::vector<qint64>{2, 4}));
}

}  // namespace
}  // namespace morvik
