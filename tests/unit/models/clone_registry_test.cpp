// Deep copies of the app's model types: every registered type, the stored answers of the
// learning and account tests, and copies changed after the fact.
#include "clone_checks.h"
#include "model_test_support.h"
#include "models/fcm_token.h"
#include "models/file.h"
#include "models/language.h"
#include "models/question.h"
#include "models/runtime/model_clone.h"
#include "models/user.h"
#include "models/v2_custom_topic.h"
#include "models/v2_exam_model.h"
#include "models/v2_exam_model_part.h"
#include "models/v2_image.h"
#include "models/v2_question.h"
#include "models/v2_question_catalog.h"
#include "models/v2_question_content.h"
#include "models/v2_question_content_answer.h"
#include "models/v2_topic.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using nlohmann::ordered_json;

// Stored JSON answers and hand-written documents are read into the app's model types, cloned, and
// compared through the JSON they write. The registry-wide, stored-answer and plain-list tests hand
// a type entry and a document to the shared clone checks. The last two tests work on typed objects
// instead: they edit a copy deep inside and expect the original to write what it wrote before. The
// value below is in microseconds since the epoch and is the reading time during each test.
constexpr qint64 kCloneReadingTime = 1'797'327'000'250'000;  // 2026-12-15T09:30:00.250Z

class CloneRegistry : public ::testing::Test {
 protected:
  ScopedDateTimeClock clock{kCloneReadingTime};
};

// Throws when the file can't be opened, so a wrong path is named instead of surfacing as a parse
// error on no bytes. ordered_json keeps the members in file order, and its comparison of objects
// depends on that order.
ordered_json fixture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing " + path.toStdString());
  const QByteArray bytes = file.readAll();
  return ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
}

// Tries the schema types, then the other model types, and throws with the key, so a type name in a
// fixture that matches neither is easy to find.
const models::ModelTypeEntry& entryFor(const std::string& key) {
  if (const auto* entry = schemaTypes().find(key)) return *entry;
  if (const auto* entry = modelTypes().find(key)) return *entry;
  throw std::logic_error("not registered: " + key);
}

// Puts the catalogues back into one array, the shape of the fixture's root, so that a whole list
// compares with the document in one step.
ordered_json written(const std::vector<V2QuestionCatalog>& catalogs) {
  ordered_json out = ordered_json::array();
  for (const auto& catalog : catalogs) out.push_back(catalog.toJson());
  return out;
}

TEST_F(CloneRegistry, EveryRegisteredType) {
  clone_checks::expectEveryTypeCopies(schemaTypes(), true);
  clone_checks::expectEveryTypeCopies(modelTypes(), false);
}

TEST_F(CloneRegistry, StoredAnswers) {
  // The list type has a registry key of its own; the document's root is an array, so the entry for
  // a single catalogue would not fit it.
  clone_checks::expectCopyWritesTheSame(entryFor("List<V2QuestionCatalog>"),
                                        fixture(QStringLiteral(LEARNING_FIXTURES_DIR "/catalogues.json")),
                                        "catalogues.json");
  clone_checks::expectCopyWritesTheSame(
      entryFor("V2Student"), fixture(QStringLiteral(CORE_MODELS_FIXTURES_DIR "/learner.json")), "learner.json");
  for (const char* file : {"/entity_cases.json", "/transfer_cases.json"}) {
    for (const ordered_json& modelCase : fixture(QStringLiteral(LEARNING_FIXTURES_DIR) + QString::fromUtf8(file))) {
      // Cases that carry an "error" member are passed over, so only the others need an input that
      // can be read and copied.
      if (modelCase.contains("error")) continue;
      clone_checks::expectCopyWritesTheSame(entryFor(modelCase.at("type").get<std::string>()), modelCase.at("input"),
                                            modelCase.at("name").get<std::string>());
    }
  }
}

TEST_F(CloneRegistry, PlainLists) {
  // Matched to the readers by position: documents[i] is read by readers[i], so a reader added to
  // the list needs its document at the same place here.
  const ordered_json documents[] = {{1, 2.5}, {1, 2.5}, {"a", "b"}};  // List<int>, List<double>, List<String>
  const auto& readers = models::scalarListReaders();
  for (size_t i = 0; i < readers.size(); ++i)
    clone_checks::expectCopyWritesTheSame(readers[i], documents[i], std::string(readers[i].key));
}

TEST_F(CloneRegistry, ChangingACatalogueCopyLeavesTheOriginal) {
  const ordered_json document = fixture(QStringLiteral(LEARNING_FIXTURES_DIR "/catalogues.json"));
  const std::string text = document.dump();
  // The view points into text, which has a name so that its bytes outlive the call.
  const std::vector<V2QuestionCatalog> original =
      V2QuestionCatalog::parseListText(QByteArrayView(text.data(), qsizetype(text.size())));
  std::vector<V2QuestionCatalog> copy = models::cloneValue(original);
  // Asserts against the fixture itself, not against the original's output, and stops the test
  // before the indexing below if the copy is not complete.
  ASSERT_EQ(written(copy), document);

  auto& examModel = copy[0].examModels[0];
  // Five lists down from the copy, and the answer's text on the next line is seven down; a level
  // copied by sharing would let that edit reach the original.
  auto& question = examModel.examModelParts[0].topics[0].questions[0];
  question.questionContents[0].answers[2].text = QStringLiteral("Alle");
  question.image.reset();
  examModel.designations.insert(QStringLiteral("en"), QStringLiteral("Changed"));
  examModel.designations.insert(QStringLiteral("hr"), QStringLiteral("Osnove"));
  copy[0].customTopics[0].questionIDs.append(503);
  // Grows the second catalogue's list, so the references taken into the first one stay valid.
  copy[1].examModels.push_back(V2ExamModel());
  EXPECT_EQ(written(original), document);
  // Proves that the edits reached the copy, without which the line above would say little.
  EXPECT_NE(written(copy), document);
}

TEST_F(CloneRegistry, ChangingAUserCopyLeavesTheOriginal) {
  // Holds the different states of a relation list side by side: filled, empty but present, null,
  // and "notifications" not sent at all.
  const User original = User::fromJsonText(
      R"({"id": "u1", "goal_percentage": 0.8,
          "edges": {"language": {"id": "de"}, "fcm_tokens": [{"token": "t1"}], "files": [], "saved_questions": null}})");
  const ordered_json before = original.toJson();
  User copy = original.clone();
  EXPECT_TRUE(copy.edges.savedQuestions.isNull());
  EXPECT_FALSE(copy.edges.files.isNull());
  EXPECT_TRUE(copy.edges.notifications.isNull());  // missing from "edges": null as in the original

  copy.edges.language->id = QStringLiteral("en");
  copy.edges.fcmTokens.edit()[0].token = QStringLiteral("t2");
  copy.edges.fcmTokens.edit().push_back(FcmToken());
  // Goes from an empty list to null, which is visible in the JSON as [] against null.
  copy.edges.files.setNull();
  // Calls edit() without adding anything, on a relation that is null in both objects; the original
  // must still write null.
  copy.edges.savedQuestions.edit();
  EXPECT_EQ(original.toJson(), before);

  // Without "edges" every list shares the empty constant; the copy's edits stay its own.
  const User bare = User::fromJsonText(R"({"id": "u2"})");
  User bareCopy = bare.clone();
  // The first edit of a shared empty list: the size of 1 below belongs to the copy, while the
  // original still sees no items.
  bareCopy.edges.fcmTokens.edit().push_back(FcmToken());
  EXPECT_TRUE(bare.edges.fcmTokens.items().empty());
  EXPECT_EQ(bareCopy.edges.fcmTokens.size(), 1u);
}

}  // namespace
