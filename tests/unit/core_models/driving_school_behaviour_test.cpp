/*
 * Checks three rules that sit on top of the school models: which name is displayed for a school,
 * which feature paths the catalogue holds and how each is restricted, and how a feature is looked
 * up in a list of paths. The name cases are built as JSON and go through the ordinary model read,
 * so parsing and display rule are tested together. The catalogue and lookup tests work directly on
 * the static feature objects and plain string lists, with no JSON involved.
 */
#include "core_model_test_support.h"

#include "models/core/mapped_feature.h"
#include "models/core/v2_driving_school_extension.h"
#include "models/v2_driving_school.h"

#include <gtest/gtest.h>

#include <set>

using namespace core_test;

namespace {

// A null argument leaves the "white_label" key out entirely, while "" still writes a white label
// whose name is empty. The name is pasted into the JSON text without escaping, so it must already
// be valid inside a JSON string. The empty algorithm and colour scheme objects are needed because
// the school fails to read without them.
V2DrivingSchool schoolWithNameInApp(const char* nameInApp) {
  const std::string whiteLabel =
      nameInApp ? R"(,"white_label":{"appointments_color_scheme":{},"name_in_app":")" + std::string(nameInApp) + "\"}"
                : std::string();
  return read<V2DrivingSchool>(R"({"name":"Fahrschule Mitte","learning_algorithm":{})" + whiteLabel + "}");
}

TEST(DrivingSchoolBehaviour, DisplayNamePrefersANonBlankNameInApp) {
  struct Case {
    const char* nameInApp;  // null: no white label
    QString expected;
  };
  // The doubled backslashes reach the parser as JSON escapes, so that name becomes a real tab and
  // newline and counts as blank. Blankness only decides which name wins: "  Meine App " comes back
  // with its spaces untouched.
  const Case cases[] = {
      {nullptr, "Fahrschule Mitte"},  {"", "Fahrschule Mitte"},   {"   ", "Fahrschule Mitte"},
      {"\\t\\n", "Fahrschule Mitte"}, {"Meine App", "Meine App"}, {"  Meine App ", "  Meine App "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(V2DrivingSchoolExtension::displayName(schoolWithNameInApp(c.nameInApp)), c.expected)
        << (c.nameInApp ? c.nameInApp : "(no white label)");
}

TEST(DrivingSchoolBehaviour, CatalogueHoldsEveryTestedFeatureOnce) {
  using R = MappedFeatureRestriction;
  // The order matters, since the catalogue is compared with this table index by index. A nullopt
  // stands for a feature without a restriction.
  const std::pair<const char16_t*, std::optional<R>> expected[] = {
      {u"/driving_school_tab", std::nullopt},
      {u"/driving_school_tab/students", R::student},
      {u"/driving_school_tab/students/appointments", R::student},
      {u"/driving_school_tab/students/appointments/driving_lessons/show_employees", R::student},
      {u"/driving_school_tab/students/appointments/driving_lessons/show_vehicles", R::student},
      {u"/driving_school_tab/students/appointments/driving_lessons/show_location", R::student},
      {u"/driving_school_tab/students/appointments/driving_lessons/show_track", R::student},
      {u"/driving_school_tab/students/appointments/course_lessons/show_employees", R::student},
      {u"/driving_school_tab/students/appointments/course_lessons/show_location", R::student},
      {u"/driving_school_tab/students/appointments/course_lessons/show_topics", R::student},
      {u"/driving_school_tab/students/appointments/course_lessons/show_end_time", R::student},
      {u"/driving_school_tab/students/appointments/course_lessons/show_alternative_appointments", R::student},
      {u"/driving_school_tab/students/appointments/exams/show_employees", R::student},
      {u"/driving_school_tab/students/appointments/exams/show_vehicles", R::student},
      {u"/driving_school_tab/students/appointments/exams/show_location", R::student},
      {u"/driving_school_tab/employees/appointments", R::employee},
      {u"/logbook", R::student},
      {u"/feedback/driving_school", R::student},
      {u"/feedback/driving_lesson", R::student},
      {u"/feedback/course_lesson", R::student},
      {u"/question_view/hints", std::nullopt},
      {u"/question_view/explanations", std::nullopt},
      {u"/nuvra_app_feedback/feedback_dialog", R::student},
      {u"/nuvra_app_feedback/review_dialog", R::student},
  };
  const auto& catalogue = MappedFeature::catalogue();
  // Must stop the test on a mismatch: the loop runs to the catalogue's size and would read past
  // the end of the table if the catalogue were longer.
  ASSERT_EQ(catalogue.size(), std::size(expected));
  std::set<QString> paths;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].path, QStringView(expected[i].first)) << i;
    EXPECT_EQ(catalogue[i].restriction, expected[i].second) << i;
    paths.insert(catalogue[i].path.toString());
  }
  // A set drops duplicates, so equal sizes mean no path occurs twice.
  EXPECT_EQ(paths.size(), catalogue.size());
}

TEST(DrivingSchoolBehaviour, PathsMatchOnlyExactly) {
  // Only the first entry is an exact path. The others differ from a real one by capital letters, a
  // trailing slash and a missing leading slash, and each must fail to match.
  const QStringList listed{"/logbook", "/Question_View/hints", "/feedback/driving_school/", "driving_school_tab"};
  EXPECT_TRUE(MappedFeature::logbook.isListedIn(listed));
  EXPECT_FALSE(MappedFeature::questionViewHints.isListedIn(listed));
  EXPECT_FALSE(MappedFeature::feedbackDrivingSchool.isListedIn(listed));
  EXPECT_FALSE(MappedFeature::drivingSchoolTab.isListedIn(listed));
  // A listed path does not switch on the features below it.
  EXPECT_FALSE(MappedFeature::drivingSchoolTabStudents.isListedIn({"/driving_school_tab"}));
  for (const MappedFeature& feature : MappedFeature::catalogue()) EXPECT_FALSE(feature.isListedIn({}));
}

TEST(DrivingSchoolBehaviour, RestrictionTextForm) {
  EXPECT_EQ(toString(MappedFeatureRestriction::student), "MappedFeatureRestriction.student");
  EXPECT_EQ(toString(MappedFeatureRestriction::employee), "MappedFeatureRestriction.employee");
}

}  // namespace
