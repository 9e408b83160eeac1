/*
 * Checks the two type registries, schemaTypes for the entities and modelTypes for the transfer
 * records, by going through lists of type names. A name is looked up as a string and its entry
 * reads JSON into a document, so the tests need no header of the single models. The list tests
 * check that a type is registered in one family, which types refuse an empty object, and that
 * written output reads back to the same text. The last test sends a complete learner answer
 * through the registry.
 */
#include "core_model_test_support.h"

#include "models/runtime/date_time.h"
#include "models/runtime/model_registry.h"

#include <QFile>

#include <set>

#include <gtest/gtest.h>

using namespace core_test;

namespace {

// The registered types of the foundation records (accounts, students, schools, appearance).
const char* const kEntityTypes[] = {"AppPlatform",
                                    "AppType",
                                    "AppVersion",
                                    "AppWhiteLabel",
                                    "AuthToken",
                                    "ColorScheme",
                                    "Country",
                                    "DrivingSchool",
                                    "DrivingSchoolFeature",
                                    "DrivingSchoolFeatureRestriction",
                                    "FcmToken",
                                    "Feature",
                                    "FeaturePlatform",
                                    "File",
                                    "Gender",
                                    "Image",
                                    "IpAddress",
                                    "Language",
                                    "Localization",
                                    "ProfessionalStatus",
                                    "Setting",
                                    "Student",
                                    "User",
                                    "UserAccountDeletion",
                                    "UserRequest",
                                    "Video"};
// The tests see only the names listed here and above, so a new type is covered once its name
// stands in the list of its family.
const char* const kTransferTypes[] = {"AuthInfo",
                                      "AuthInfoEntry",
                                      "Fcm",
                                      "PasswortPatch",
                                      "TokenError",
                                      "UserPasswordResetResponse",
                                      "UserPatch",
                                      "UserPost",
                                      "V2AppConfig",
                                      "V2AuthHandoffMessageRequestHelloPayload",
                                      "V2AuthHandoffMessageResponseHelloPayload",
                                      "V2AuthHandoffMessageResponseLoginPreviewPayload",
                                      "V2AuthHandoffMessageResponseTokenPayload",
                                      "V2AuthPost",
                                      "V2AuthTicketInfo",
                                      "V2AuthToken",
                                      "V2ColorScheme",
                                      "V2DrivingSchool",
                                      "V2FcmToken",
                                      "V2File",
                                      "V2Image",
                                      "V2Language",
                                      "V2Student",
                                      "V2StudentLanguagePatch",
                                      "V2Theme",
                                      "V2Ticket",
                                      "V2TicketWhiteLabel",
                                      "V2Video",
                                      "V2WhiteLabel",
                                      "V2WhiteLabelAppointmentsColorScheme"};

// The smallest object each type reads: {} except where a nested record is required.
std::string smallestObject(std::string_view type) {
  // These texts hold just the nested records whose absence fails the read. V2Student needs a
  // driving_school, which in turn needs its own learning_algorithm.
  if (type == "V2DrivingSchool") return R"({"learning_algorithm":{}})";
  if (type == "V2WhiteLabel") return R"({"appointments_color_scheme":{}})";
  if (type == "V2Student") return R"({"driving_school":{"learning_algorithm":{}},"goal":{},"theme":{}})";
  return "{}";
}

// The key is a type name or "List<name>". An unknown key throws a runtime_error with that key, so
// a missing registration ends the test with its name instead of a null access.
Json readAs(const models::ModelRegistry& registry, const std::string& key, const std::string& json) {
  const models::ModelTypeEntry* entry = registry.find(key);
  if (!entry) throw std::runtime_error("not registered: " + key);
  return models::readDocumentAs(*entry, QByteArrayView(json.data(), static_cast<qsizetype>(json.size()))).toJson();
}

// Both the type and its list form must be found in the right registry; in the other one only the
// plain name is looked up.
TEST(CoreRegistry, EveryTypeIsRegisteredInItsFamilyOnly) {
  for (const char* type : kEntityTypes) {
    EXPECT_NE(schemaTypes().find(type), nullptr) << type;
    EXPECT_NE(schemaTypes().find("List<" + std::string(type) + ">"), nullptr) << type;
    EXPECT_EQ(modelTypes().find(type), nullptr) << type;
  }
  for (const char* type : kTransferTypes) {
    EXPECT_NE(modelTypes().find(type), nullptr) << type;
    EXPECT_NE(modelTypes().find("List<" + std::string(type) + ">"), nullptr) << type;
    EXPECT_EQ(schemaTypes().find(type), nullptr) << type;
  }
  // Relation objects are read only through their entity.
  EXPECT_EQ(schemaTypes().find("DrivingSchoolEdges"), nullptr);
  EXPECT_EQ(schemaTypes().find("LocalizationEdges"), nullptr);
}

TEST(CoreRegistry, AnEmptyObjectFailsExactlyWhereANestedRecordIsRequired) {
  ScopedDateTimeClock clock(kReadingTime);
  // The same three types have their own text in smallestObject. When a type gains or loses a
  // required nested record, both places have to change.
  const std::set<std::string> required = {"V2DrivingSchool", "V2Student", "V2WhiteLabel"};
  auto check = [&](const models::ModelRegistry& registry, const std::string& type) {
    bool failed = false;
    // Only a read error counts as the expected failure. The error for an unregistered key is not
    // caught here and fails the test.
    try {
      readAs(registry, type, "{}");
    } catch (const ModelReadError&) {
      failed = true;
    }
    // Comparing the two flags checks both directions: a listed type that reads {} fails, and so
    // does an unlisted one that refuses it.
    EXPECT_EQ(failed, required.contains(type)) << type;
  };
  for (const char* type : kEntityTypes) check(schemaTypes(), type);
  for (const char* type : kTransferTypes) check(modelTypes(), type);
}

TEST(CoreRegistry, EveryTypeRoundTripsThroughItsReaders) {
  // Date defaults take the current time. The smallest object is read again inside the list, so
  // with a running clock its dates could differ from the first result.
  ScopedDateTimeClock clock(kReadingTime);
  auto roundTrip = [](const models::ModelRegistry& registry, const std::string& type) {
    // The first pass turns the sparse input into the full written form, with the defaults filled
    // in.
    const Json once = readAs(registry, type, smallestObject(type));
    // Reading the full form again must change nothing. The texts are compared, so key order
    // counts.
    EXPECT_EQ(readAs(registry, type, once.dump()).dump(), once.dump()) << type;
    // The list mixes both forms, the sparse object and the full one, and both items must come out
    // as the same text.
    const std::string list = "[" + smallestObject(type) + "," + once.dump() + "]";
    const Json items = readAs(registry, "List<" + type + ">", list);
    // ASSERT_EQ returns from the lambda only, so a wrong size skips the two items below and the
    // loop goes on with the next type.
    ASSERT_EQ(items.size(), 2u) << type;
    EXPECT_EQ(items[0].dump(), once.dump()) << type;
    EXPECT_EQ(items[1].dump(), once.dump()) << type;
  };
  for (const char* type : kEntityTypes) roundTrip(schemaTypes(), type);
  for (const char* type : kTransferTypes) roundTrip(modelTypes(), type);
}

TEST(CoreRegistry, LearnerAnswerIsWrittenBackUnchanged) {
  // The macro has to be a string literal set by the build, since it is joined with the file name
  // at compile time.
  QFile file(QStringLiteral(CORE_MODELS_FIXTURES "/learner.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string answer = file.readAll().toStdString();
  // Parsing and dumping the answer evens out its white space but keeps its key order. The file
  // therefore has to hold the keys the writer gives, in the writer's order; a key left out would
  // come back with its default and break the match.
  EXPECT_EQ(readAs(modelTypes(), "V2Student", answer).dump(), Json::parse(answer).dump());
}

}  // namespace
