// The one-time move of old keys to their current names.

#include "preference_fixture.h"

using namespace morvik;
using namespace morvik::test;
namespace Preferences = storage::Preferences;

namespace {

// SetUp has built a store over a path without a file. The first read loads it, finds nothing to
// move and records version 1, so the file holds that one entry.
TEST_F(PreferenceTest, FreshInstallationOnlyWritesTheVersion) {
  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);
  EXPECT_EQ(fileJson(), nlohmann::ordered_json({{"migration_version", 1}}));
}

TEST_F(PreferenceTest, VersionZeroMovesOldKeysInTheirKinds) {
  writeFile(R"({"migration_version": 0, "themeMode": 2, "questionScreenFontSize": 1.5,
               "dialog_DialogOption.homescreen": true, "examCode": "K-1", "theme_mode": 0})");
  // The file was written behind the back of the store made in SetUp, so a new store is needed to
  // read it.
  restart();

  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);  // overwrites the new key
  EXPECT_EQ(runTask(Preferences::questionScreenFontSize().value()), 1.5);
  EXPECT_EQ(runTask(Preferences::dialogHomescreen().value()), true);
  EXPECT_EQ(runTask(Preferences::examCode().value()), u"K-1"_qs);
  // The old names must be gone after the move. "themeMode" with 2 has replaced "theme_mode" with
  // 0, so the old key wins when both exist.
  const auto json = fileJson();
  EXPECT_FALSE(json.contains("themeMode"));
  EXPECT_FALSE(json.contains("dialog_DialogOption.homescreen"));
  EXPECT_EQ(json["migration_version"], 1);
}

// A file without a version is treated like version 0. The old password changes its place as well
// as its name: it moves out of the file into the protector as "exam_password".
TEST_F(PreferenceTest, MissingVersionWithOldKeysMigratesAndProtectsTheOldPassword) {
  writeFile(R"({"password": "exam-pw", "activated": true, "backgroundPerm": false})");
  restart();

  EXPECT_EQ(runTask(Preferences::examPassword().value()), u"exam-pw"_qs);
  EXPECT_EQ(runTask(Preferences::examActivated().value()), true);
  EXPECT_EQ(protector->secrets.value(u"exam_password"_qs), u"exam-pw"_qs);
  const auto json = fileJson();
  // Searches the raw text, so the password would be found under whatever key it stood.
  EXPECT_FALSE(fileText().contains("exam-pw"));
  EXPECT_FALSE(json.contains("password"));
  EXPECT_EQ(json["background_perm"], false);
  EXPECT_EQ(json["migration_version"], 1);
}

TEST_F(PreferenceTest, OldPasswordStaysUntilItsProtectedWriteSucceeded) {
  writeFile(R"({"password": "exam-pw", "themeMode": 2})");
  // The protector refuses the password, but the theme still moves; one entry that cannot be moved
  // does not hold up the others.
  protector->failing = true;
  restart();
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
  EXPECT_TRUE(protector->secrets.isEmpty());
  EXPECT_EQ(fileJson()["password"], "exam-pw");  // not lost

  protector->failing = false;
  // The next start tries again and finds the password still under its old key. Only after the
  // protected write does the entry leave the file.
  restart();
  EXPECT_EQ(runTask(Preferences::examPassword().value()), u"exam-pw"_qs);
  EXPECT_EQ(protector->secrets.value(u"exam_password"_qs), u"exam-pw"_qs);
  EXPECT_FALSE(fileText().contains("exam-pw"));
  EXPECT_EQ(fileJson()["migration_version"], 1);
}

// At version 1 the old key is neither read nor removed, so the theme counts as unset although
// "themeMode" holds 2.
TEST_F(PreferenceTest, CurrentVersionMovesNothing) {
  writeFile(R"({"migration_version": 1, "themeMode": 2})");
  restart();

  EXPECT_EQ(runTask(Preferences::themeMode().value()), std::nullopt);
  EXPECT_EQ(fileJson()["themeMode"], 2);
}

TEST_F(PreferenceTest, MigrationRunsOncePerProcess) {
  writeFile(R"({"migration_version": 0, "themeMode": 2})");
  restart();
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
  // An old key written after the migration stays where it is.
  runTask(storage::IntPreference(u"themeMode"_qs).set(3));
  EXPECT_EQ(runTask(Preferences::themeMode().value()), 2);
  // The preference made here uses the old name directly. Both keys now exist side by side, 2 under
  // the new name and 3 under the old one.
  EXPECT_EQ(runTask(storage::IntPreference(u"themeMode"_qs).value()), 3);
}

}  // namespace
