/*
 * Checks the small reference records, namely languages, countries, genders and professional
 * statuses, for defaults, written key order and refused input. Records are read from short JSON
 * texts and compared with complete written objects where the shape matters. Missing dates are
 * treated differently by type: a language leaves them empty, a country fills in the time of
 * reading.
 */
#include "core_model_test_support.h"

#include "models/country.h"
#include "models/gender.h"
#include "models/language.h"
#include "models/professional_status.h"
#include "models/v2_language.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

TEST(LanguageModels, LanguageWithOnlyAnId) {
  const auto language = read<Language>(R"({"id":"de"})");
  EXPECT_FALSE(language.active);
  EXPECT_EQ(language.code, "");
  EXPECT_EQ(language.emoji, "");
  EXPECT_EQ(language.createdAt, std::nullopt);
  EXPECT_EQ(language.updatedAt, std::nullopt);

  const Json written = language.toJson();
  // Comparing the whole key list fixes the order too, not just the presence of each key.
  EXPECT_EQ(keysOf(written),
            (std::vector<std::string>{"id", "active", "code", "emoji", "created_at", "updated_at", "edges"}));
  EXPECT_EQ(written["edges"],
            Json::parse(R"({"designations":[],"app_resource_localization":[],"users":[],"secondary_users":[]})"));
  // Present but empty edges are written as null for each list, whereas the absent edges above are
  // written as empty lists.
  EXPECT_EQ(
      read<Language>(R"({"id":"de","edges":{}})").toJson()["edges"],
      Json::parse(R"({"designations":null,"app_resource_localization":null,"users":null,"secondary_users":null})"));
}

TEST(LanguageModels, CountryFillsItsDatesWithTheReadingTime) {
  // Without a fixed clock the time taken during the read and the later calls to now() could
  // differ, and the equality checks would fail at random.
  ScopedDateTimeClock clock(kReadingTime);
  const auto country = read<Country>(R"({"id":"AT","eu":true})");
  EXPECT_EQ(country.createdAt, DateTime::now());
  EXPECT_EQ(country.updatedAt, DateTime::now());
  EXPECT_EQ(country.alpha3, std::nullopt);
  const Json written = country.toJson();
  EXPECT_EQ(written["created_at"], "2025-03-07T08:05:09.120Z");
  EXPECT_TRUE(written["alpha3"].is_null());
  EXPECT_EQ(written["edges"], Json::parse(R"({"designations":[],"driving_school_signups":[],"students":[]})"));
}

TEST(LanguageModels, ReferenceListsWithWholeNumberIds) {
  // Ids of these lists must be written as integers: 2.0 is refused just like 2.5. A null name, by
  // contrast, is accepted and read as empty text.
  EXPECT_TRUE(readFails<Gender>(R"({"id":2.0})"));
  EXPECT_TRUE(readFails<ProfessionalStatus>(R"({"id":2.5})"));
  EXPECT_EQ(read<Gender>(R"({"id":2,"name":null})").name, "");

  // The status has no "updated_at": a received one is not kept.
  const auto status = read<ProfessionalStatus>(R"({"id":1,"status":"x","updated_at":"2024-05-01T10:00:00Z"})");
  EXPECT_EQ(keysOf(status.toJson()), (std::vector<std::string>{"id", "status", "created_at", "edges"}));
  EXPECT_EQ(read<Gender>(R"({"id":1})").toJson()["edges"], Json::parse(R"({"designations":[]})"));
}

TEST(LanguageModels, TransferLanguageDesignationMap) {
  const auto bare = read<V2Language>(R"({"id":"de"})");
  EXPECT_TRUE(bare.designations.isEmpty());
  EXPECT_FALSE(bare.supportedExamLanguage);
  EXPECT_EQ(bare.toJson(), Json::parse(R"({"id":"de","supported_exam_language":false,"emoji":"","designations":{}})"));

  const auto language = read<V2Language>(R"({"id":"hr","designations":{"hr":"Hrvatski","de":"Kroatisch","en":null,
      "sl":3}})");
  ASSERT_EQ(language.designations.size(), 4u);
  // The map keeps the order in which the entries arrived; sorted keys would start with "de".
  EXPECT_EQ(language.designations.keys(), (std::vector<QString>{"hr", "de", "en", "sl"}));
  // Values in this map are converted, not refused: null becomes an empty text and the number 3
  // becomes "3". Both entries stay in the map, so a lookup finds them, and they are written back
  // in converted form.
  EXPECT_EQ(*language.designations.find("en"), "");
  EXPECT_EQ(*language.designations.find("sl"), "3");
  EXPECT_EQ(language.toJson()["designations"], Json::parse(R"({"hr":"Hrvatski","de":"Kroatisch","en":"","sl":"3"})"));
}

TEST(LanguageModels, WrongKindsFailTheRead) {
  // Outside the designation map kinds are not converted: the text "true" and the number 1 are no
  // booleans, and a number is no date. The path names the innermost value that was refused.
  EXPECT_EQ(failurePath<Language>(R"({"id":5})"), "$.id");
  EXPECT_EQ(failurePath<Language>(R"({"active":"true"})"), "$.active");
  EXPECT_EQ(failurePath<V2Language>(R"({"id":"de","designations":["Deutsch"]})"), "$.designations");
  EXPECT_EQ(failurePath<V2Language>(R"({"supported_exam_language":1})"), "$.supported_exam_language");
  EXPECT_EQ(failurePath<Country>(R"({"created_at":20240501})"), "$.created_at");
  EXPECT_EQ(failurePath<Country>(R"({"edges":{"students":{}}})"), "$.edges.students");
  EXPECT_EQ(failurePath<Language>(R"({"edges":{"designations":[{"id":1},2]}})"), "$.edges.designations[1]");
}

}  // namespace
