/*
 * Checks how learner JSON is read into models and written back. Text goes through read into a
 * V2Student or a Student, single members are compared, and toJson is then checked for its keys,
 * their order and the split between nulls, empty lists and set values. The two models differ in
 * strictness: V2Student rejects a record that lacks a required part, while Student accepts one
 * with almost nothing in it. Rejected input is mostly judged by the JSON path that failurePath
 * reports.
 */
#include "core_model_test_support.h"

#include "models/country.h"
#include "models/file.h"
#include "models/image.h"
#include "models/professional_status.h"
#include "models/student.h"
#include "models/v2_student.h"
#include "models/v2_student_language_patch.h"
#include "models/v2_theme.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

constexpr const char* kRequired = R"("driving_school":{"learning_algorithm":{}},"goal":{},"theme":{})";

// The argument takes bare members without braces or a leading comma. The comma is added here,
// since with an empty argument a fixed one would leave a trailing comma and invalid JSON.
std::string learner(const std::string& more = {}) {
  return "{" + std::string(kRequired) + (more.empty() ? "" : "," + more) + "}";
}

TEST(StudentModels, LearnerRecordNeedsSchoolGoalAndTheme) {
  // In turn: nothing at all, no school, a null goal, a theme of the wrong type, a school without
  // its learning algorithm, and a white label without its appointment colours. The last two show
  // that a nested gap fails the whole record.
  const std::string cases[] = {
      "{}",
      R"({"goal":{},"theme":{}})",
      R"({"driving_school":{"learning_algorithm":{}},"goal":null,"theme":{}})",
      R"({"driving_school":{"learning_algorithm":{}},"goal":{},"theme":"dark"})",
      R"({"driving_school":{},"goal":{},"theme":{}})",
      R"({"driving_school":{"learning_algorithm":{},"white_label":{"name_in_app":"x"}},"goal":{},"theme":{}})",
  };
  for (const std::string& json : cases) EXPECT_TRUE(readFails<V2Student>(json)) << json;
  EXPECT_EQ(failurePath<V2Student>(R"({"driving_school":{"learning_algorithm":{},"white_label":{}},"goal":{},
      "theme":{}})"),
            "$.driving_school.white_label.appointments_color_scheme");
}

TEST(StudentModels, LearnerRecordWithOnlyItsRequiredParts) {
  // A record without created_at takes the time of reading, so the clock has to stand still for the
  // comparison with DateTime::now() below to hold.
  ScopedDateTimeClock clock(kReadingTime);
  const auto student = read<V2Student>(learner());
  EXPECT_EQ(student.id, "");
  EXPECT_EQ(student.firstname, "");
  EXPECT_EQ(student.languageID, "");
  EXPECT_EQ(student.messageSenderID, "");
  EXPECT_EQ(student.birthday, std::nullopt);
  EXPECT_EQ(student.profilePicture, nullptr);
  EXPECT_EQ(student.secondaryLanguageID, std::nullopt);
  EXPECT_EQ(student.ticket, nullptr);
  EXPECT_EQ(student.identificationQrCode, std::nullopt);
  EXPECT_TRUE(student.notificationTopics.empty());
  EXPECT_FALSE(student.examWithVoiceAssistant);
  EXPECT_FALSE(student.insertFakeLearningData);
  EXPECT_EQ(student.createdAt, DateTime::now());
  ASSERT_NE(student.theme, nullptr);
  EXPECT_FALSE(student.theme->useWhitelabel);

  const Json written = student.toJson();
  EXPECT_EQ(keysOf(written),
            (std::vector<std::string>{"id", "firstname", "surname", "birthday", "profile_picture", "language_id",
                                      "secondary_language_id", "driving_school", "ticket", "notification_topics",
                                      "goal", "theme", "created_at", "exam_with_voice_assistant",
                                      "insert_fake_learning_data", "identification_qr_code", "message_sender_id"}));
  EXPECT_EQ(written["notification_topics"], Json::array());
  // A null list is read like a missing one and comes out as [], so the null does not survive a
  // round trip.
  EXPECT_EQ(read<V2Student>(learner(R"("notification_topics":null)")).toJson()["notification_topics"], Json::array());
  EXPECT_EQ(read<V2Student>(written.dump()).toJson(), written);
}

// An unset secondary language goes out as an explicit null instead of being dropped. Comparing the
// dumped text fixes the key order too.
TEST(StudentModels, LanguagePatchAlwaysWritesBothKeys) {
  V2StudentLanguagePatch patch;
  patch.languageID = "hr";
  EXPECT_EQ(patch.toJson().dump(), R"({"language_id":"hr","secondary_language_id":null})");
  patch.secondaryLanguageID = "en";
  EXPECT_EQ(patch.toJson().dump(), R"({"language_id":"hr","secondary_language_id":"en"})");
}

TEST(StudentModels, StudentEntityWithOnlyAnId) {
  const auto student = read<Student>(R"({"id":"s1"})");
  EXPECT_EQ(student.contactMail, "");
  EXPECT_EQ(student.profileDescription, "");
  EXPECT_FALSE(student.active);
  EXPECT_EQ(student.createdAt, std::nullopt);
  EXPECT_EQ(student.givenAnswers, std::nullopt);
  EXPECT_EQ(student.tamRiskCustomerID, std::nullopt);

  const Json written = student.toJson();
  const std::vector<std::string> keys = keysOf(written);
  ASSERT_EQ(keys.size(), 53u);
  EXPECT_EQ(keys[26], "tamrisk_database_id");
  EXPECT_EQ(keys[51], "logbook_open_kilometers");
  // Erased from a copy, because the edges in written are counted separately below. Of the 53 keys
  // 52 remain: 38 nulls plus 14 set values.
  Json fields = written;
  fields.erase("edges");
  // Eight texts (the id among them) and six booleans are set; every other field is null.
  EXPECT_EQ(countValues(fields), (ValueCounts{.nulls = 38, .emptyArrays = 0, .others = 14}));
  EXPECT_EQ(countValues(written["edges"]), (ValueCounts{.nulls = 11, .emptyArrays = 18, .others = 0}));
  EXPECT_EQ(keysOf(written["edges"]).front(), "country");
  EXPECT_EQ(keysOf(written["edges"]).back(), "driving_lesson_students");

  // An edges object that is present but empty turns the 18 lists into nulls as well: 11 + 18 = 29.
  // With no edges object at all they were written as empty lists.
  const Json presentEdges = read<Student>(R"({"id":"s1","edges":{}})").toJson()["edges"];
  EXPECT_EQ(countValues(presentEdges), (ValueCounts{.nulls = 29, .emptyArrays = 0, .others = 0}));
}

TEST(StudentModels, StudentNumbersAndRelations) {
  // The fraction is cut off, not rounded: 12.9 becomes 12. A whole number is accepted for a
  // decimal field, but the text "5" is not converted to a number.
  EXPECT_EQ(read<Student>(R"({"tamrisk_customer_id":12.9})").tamRiskCustomerID, 12);
  EXPECT_EQ(read<Student>(R"({"studied_hours":3})").studiedHours, 3.0);
  EXPECT_EQ(failurePath<Student>(R"({"given_answers":"5"})"), "$.given_answers");
  EXPECT_EQ(failurePath<Student>(R"({"edges":{"profile_picture":"p.png"}})"), "$.edges.profile_picture");

  const auto student = read<Student>(R"({"edges":{"profile_picture":{"id":"i1","edges":{"file":{"cdn_path":"a/b.png"}}},
      "birth_country":{"id":"AT"},"professional_statuses":[{"id":1},{"id":2}]}})");
  ASSERT_NE(student.edges.profilePicture, nullptr);
  ASSERT_NE(student.edges.profilePicture->edges.file, nullptr);
  EXPECT_EQ(student.edges.profilePicture->edges.file->cdnPath, "a/b.png");
  ASSERT_NE(student.edges.birthCountry, nullptr);
  EXPECT_EQ(student.edges.birthCountry->id, "AT");
  EXPECT_EQ(student.edges.country, nullptr);
  EXPECT_EQ(student.edges.professionalStatuses.size(), 2u);
  EXPECT_TRUE(student.edges.tamRiskDatabase == nullptr);
}

}  // namespace
