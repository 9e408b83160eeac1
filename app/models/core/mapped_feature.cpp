/*
 * Turns restrictions into text, tests a feature's path against a school's list and holds the list
 * of all features.
 */
#include "mapped_feature.h"

QString toString(MappedFeatureRestriction restriction) {
  // There is no default branch, so the compiler can warn when a new enum value is not handled
  // here.
  switch (restriction) {
    case MappedFeatureRestriction::student:
      return QStringLiteral("MappedFeatureRestriction.student");
    case MappedFeatureRestriction::employee:
      return QStringLiteral("MappedFeatureRestriction.employee");
  }
  Q_UNREACHABLE();
  return {};
}

// A parent does not cover its children: "/driving_school_tab" in the list does not switch on
// "/driving_school_tab/students".
bool MappedFeature::isListedIn(const QStringList& paths) const { return paths.contains(path, Qt::CaseSensitive); }

// Built on the first call and shared afterwards. A new feature needs an entry here and a larger
// array size in both places; a size raised without an entry would leave one with an empty path.
const std::array<MappedFeature, 24>& MappedFeature::catalogue() {
  static const std::array<MappedFeature, 24> all{
      drivingSchoolTab,
      drivingSchoolTabStudents,
      studentAppointments,
      drivingLessonShowEmployees,
      drivingLessonShowVehicles,
      drivingLessonShowLocation,
      drivingLessonShowTrack,
      courseLessonShowEmployees,
      courseLessonShowLocation,
      courseLessonShowTopics,
      courseLessonShowEndTime,
      courseLessonShowAlternativeAppointments,
      examShowEmployees,
      examShowVehicles,
      examShowLocation,
      employeeAppointments,
      logbook,
      feedbackDrivingSchool,
      feedbackDrivingLesson,
      feedbackCourseLesson,
      questionViewHints,
      questionViewExplanations,
      appFeedbackDialog,
      appReviewDialog,
  };
  return all;
}
