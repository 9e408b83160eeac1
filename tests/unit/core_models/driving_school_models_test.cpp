/*
 * Checks how the driving school records are read from JSON and written back: the entity with its
 * "edges" object of relations, the transfer record, and the feature join and restriction records.
 * Most tests read a short text, look at single fields, then write the record and count nulls,
 * empty lists and other values, so that an added or lost field shows up. Failing reads are checked
 * by the JSON path at which they stop. Absent edges and present but empty edges are two different
 * states, and the difference must survive writing.
 */
#include "core_model_test_support.h"

#include "models/app_white_label.h"
#include "models/driving_school.h"
#include "models/driving_school_feature.h"
#include "models/driving_school_feature_restriction.h"
#include "models/feature.h"
#include "models/image.h"
#include "models/localization.h"
#include "models/sign_up_form.h"
#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_white_label.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

TEST(DrivingSchoolModels, EmptySchoolHasDefaultsAndNulls) {
  const auto school = read<DrivingSchool>("{}");
  EXPECT_EQ(school.id, "");
  EXPECT_EQ(school.name, "");
  EXPECT_EQ(school.messageSenderID, "");
  EXPECT_FALSE(school.hideLogbookForWrongEducations);
  EXPECT_EQ(school.studentsCount, 0);
  EXPECT_EQ(school.employeesCount, 0);
  EXPECT_TRUE(school.featureList.isEmpty());
  EXPECT_TRUE(school.enabledObjectGroups.empty());

  const Json written = school.toJson();
  // Keys are compared by position, so the written order is part of the contract: a field inserted
  // in the middle shifts the later ones and fails these checks.
  const std::vector<std::string> keys = keysOf(written);
  ASSERT_EQ(keys.size(), 41u);
  EXPECT_EQ(keys.front(), "id");
  EXPECT_EQ(keys[3], "contact_whats_app");
  EXPECT_EQ(keys[17], "hide_logbook_for_wrong_educations");
  EXPECT_EQ(keys[37], "features");
  EXPECT_EQ(keys.back(), "edges");
  // Three texts, one boolean and two counters are set; the two lists are empty; the rest null.
  Json fields = written;
  // The relations have their own test. Without them 40 of the 41 keys remain, and 32 + 2 + 6
  // accounts for all of them.
  fields.erase("edges");
  EXPECT_EQ(countValues(fields), (ValueCounts{.nulls = 32, .emptyArrays = 2, .others = 6}));
}

TEST(DrivingSchoolModels, RelationObjectWithoutEdgesHasEmptyListsAndNullSingles) {
  // With no "edges" key at all, list relations start as empty lists and single relations as null,
  // which gives 47 + 13 = 60. The loop below names all 13 single ones, so a list turned into a
  // single relation, or the reverse, is noticed.
  const Json edges = read<DrivingSchool>("{}").toJson()["edges"];
  ASSERT_EQ(edges.size(), 60u);
  EXPECT_EQ(countValues(edges), (ValueCounts{.nulls = 13, .emptyArrays = 47, .others = 0}));
  EXPECT_EQ(keysOf(edges).front(), "country");
  EXPECT_EQ(keysOf(edges)[29], "sign_up_form");
  EXPECT_EQ(keysOf(edges)[57], "tamrisk_databases");
  EXPECT_EQ(keysOf(edges).back(), "driving_school_features");
  for (const char* single :
       {"country", "learning_algorithm", "logo", "profile_picture", "message_sender", "order_number_accounting_group",
        "invoice_number_accounting_group", "customer_number_accounting_group", "driving_school_employee_group",
        "coupon_number_group", "license_owner", "app_white_label", "nuvra_order_group"})
    EXPECT_TRUE(edges[single].is_null()) << single;
}

TEST(DrivingSchoolModels, PresentEmptyEdgesLeaveEveryRelationNull) {
  // Once "edges" is present, a relation missing from it counts as not loaded: lists become null
  // instead of empty. The written form keeps this, so all 60 values are null here, against 13 when
  // the key is absent.
  const auto school = read<DrivingSchool>(R"({"edges":{}})");
  EXPECT_TRUE(school.edges.students.isNull());
  EXPECT_TRUE(school.edges.tamRiskDatabases.isNull());
  const Json edges = school.toJson()["edges"];
  EXPECT_EQ(countValues(edges), (ValueCounts{.nulls = 60, .emptyArrays = 0, .others = 0}));
}

TEST(DrivingSchoolModels, RelationsReadTheirTargets) {
  // The logo and the profile picture get different widths so that a mix-up of the two relations
  // would be seen.
  const auto school = read<DrivingSchool>(R"({"edges":{
      "sign_up_form":[{"id":"f1"}],
      "logo":{"id":"logo","width":10},
      "profile_picture":{"id":"pic","width":20},
      "app_white_label":{"id":"w","name_in_app":"Fahrschule"},
      "features":[{"id":4,"feature":"/logbook"}]}})");
  EXPECT_EQ(school.edges.signUpForm.size(), 1u);
  ASSERT_NE(school.edges.logo, nullptr);
  ASSERT_NE(school.edges.profilePicture, nullptr);
  EXPECT_EQ(school.edges.logo->width, 10);
  EXPECT_EQ(school.edges.profilePicture->width, 20);
  ASSERT_NE(school.edges.appWhiteLabel, nullptr);
  EXPECT_EQ(school.edges.appWhiteLabel->nameInApp, "Fahrschule");
  ASSERT_EQ(school.edges.features.size(), 1u);
  EXPECT_EQ(school.edges.features.items()[0].feature, "/logbook");

  // A relation of the wrong shape fails at the relation itself, whether an object stands where a
  // list belongs or a list where an object belongs. A bad element adds its zero-based index to the
  // path, and a bad field inside an element adds its name as well.
  EXPECT_EQ(failurePath<DrivingSchool>(R"({"edges":{"sign_up_form":{"id":"f1"}}})"), "$.edges.sign_up_form");
  EXPECT_EQ(failurePath<DrivingSchool>(R"({"edges":{"logo":[]}})"), "$.edges.logo");
  EXPECT_EQ(failurePath<DrivingSchool>(R"({"edges":{"students":[{"id":"s"},"s2"]}})"), "$.edges.students[1]");
  EXPECT_EQ(failurePath<DrivingSchool>(R"({"edges":{"students":[{"active":"yes"}]}})"), "$.edges.students[0].active");
}

TEST(DrivingSchoolModels, NumbersAndFeatureFieldsByKind) {
  // Whole-number fields accept a real and cut off the fraction, so 12.9 becomes 12 and is not
  // rounded to 13. An absent optional number stays empty instead of becoming 0.
  EXPECT_EQ(read<DrivingSchool>(R"({"max_debt":12.9})").maxDebt, 12);
  EXPECT_EQ(read<DrivingSchool>("{}").maxDebt, std::nullopt);
  EXPECT_EQ(read<DrivingSchool>(R"({"lat":48})").lat, 48.0);

  // The entity's "features" is one text; the transfer record's is the list of paths.
  EXPECT_EQ(read<DrivingSchool>(R"({"features":"a,b"})").features, "a,b");
  EXPECT_TRUE(readFails<DrivingSchool>(R"({"features":["a"]})"));
  // The list is kept as received, with its order and the repeated "/b"; nothing sorts or removes
  // duplicates.
  EXPECT_EQ(read<V2DrivingSchool>(R"({"learning_algorithm":{},"features":["/b","/a","/b"]})").features,
            (QStringList{"/b", "/a", "/b"}));
  EXPECT_TRUE(readFails<V2DrivingSchool>(R"({"learning_algorithm":{},"features":"/a"})"));
  EXPECT_EQ(failurePath<V2DrivingSchool>(R"({"learning_algorithm":{},"features":["/a",1]})"), "$.features[1]");
  EXPECT_EQ(failurePath<DrivingSchool>(R"({"feature_list":[true]})"), "$.feature_list[0]");
  EXPECT_EQ(failurePath<DrivingSchool>(R"({"enabled_object_groups":[1]})"), "$.enabled_object_groups[0]");
}

TEST(DrivingSchoolModels, TransferSchoolNeedsItsLearningAlgorithm) {
  // The algorithm is the one required part. Absent, null and a list in its place all fail the
  // read, while an empty object is enough, as the successful read below shows.
  EXPECT_TRUE(readFails<V2DrivingSchool>("{}"));
  EXPECT_TRUE(readFails<V2DrivingSchool>(R"({"learning_algorithm":null})"));
  EXPECT_TRUE(readFails<V2DrivingSchool>(R"({"learning_algorithm":[]})"));
  // A white label without its calendar colours fails the school that carries it.
  EXPECT_TRUE(readFails<V2DrivingSchool>(R"({"learning_algorithm":{},"white_label":{}})"));

  const auto school = read<V2DrivingSchool>(R"({"learning_algorithm":{}})");
  EXPECT_EQ(school.id, "");
  EXPECT_EQ(school.name, "");
  EXPECT_TRUE(school.features.isEmpty());
  EXPECT_EQ(school.logo, nullptr);
  EXPECT_EQ(school.whiteLabel, nullptr);
  EXPECT_EQ(school.color, std::nullopt);
  const Json written = school.toJson();
  ASSERT_EQ(written.size(), 29u);
  EXPECT_EQ(keysOf(written)[7], "contact_phone");
  EXPECT_EQ(keysOf(written)[11], "contact_whats_app");
  // The three other values are the empty id, the empty name and the algorithm object; the empty
  // list is "features". Together with 25 nulls they make up the 29 keys.
  EXPECT_EQ(countValues(written), (ValueCounts{.nulls = 25, .emptyArrays = 1, .others = 3}));
}

TEST(DrivingSchoolModels, SchoolBuiltInCodeWritesNullsForWhatItLacks) {
  V2DrivingSchool school;
  // The required algorithm is taken from a minimal parsed school, which saves building one by
  // hand. What is not assigned here must be written as null.
  school.learningAlgorithm = read<V2DrivingSchool>(R"({"learning_algorithm":{}})").learningAlgorithm;
  school.id = "ds1";
  school.name = "Fahrschule Mitte";
  school.features = {"/logbook"};
  const Json written = school.toJson();
  EXPECT_EQ(written["id"], "ds1");
  EXPECT_EQ(written["features"], Json::parse(R"(["/logbook"])"));
  // Compared with the parsed minimal school, the only shift is "features": with one entry it moves
  // from the empty lists to the other values, so 1 and 3 become 0 and 4 while the nulls stay at
  // 25.
  EXPECT_EQ(countValues(written), (ValueCounts{.nulls = 25, .emptyArrays = 0, .others = 4}));
}

TEST(DrivingSchoolModels, WrittenRecordsReadBackUnchanged) {
  // The nested country has no dates in the text and takes the reading time for them, so the clock
  // is held still to give the same record on every run.
  ScopedDateTimeClock clock(kReadingTime);
  const char* school = R"({"id":"ds1","name":"Mitte","contact_phone":"+43 1","lat":48.2,"max_debt":300,
      "created_at":"2024-05-01T10:00:00+02:00","students_count":12,"feature_list":["/a"],"features":"x",
      "edges":{"country":{"id":"AT"},"students":[{"id":"s1","firstname":"Anna"}]}})";
  const char* transfer = R"({"id":"ds1","name":"Mitte","features":["/logbook"],"logo":{"id":"l","width":3},
      "learning_algorithm":{"name":"default"},"white_label":{"name_in_app":" App ",
      "appointments_color_scheme":{"use_lesson_specific_colors":true}},"min_goal_percentage":0.8})";
  const Json schoolJson = read<DrivingSchool>(school).toJson();
  // Times are written in UTC with milliseconds, so 10:00 at +02:00 becomes 08:00Z. The first write
  // may therefore differ from the input text.
  EXPECT_EQ(schoolJson["created_at"], "2024-05-01T08:00:00.000Z");
  // For that reason the comparison is between the first and the second written form: once
  // normalised, a record must not change in a further pass.
  EXPECT_EQ(read<DrivingSchool>(schoolJson.dump()).toJson(), schoolJson);
  const Json transferJson = read<V2DrivingSchool>(transfer).toJson();
  EXPECT_EQ(read<V2DrivingSchool>(transferJson.dump()).toJson(), transferJson);
  const Json feature = read<DrivingSchoolFeature>(R"({"id":"f","added_at":"2024-05-01","feature_id":3})").toJson();
  EXPECT_EQ(read<DrivingSchoolFeature>(feature.dump()).toJson(), feature);
  const Json restriction = read<DrivingSchoolFeatureRestriction>(
                               R"({"id":2,"restriction":"student","edges":{"designations":[{"id":1,"value":"x"}]}})")
                               .toJson();
  EXPECT_EQ(read<DrivingSchoolFeatureRestriction>(restriction.dump()).toJson(), restriction);
}

TEST(DrivingSchoolModels, FeatureJoinAndRestrictionRecords) {
  // An id is read strictly and refuses 2.0 although the value is whole, while "feature_id" accepts
  // the same number and yields 2.
  EXPECT_TRUE(readFails<DrivingSchoolFeatureRestriction>(R"({"id":2.0})"));
  EXPECT_EQ(read<DrivingSchoolFeature>(R"({"feature_id":2.0})").featureID, 2);

  const auto bare = read<DrivingSchoolFeatureRestriction>(R"({"id":2})");
  // Same rule as for the school: without "edges" the list is empty but not null, and with an empty
  // "edges" it is null. Checking only the size would not tell the two apart.
  EXPECT_FALSE(bare.edges.designations.isNull());
  EXPECT_EQ(bare.edges.designations.size(), 0u);
  EXPECT_TRUE(read<DrivingSchoolFeatureRestriction>(R"({"id":2,"edges":{}})").edges.designations.isNull());

  const auto join = read<DrivingSchoolFeature>("{}");
  EXPECT_EQ(join.edges.drivingSchool, nullptr);
  EXPECT_EQ(join.edges.feature, nullptr);
  EXPECT_EQ(join.addedAt, std::nullopt);
}

}  // namespace
