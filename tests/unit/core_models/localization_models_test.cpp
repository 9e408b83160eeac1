/*
 * Checks the text record, which holds one value in one language and can link back to the entity it
 * describes. Its 83 relations are all single links, so the tests count nulls to see which are set.
 * Reading nests through these links, from text to entity and on to that entity's own texts, and a
 * failure anywhere inside is reported with its full path.
 */
#include "core_model_test_support.h"

#include "models/gender.h"
#include "models/language.h"
#include "models/localization.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

TEST(LocalizationModels, TextWithoutRelations) {
  // Absent, empty and null edges all lead to the same record here. The difference between an empty
  // and a null list does not arise, because none of the relations is a list.
  for (const char* edges : {"", R"(,"edges":{})", R"(,"edges":null)"}) {
    const auto text = read<Localization>(std::string(R"({"value":"Frau","language_id":"de")") + edges + "}");
    EXPECT_EQ(text.id, 0);
    EXPECT_EQ(text.value, "Frau");
    EXPECT_EQ(text.createdAt, std::nullopt);
    const Json written = text.toJson();
    EXPECT_EQ(keysOf(written),
              (std::vector<std::string>{"id", "value", "created_at", "updated_at", "language_id", "edges"}));
    ASSERT_EQ(written["edges"].size(), 83u) << edges;
    EXPECT_EQ(countValues(written["edges"]), (ValueCounts{.nulls = 83, .emptyArrays = 0, .others = 0}));
    EXPECT_EQ(keysOf(written["edges"]).front(), "language");
    EXPECT_EQ(keysOf(written["edges"])[1], "app_platform_designations");
    EXPECT_EQ(keysOf(written["edges"]).back(), "weekday_designations");
  }
}

TEST(LocalizationModels, BackLinksReadTheirEntity) {
  // The nesting goes text, gender, then the gender's own list with a text of the same id. Each
  // level is read as its own copy from the JSON, so the circle ends where the input ends.
  const char* json = R"({"id":7,"value":"Frau","language_id":"de","edges":{
      "gender_designations":{"id":2,"name":"female","edges":{"designations":[{"id":7,"value":"Frau"}]}},
      "language":{"id":"de","code":"de"},"language_designations":{"id":"de","code":"de"}}})";
  const auto text = read<Localization>(json);
  ASSERT_NE(text.edges.genderDesignations, nullptr);
  EXPECT_EQ(text.edges.genderDesignations->name, "female");
  EXPECT_EQ(text.edges.genderDesignations->edges.designations.size(), 1u);
  ASSERT_NE(text.edges.language, nullptr);
  ASSERT_NE(text.edges.languageDesignations, nullptr);
  // Both links carry the same id and code, yet each gets its own object: records are not shared or
  // merged by id, so changing one leaves the other as it was.
  EXPECT_NE(text.edges.language.get(), text.edges.languageDesignations.get());
  EXPECT_EQ(text.edges.drivingLicenseClassAbbreviations, nullptr);

  const Json written = text.toJson();
  EXPECT_EQ(written["edges"]["gender_designations"]["name"], "female");
  // Three of the 83 links are set, which leaves 80 nulls.
  EXPECT_EQ(countValues(written["edges"]), (ValueCounts{.nulls = 80, .emptyArrays = 0, .others = 3}));
  EXPECT_EQ(read<Localization>(written.dump()).toJson(), written);
}

TEST(LocalizationModels, WrongKindsFailTheWholeText) {
  // The id must be an integer in the text, so 1.0 fails although its value is whole.
  EXPECT_EQ(failurePath<Localization>(R"({"id":1.0})"), "$.id");
  EXPECT_EQ(failurePath<Localization>(R"({"value":5})"), "$.value");
  EXPECT_EQ(failurePath<Localization>(R"({"language_id":["de"]})"), "$.language_id");
  EXPECT_EQ(failurePath<Localization>(R"({"edges":{"gender_designations":[]}})"), "$.edges.gender_designations");
  EXPECT_EQ(failurePath<Localization>(R"({"edges":{"gender_designations":{"id":"2"}}})"),
            "$.edges.gender_designations.id");
  // The failure of a text fails the list that holds it and the record that owns the list.
  EXPECT_EQ(failurePath<Gender>(R"({"edges":{"designations":[{"id":1},{"id":2,"value":false}]}})"),
            "$.edges.designations[1].value");
}

}  // namespace
