/*
 * Checks how the app configuration, feature and version records read JSON and write it back. Most
 * cases read an empty or small object, look at the defaults and then compare the written text,
 * where key order counts as well. Others expect a read to fail and check the path of the value at
 * fault. Records that nest themselves, such as a feature and its parents, are followed through
 * several levels.
 */
#include "core_model_test_support.h"

#include "models/app_platform.h"
#include "models/app_type.h"
#include "models/app_version.h"
#include "models/driving_school_feature_restriction.h"
#include "models/feature.h"
#include "models/feature_platform.h"
#include "models/v2_app_config.h"

#include <gtest/gtest.h>

using namespace core_test;

namespace {

TEST(AppConfigModels, SettingsAnswer) {
  const auto empty = read<V2AppConfig>("{}");
  EXPECT_EQ(empty.minBuildNumber, 0);
  EXPECT_EQ(empty.toJson().dump(),
            R"({"min_build_number":0,"current_windows_build_number":0,"current_windows_build_log_size":0,)"
            R"("current_companion_build_number":0,"current_companion_build_log_size":0})");
  // A whole-number field takes a fraction and cuts it off, 812.9 to 812, but does not convert a
  // string.
  EXPECT_EQ(read<V2AppConfig>(R"({"min_build_number":812.9})").minBuildNumber, 812);
  EXPECT_EQ(failurePath<V2AppConfig>(R"({"min_build_number":"812"})"), "$.min_build_number");
}

TEST(AppConfigModels, EmptyFeature) {
  const auto feature = read<Feature>("{}");
  EXPECT_EQ(feature.id, 0);
  EXPECT_EQ(feature.feature, "");
  EXPECT_FALSE(feature.canBeDisabledOnUser);
  EXPECT_EQ(feature.featurePlatformID, std::nullopt);
  EXPECT_EQ(feature.createdAt, std::nullopt);
  const Json written = feature.toJson();
  EXPECT_EQ(keysOf(written), (std::vector<std::string>{"id", "feature", "can_be_disabled_on_user",
                                                       "feature_platform_id", "created_at", "edges"}));
  EXPECT_TRUE(written["feature_platform_id"].is_null());
  EXPECT_EQ(keysOf(written["edges"]),
            (std::vector<std::string>{"restricted_to", "designations", "descriptions", "parent", "features",
                                      "incompatible_with", "requires", "driving_schools", "feature_platform",
                                      "driving_school_features"}));
  // Leaving out edges and sending it empty are different. Without the key the relation lists are
  // written as 7 empty arrays and the other 3 relations as null; with an empty object all 10 are
  // null, because the lists count as not sent.
  EXPECT_EQ(countValues(written["edges"]), (ValueCounts{.nulls = 3, .emptyArrays = 7, .others = 0}));
  EXPECT_EQ(countValues(read<Feature>(R"({"edges":{}})").toJson()["edges"]),
            (ValueCounts{.nulls = 10, .emptyArrays = 0, .others = 0}));
}

TEST(AppConfigModels, FeatureParentChainReadsAndWritesWhole) {
  const char* json = R"({"id":3,"feature":"/a/b","edges":{"parent":{"id":2,"feature":"/a","edges":{
      "parent":{"id":1,"feature":"/"},"restricted_to":{"id":1,"restriction":"student"}}}}})";
  const auto feature = read<Feature>(json);
  // Each level is asserted before the next is followed, since a missing parent is a null pointer.
  ASSERT_NE(feature.edges.parent, nullptr);
  ASSERT_NE(feature.edges.parent->edges.parent, nullptr);
  EXPECT_EQ(feature.edges.parent->edges.parent->feature, "/");
  EXPECT_EQ(feature.edges.parent->edges.restrictedTo->restriction, "student");
  const Json written = feature.toJson();
  // Feature 1 came without edges, so its designations are written as an empty array. Feature 2
  // came with edges but no designations, so there they are null.
  EXPECT_EQ(written["edges"]["parent"]["edges"]["parent"]["edges"]["designations"], Json::array());
  EXPECT_TRUE(written["edges"]["parent"]["edges"]["designations"].is_null());
  // The difference between null and an empty array has to survive a second read as well.
  EXPECT_EQ(read<Feature>(written.dump()).toJson(), written);
  // A wrong kind deep inside the chain fails the outermost read.
  EXPECT_EQ(failurePath<Feature>(R"({"edges":{"parent":{"edges":{"parent":{"id":1.5}}}}})"),
            "$.edges.parent.edges.parent.id");
}

TEST(AppConfigModels, VersionsPlatformsAndTypes) {
  const auto version = read<AppVersion>("{}");
  EXPECT_EQ(version.id, 0);
  EXPECT_EQ(version.appTypeID, 0);
  EXPECT_EQ(version.version, "");
  // Both relations are single records, so they are written as null; the lists of the types below
  // are written as empty arrays.
  EXPECT_EQ(version.toJson().dump(),
            R"({"id":0,"version":"","build":"","app_type_id":0,"app_platform_id":0,"created_at":null,)"
            R"("edges":{"app_type":null,"app_platform":null}})");
  // The id is stricter than other whole-number fields: 4.0 fails here, while app_type_id reads it
  // as 4.
  EXPECT_TRUE(readFails<AppVersion>(R"({"id":4.0})"));
  EXPECT_EQ(read<AppVersion>(R"({"app_type_id":4.0})").appTypeID, 4);
  EXPECT_EQ(failurePath<AppVersion>(R"({"build":123})"), "$.build");

  EXPECT_EQ(read<AppPlatform>("{}").toJson().dump(), R"({"id":0,"platform":"","created_at":null,"updated_at":null,)"
                                                     R"("edges":{"designations":[],"app_versions":[]}})");
  EXPECT_EQ(read<AppType>("{}").toJson().dump(), R"({"id":0,"type":"","created_at":null,"updated_at":null,)"
                                                 R"("edges":{"designations":[],"app_versions":[]}})");
  EXPECT_EQ(read<FeaturePlatform>("{}").toJson().dump(),
            R"({"id":0,"platform":"","created_at":null,"edges":{"designations":[],"features":[]}})");
}

}  // namespace
