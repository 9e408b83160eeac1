// The account types: users, their relations and the account bodies.
#include "model_test_support.h"
#include "models/employee.h"
#include "models/user.h"
#include "models/user_patch.h"
#include "models/user_request.h"
#include "models/v2_fcm_token.h"

#include <gtest/gtest.h>

namespace {

// The keys under a written user's "edges", in the order the writer gives them. UserWithOnlyAnId
// walks this table by position, so a relation added to or moved in the writer needs the same
// change here and in the expected count of 21.
const char* const kUserRelations[] = {"language",
                                      "secondary_language",
                                      "employee",
                                      "student",
                                      "saved_questions",
                                      "fcm_tokens",
                                      "notifications",
                                      "subscribed_notification_types",
                                      "exam_models",
                                      "files",
                                      "user_account_deletion",
                                      "user_progress_resets",
                                      "learning_sessions",
                                      "event_logs",
                                      "question_catalogs",
                                      "question_answers",
                                      "auth_tokens",
                                      "goal_notification_weekdays",
                                      "user_saved_questions",
                                      "user_exam_model_settings",
                                      "user_question_catalogs"};
// The relations that hold one record or none, written as null when absent; the other 16 keys of
// kUserRelations are lists and are written as [].
const char* const kSingleRelations[] = {"language", "secondary_language", "employee", "student",
                                        "user_account_deletion"};

// The key is a std::string, so == compares characters, not the addresses of the two texts.
bool isSingle(const std::string& key) {
  for (const char* single : kSingleRelations)
    if (key == single) return true;
  return false;
}

// Each test gets a fresh fixture, so the clock stands at kReadingTime before its body reads
// anything; dates that are filled in on reading can then be compared with fixed text.
class UserTypes : public ::testing::Test {
 protected:
  ScopedDateTimeClock clock{kReadingTime};
};

// A missing mail stays without a value and is written as null, while a missing goal_date becomes
// the reading time and a missing goal_percentage 0.0.
TEST_F(UserTypes, UserWithOnlyAnId) {
  const User user = User::fromJsonText(R"({"id": "u1"})");
  EXPECT_EQ(user.id, "u1");
  EXPECT_FALSE(user.mail.has_value());
  EXPECT_FALSE(user.lastSignedInAt.has_value());
  EXPECT_EQ(user.goalPercentage, 0.0);
  // Equality holds only because the clock stands still between the read and this call.
  EXPECT_EQ(user.goalDate, DateTime::now());
  EXPECT_FALSE(user.goalDate.isUtc());

  const nlohmann::ordered_json json = user.toJson();
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  // ordered_json iterates in insertion order, so this compares the order of the keys as well as
  // their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "mail", "uid", "goal_date", "goal_percentage", "last_signed_in_at",
                                            "created_at", "updated_at", "edges"}));
  EXPECT_EQ(json["goal_date"], "2024-05-01T10:00:00.000Z");
  EXPECT_TRUE(json["mail"].is_null());
  EXPECT_TRUE(json["goal_percentage"].is_number_float());

  const nlohmann::ordered_json& edges = json["edges"];
  // Has to stop the test on a mismatch: the loop below indexes kUserRelations with i, and a 22nd
  // key would read past its end.
  ASSERT_EQ(edges.size(), 21u);
  size_t i = 0;
  for (const auto& [key, value] : edges.items()) {
    EXPECT_EQ(key, kUserRelations[i++]);
    if (isSingle(key))
      EXPECT_TRUE(value.is_null()) << key;
    else
      EXPECT_EQ(value, nlohmann::ordered_json::array()) << key;
  }
}

// Absent "edges" and an empty "edges" object differ: without the key, list relations are written
// as [], but with {} even those become null, as for a relation that was not loaded.
TEST_F(UserTypes, EmptyEdgesReadEveryRelationAsNull) {
  const nlohmann::ordered_json edges = User::fromJsonText(R"({"edges": {}})").toJson()["edges"];
  ASSERT_EQ(edges.size(), 21u);
  for (const auto& [key, value] : edges.items()) EXPECT_TRUE(value.is_null()) << key;
}

// A null employee and an employee key that is missing beside another relation both give a null
// pointer, so code can tell an employee by that pointer alone.
TEST_F(UserTypes, AUserIsAnEmployeeWhenItsRelationsHoldOne) {
  EXPECT_NE(User::fromJsonText(R"({"edges": {"employee": {"id": "e1", "firstname": "Eva"}}})").edges.employee, nullptr);
  EXPECT_EQ(User::fromJsonText(R"({"edges": {"employee": null}})").edges.employee, nullptr);
  EXPECT_EQ(User::fromJsonText(R"({"edges": {"student": {}}})").edges.employee, nullptr);
  const User user = User::fromJsonText(R"({"edges": {"employee": {"id": "e1", "firstname": "Eva"}}})");
  EXPECT_EQ(user.edges.employee->id, "e1");
  EXPECT_EQ(user.edges.employee->firstname, "Eva");
  EXPECT_EQ(user.toJson()["edges"]["employee"]["firstname"], "Eva");
}

TEST_F(UserTypes, GoalDateAbsentIsFilledWithTheReadingTime) {
  const std::string once = roundTrip<UserPatch>("{}");
  EXPECT_EQ(once, R"({"language":"","goal_notification_weekdays":0,"goal_date":"2024-05-01T10:00:00.000Z",)"
                  R"("goal_percentage":0.0,"description":""})");
  // The clock counts microseconds, so this moves it on by one hour, to 11:00. Had the second read
  // filled the date anew, its text would show 11:00 instead of 10:00.
  const ScopedDateTimeClock later(kReadingTime + 3'600'000'000);
  EXPECT_EQ(roundTrip<UserPatch>(once), once);  // the written time is kept, not renewed
  // The input has no fraction of a second; the writer adds ".000", so the search is for the
  // written form, not the one read.
  EXPECT_EQ(
      roundTrip<User>(R"({"goal_date": "2024-05-01T10:00:00Z"})").find("2024-05-01T10:00:00.000Z") != std::string::npos,
      true);
}

// The same real number 3.0 is refused for id but accepted as 3 for retry_count. The edges are
// written with their five keys although the input has none.
TEST_F(UserTypes, UserRequestIdIsStrictRetryCountIsNot) {
  EXPECT_EQ(readError<UserRequest>(R"({"id": 3.0})"), "$.id: expected an integer, found a real number");
  const UserRequest request = UserRequest::fromJsonText(R"({"id": 3, "retry_count": 3.0, "offline_sync_id": "o"})");
  EXPECT_EQ(request.id, 3);
  EXPECT_EQ(request.retryCount, 3);
  EXPECT_EQ(request.offlineSyncID, "o");
  EXPECT_EQ(request.toJson()["edges"].size(), 5u);
}

// Each message starts with the JSON path of the offending value. List positions count from zero:
// in the two-item fcm_tokens the object at [0] is accepted and the string "x" fails as [1]. The
// last case shows the path growing through a user nested in a token.
TEST_F(UserTypes, WronglyTypedValuesFailTheRead) {
  EXPECT_EQ(readError<User>(R"({"mail": 5})"), "$.mail: expected a string, found a number");
  EXPECT_EQ(readError<User>(R"({"goal_percentage": "5"})"), "$.goal_percentage: expected a number, found a string");
  EXPECT_EQ(readError<User>(R"({"goal_date": 5})"), "$.goal_date: expected a date string, found a number");
  EXPECT_EQ(readError<User>(R"({"edges": 5})"), "$.edges: expected an object, found a number");
  EXPECT_EQ(readError<User>(R"({"edges": {"fcm_tokens": {}}})"),
            "$.edges.fcm_tokens: expected an array, found an object");
  EXPECT_EQ(readError<User>(R"({"edges": {"fcm_tokens": [{"token": "t"}, "x"]}})"),
            "$.edges.fcm_tokens[1]: expected an object, found a string");
  EXPECT_EQ(readError<User>(R"({"edges": {"fcm_tokens": [{"edges": {"user": {"mail": false}}}]}})"),
            "$.edges.fcm_tokens[0].edges.user.mail: expected a string, found a boolean");
}

TEST_F(UserTypes, PushTokenBody) {
  V2FcmToken body;
  body.token = "device-token";
  EXPECT_EQ(body.toJson().dump(), R"({"token":"device-token"})");
}

}  // namespace
