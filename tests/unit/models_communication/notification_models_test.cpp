// The learner's notification records: each case reads its input as the registered type and
// compares what the writer gives, or names the JSON path at which the read must fail.

#include "models/runtime/date_time.h"
#include "models/runtime/model_read_error.h"
#include "models/runtime/model_registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// The reading time of every case: 2026-12-15T09:30:00.250Z.
constexpr qint64 kNow = 1797327000250000;

struct NotificationCase {
  const char* name;
  const char* type;
  const char* input;
  const char* output;     // what the writer gives, or null when the read fails
  const char* errorPath;  // where the read fails
};

const NotificationCase kCases[] = {
    {"NotificationWithoutData", "V2Notification", R"({"id":"n1","notification_topic":"learn_reminder"})",
     R"({"id":"n1","data":{},"notification_topic":"learn_reminder","date":"2026-12-15T09:30:00.250Z"})", nullptr},
    {"NotificationNullData", "V2Notification", R"({"data":null,"date":"2026-03-07T10:00:00+01:00"})",
     R"({"id":"","data":{},"notification_topic":"","date":"2026-03-07T09:00:00.000Z"})", nullptr},
    {"DataValuesAsText", "V2Notification", R"({"data":{"a":null,"b":5,"c":"x","d":1.5,"e":true}})",
     R"({"id":"","data":{"a":"","b":"5","c":"x","d":"1.5","e":"true"},"notification_topic":"",)"
     R"("date":"2026-12-15T09:30:00.250Z"})",
     nullptr},
    {"DataAsList", "V2Notification", R"({"data":["a"]})", nullptr, "$.data"},
    {"DataAsText", "V2Notification", R"({"data":"a"})", nullptr, "$.data"},
    {"DateNotText", "V2Notification", R"({"date":12})", nullptr, "$.date"},
    {"IdAsNumber", "V2Notification", R"({"id":7})", nullptr, "$.id"},
    {"ListFailsOnOneBadItem", "List<V2Notification>", R"([{"id":"a"},{"id":"b","data":[]}])", nullptr, "$[1].data"},
    {"TopicWithoutSubscribed", "V2NotificationTopic", R"({"topic":"learn_reminder","designation":"Lernerinnerung"})",
     R"({"topic":"learn_reminder","designation":"Lernerinnerung","subscribed":false})", nullptr},
    {"TopicSubscribedAsText", "V2NotificationTopic", R"({"subscribed":"true"})", nullptr, "$.subscribed"},
    {"ReadPatchEmpty", "V2NotificationReadPatch", R"({})", R"({"data":{}})", nullptr},
    {"ReadPatchKeepsOrder", "V2NotificationReadPatch", R"({"data":{"z":"1","a":"2"}})", R"({"data":{"z":"1","a":"2"}})",
     nullptr},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const NotificationCase& c, std::ostream* out) { *out << c.name; }

class NotificationModels : public ::testing::TestWithParam<NotificationCase> {};

TEST_P(NotificationModels, ReadAndWrite) {
  const NotificationCase& c = GetParam();
  const ScopedDateTimeClock clock(kNow);
  const models::ModelTypeEntry* entry = modelTypes().find(c.type);
  ASSERT_NE(entry, nullptr) << c.type;

  const QByteArrayView input(c.input);
  if (c.errorPath) {
    try {
      models::readDocumentAs(*entry, input);
      ADD_FAILURE() << "the read did not fail";
    } catch (const ModelReadError& error) {
      EXPECT_EQ(error.path(), c.errorPath) << error.what();
    }
    return;
  }
  EXPECT_EQ(models::readDocumentAs(*entry, input).toJson().dump(), c.output);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotificationModels, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
