// Every learning-content type sits in its family's registry under its own key and its list
// key, and what its writer gives reads back to the same JSON.

#include "models/runtime/date_time.h"
#include "models/runtime/model_registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::ordered_json;

// These names are keys, looked up exactly as written and again inside "List<...>", so V2Goal is
// also sought as List<V2Goal>. The test walks this list and not the registry, so a type that is
// registered but not named here goes unchecked by it. A new type that cannot be read from {} needs
// an entry in kMinimalInputs too.
const std::vector<std::string> kTransferTypes = {"AppResourceViewPost",
                                                 "DailyStats",
                                                 "ExamComputerInfo",
                                                 "LearningSessionDetail",
                                                 "LearningSessionDetailAnswer",
                                                 "LearningSessionFinishPatch",
                                                 "LearningSessionPost",
                                                 "LearningSessionQuestionID",
                                                 "LearningSessionStartPatch",
                                                 "ModulePatch",
                                                 "OnlineExamComputers",
                                                 "QuestionAnswerPost",
                                                 "QuestionAnswersPost",
                                                 "QuestionIssuePost",
                                                 "TextToSpeechPost",
                                                 "UserStudyStats",
                                                 "UserStudyStatsExamModel",
                                                 "V2CustomTopic",
                                                 "V2Difficulty",
                                                 "V2ExamComputer",
                                                 "V2ExamComputerAuthToken",
                                                 "V2ExamComputerLearningSessionPatchEnd",
                                                 "V2ExamComputerLearningSessionPatchStart",
                                                 "V2ExamComputerLearningSessionPut",
                                                 "V2ExamComputerLearningSessionStudent",
                                                 "V2ExamModel",
                                                 "V2ExamModelPart",
                                                 "V2Goal",
                                                 "V2GoalExamModelSetting",
                                                 "V2LearningAlgorithm",
                                                 "V2LearningAlgorithmCompartment",
                                                 "V2LearningResource",
                                                 "V2LearningResourceContent",
                                                 "V2LearningResourceMarkdownContent",
                                                 "V2LearningResourceType",
                                                 "V2LearningResourceViewPost",
                                                 "V2LearningSession",
                                                 "V2LearningSessionQuestion",
                                                 "V2ProgressReset",
                                                 "V2Question",
                                                 "V2QuestionAnswer",
                                                 "V2QuestionAnswerPost",
                                                 "V2QuestionAnswersPost",
                                                 "V2QuestionCatalog",
                                                 "V2QuestionCatalogVersion",
                                                 "V2QuestionContent",
                                                 "V2QuestionContentAnswer",
                                                 "V2QuestionProgress",
                                                 "V2SavedQuestionPut",
                                                 "V2StudentGoalPatch",
                                                 "V2StudentLearningData",
                                                 "V2StudentLearningSessionPatchEnd",
                                                 "V2StudentLearningSessionPut",
                                                 "V2Topic",
                                                 "V2UserStudyStats",
                                                 "V2Weekday"};

// Many of these share a stem with a transfer record, such as Question beside V2Question or
// LearningSession beside LearningSessionPost. They are separate keys, and each has to be missing
// from the other registry. Moving a type from one registry to the other means moving its name
// between these two lists.
const std::vector<std::string> kEntityTypes = {"AppResource",
                                               "AppResourceLocalization",
                                               "AppResourceLocalizationFile",
                                               "AppResourceType",
                                               "AppResourceUnlockMode",
                                               "AppResourceView",
                                               "Curriculum",
                                               "Difficulty",
                                               "ExamComputer",
                                               "ExamComputerAuth",
                                               "ExamComputerStatus",
                                               "ExamComputerStatusHistory",
                                               "ExamModel",
                                               "ExamModelPart",
                                               "LearningAlgorithm",
                                               "LearningAlgorithmCompartment",
                                               "LearningAlgorithmCompartmentType",
                                               "LearningModule",
                                               "LearningSession",
                                               "LearningSessionExamModel",
                                               "LearningSessionQuestion",
                                               "LearningSessionType",
                                               "Question",
                                               "QuestionAnswer",
                                               "QuestionCatalog",
                                               "QuestionCatalogVersion",
                                               "QuestionData",
                                               "QuestionIssue",
                                               "QuestionIssueOption",
                                               "QuestionVersion",
                                               "TextToSpeechMessage",
                                               "TextToSpeechVoice",
                                               "Topic",
                                               "TopicGroup",
                                               "UserExamModelSetting",
                                               "UserProgressReset",
                                               "UserQuestionCatalog",
                                               "UserSavedQuestion"};

// The few records that cannot be read from {}: their required nested records.
const std::map<std::string, std::string> kMinimalInputs = {
    {"V2ExamComputer", R"({"driving_school": {"learning_algorithm": {}}})"},
    {"V2LearningResource", R"({"type": {}, "content": {}})"},
};

// A type not listed in the map is read from an empty object, which makes the round trip a test of
// its defaults as well: what is written for missing keys has to be readable again.
std::string minimalInput(const std::string& type) {
  const auto found = kMinimalInputs.find(type);
  return found == kMinimalInputs.end() ? "{}" : found->second;
}

// The type is chosen at run time by its key, so one function serves records and lists alike. The
// view does not copy, but text belongs to the caller and outlives the call.
ordered_json readAndWrite(const models::ModelRegistry& registry, const std::string& key, const std::string& text) {
  const auto* entry = registry.find(key);
  // The lookups in expectFamily use EXPECT and do not stop, so an unregistered key gets this far.
  // Throwing names the key and avoids following a null pointer; it also ends the test, so the
  // types after it are not tried.
  if (entry == nullptr) throw std::runtime_error(key + " is not registered");
  return models::readDocumentAs(*entry, QByteArrayView(text.data(), qsizetype(text.size()))).toJson();
}

// own is the registry that must hold the types and other the one that must not. Swapping them
// fails at once, as every lookup is checked in both directions.
void expectFamily(const models::ModelRegistry& own, const models::ModelRegistry& other,
                  const std::vector<std::string>& types) {
  // The checks below read the same input more than once and compare the results. With the clock
  // fixed, a date that falls back to the present moment would be the same each time.
  const ScopedDateTimeClock clock(1797327000250000);
  for (const auto& type : types) {
    // The trace adds the type's name to a failure, without which the shared lines below would not
    // say which type broke.
    SCOPED_TRACE(type);
    EXPECT_NE(own.find(type), nullptr);
    // The list has an entry of its own and does not follow from the record's, so registering a
    // type and forgetting its list is caught here.
    EXPECT_NE(own.find("List<" + type + ">"), nullptr);
    EXPECT_EQ(other.find(type), nullptr);
    // Nested edges records are registered in neither place; a key such as QuestionEdges must find
    // nothing, because edges are read as part of the record that holds them.
    EXPECT_EQ(other.find(type + "Edges"), nullptr);
    EXPECT_EQ(own.find(type + "Edges"), nullptr);

    const std::string input = minimalInput(type);
    // The first writing fills in whatever the input left out, so it is the measure for the checks
    // below and the short input is not.
    const ordered_json once = readAndWrite(own, type, input);
    // Texts are compared, not values, so a changed key order or a whole number turned real fails
    // too.
    EXPECT_EQ(readAndWrite(own, type, once.dump()).dump(), once.dump());
    // The list holds the short input and its full written form. Both have to come out as the full
    // form, which shows that a list's items get the same defaults as a record read alone.
    const std::string list = "[" + input + "," + once.dump() + "]";
    // array() is spelled out because nlohmann may take a braced list of pairs for an object.
    EXPECT_EQ(readAndWrite(own, "List<" + type + ">", list).dump(), ordered_json::array({once, once}).dump());
  }
}

// The transfer records belong to modelTypes(), so a lookup in schemaTypes() has to find nothing.
TEST(LearningRegistry, TransferRecordsAreInModelTypesAndRoundTrip) {
  expectFamily(modelTypes(), schemaTypes(), kTransferTypes);
}

// The same checks with the registries the other way round. A type registered in both would pass
// the lookup in its own and fail the one in the other.
TEST(LearningRegistry, EntityRowsAreInSchemaTypesAndRoundTrip) {
  expectFamily(schemaTypes(), modelTypes(), kEntityTypes);
}

}  // namespace
