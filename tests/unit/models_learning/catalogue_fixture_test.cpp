// A small catalogue answer in two languages, with pictures, topics listed under two exam
// models, versions, difficulties and a custom topic: read as the app reads it, and written back.

#include "models/learning/catalogue_versions.h"

#include "models/v2_custom_topic.h"
#include "models/v2_difficulty.h"
#include "models/v2_exam_model.h"
#include "models/v2_exam_model_part.h"
#include "models/v2_image.h"
#include "models/v2_question.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_catalog_version.h"
#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"
#include "models/v2_topic.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QFile>

namespace {

using nlohmann::ordered_json;

// A missing file throws, so the test fails with the file's name instead of with a parse error on
// empty bytes.
QByteArray fixture() {
  QFile file(QStringLiteral(LEARNING_FIXTURES_DIR "/catalogues.json"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing catalogues.json");
  return file.readAll();
}

// ordered_json keeps the keys in the order they were written, so the comparisons below also see a
// change in key order.
ordered_json written(const std::vector<V2QuestionCatalog>& catalogs) {
  ordered_json out = ordered_json::array();
  for (const auto& catalog : catalogs) out.push_back(catalog.toJson());
  return out;
}

TEST(CatalogueFixture, ReadsTheWholeTree) {
  const auto catalogs = V2QuestionCatalog::parseListText(fixture());
  // The sizes are asserted before anything is indexed, because reading past the end of a list
  // would be undefined rather than a plain failure.
  ASSERT_EQ(catalogs.size(), 2u);
  const auto& car = catalogs[0];
  EXPECT_EQ(car.designation, QStringLiteral("Führerschein B"));
  ASSERT_EQ(car.examModels.size(), 2u);
  EXPECT_EQ(*car.examModels[0].designations.find(QStringLiteral("en")), QStringLiteral("Basic knowledge"));
  // An exam model without an order keeps it empty, which differs from an order of 0.
  EXPECT_EQ(car.examModels[1].order, std::nullopt);
  EXPECT_EQ(*car.examModels[0].difficultyQuestionsCount.find(2), 10);

  const auto& topic = car.examModels[0].examModelParts[0].topics[0];
  ASSERT_NE(topic.previewImage, nullptr);
  ASSERT_EQ(topic.questions.size(), 2u);
  const auto& question = topic.questions[0];
  EXPECT_EQ(question.number, 5011);
  EXPECT_NE(question.image, nullptr);
  EXPECT_NE(question.imageAlternating, nullptr);
  EXPECT_EQ(question.additionalQuestionID, 502);
  ASSERT_TRUE(question.savedAt.has_value());
  EXPECT_EQ(question.savedAt->toUtcText(), QStringLiteral("2026-11-30T17:45:00.250Z"));
  ASSERT_EQ(question.questionContents.size(), 2u);
  EXPECT_EQ(question.questionContents[1].languageID, QStringLiteral("en"));
  EXPECT_EQ(question.questionContents[1].hint, std::nullopt);
  EXPECT_EQ(question.questionContents[0].answers[2].text, QStringLiteral("Niemand"));

  // The same question listed under the second exam model is a record of its own.
  const auto& listedAgain = car.examModels[1].examModelParts[0].topics[0].questions[0];
  // Both records share an id but differ in topic and contents: this one has a single language
  // where the first has two. A change to one therefore does not reach the other.
  EXPECT_EQ(listedAgain.id, question.id);
  EXPECT_EQ(listedAgain.topicID, 2000);
  EXPECT_EQ(listedAgain.questionContents.size(), 1u);

  ASSERT_EQ(car.customTopics.size(), 1u);
  // A custom topic refers to its questions by id, so the questions have to be looked up in the
  // exam models' topics.
  EXPECT_EQ(car.customTopics[0].questionIDs, QList<qint64>({502}));
  EXPECT_EQ(car.difficulties[1].ratingMainQuestion, 5);
  ASSERT_NE(selectedVersion(car), nullptr);
  EXPECT_EQ(selectedVersion(car)->id, 11);
  EXPECT_EQ(selectedVersion(car)->designation, std::nullopt);
  EXPECT_TRUE(catalogs[1].examModels.empty());
}

TEST(CatalogueFixture, WritesBackWhatItRead) {
  // The bytes are kept because they are used twice, once for the models and once as plain JSON to
  // compare with.
  const QByteArray bytes = fixture();
  const ordered_json once = written(V2QuestionCatalog::parseListText(bytes));
  // This compares values, so the spacing of the file does not matter, and a whole number equals
  // the same real number.
  EXPECT_EQ(once, ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size()));
  const std::string text = once.dump();
  // The second pass compares texts, which also catches a number that changes between 2 and 2.0.
  EXPECT_EQ(written(V2QuestionCatalog::parseListText(QByteArrayView(text.data(), qsizetype(text.size())))).dump(),
            text);
}

TEST(CatalogueFixture, InPlaceChangesAreWritten) {
  auto catalogs = V2QuestionCatalog::parseListText(fixture());
  auto& car = catalogs[0];
  // Choosing 10 has to unmark 11 as well, and the expected JSON below shows both changes.
  ASSERT_TRUE(selectVersion(car, 10));
  // The reference matters: a copy would take the new date and leave the catalogue as it was.
  auto& question = car.examModels[0].examModelParts[0].topics[0].questions[1];
  // Noon at +01:00 is written as 11:00 UTC, so the offset is converted and not dropped.
  question.savedAt = DateTime::parse(QStringLiteral("2026-12-01T12:00:00+01:00"));
  const ordered_json out = written(catalogs);
  EXPECT_EQ(out[0]["versions"].dump(),
            R"([{"id":10,"designation":"2025","valid_from":"2025-01-01T00:00:00.000Z","selected":true},)"
            R"({"id":11,"designation":null,"valid_from":"2026-07-01T00:00:00.000Z","selected":false}])");
  EXPECT_EQ(out[0]["exam_models"][0]["exam_model_parts"][0]["topics"][0]["questions"][1]["saved_at"],
            "2026-12-01T11:00:00.000Z");
}

}  // namespace
