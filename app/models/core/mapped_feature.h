/*
 * Defines the feature flags as compile-time constants, each pairing a path with the kind of user
 * it is meant for. A view takes a constant and asks isListedIn() with the school's paths. That
 * test looks at the path alone, so the restriction has to be checked separately by whoever needs
 * it. The catalogue in the source file repeats the constants as a list and must be kept in step
 * with them.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The kind of user a feature is offered to. Never sent to the back-end.
enum class MappedFeatureRestriction { student, employee };

// "MappedFeatureRestriction." followed by the value's name.
QString toString(MappedFeatureRestriction restriction);

// One feature flag that the views test against the paths listed in the learner's school
// ("features" of V2DrivingSchool). Only the constants below exist; none is built from data.
struct MappedFeature {
  // A view, not a copy: it points at a string literal, which lives as long as the program, so
  // copying a MappedFeature is cheap and leaves no dangling text.
  QStringView path;
  // None: offered to everybody whose school lists the path.
  std::optional<MappedFeatureRestriction> restriction;

  // Exact, case-sensitive comparison with each listed path.
  bool isListedIn(const QStringList& paths) const;

  // The constants are only declared here, because the struct is still incomplete inside its own
  // body; their values follow below it.
  static const MappedFeature drivingSchoolTab;
  static const MappedFeature drivingSchoolTabStudents;
  static const MappedFeature studentAppointments;
  // From here to examShowLocation, each flag governs one detail of one kind of appointment, and
  // the three kinds do not share flags: showing the location takes a separate path for driving
  // lessons, course lessons and exams.
  static const MappedFeature drivingLessonShowEmployees;
  static const MappedFeature drivingLessonShowVehicles;
  static const MappedFeature drivingLessonShowLocation;
  static const MappedFeature drivingLessonShowTrack;
  static const MappedFeature courseLessonShowEmployees;
  static const MappedFeature courseLessonShowLocation;
  static const MappedFeature courseLessonShowTopics;
  static const MappedFeature courseLessonShowEndTime;
  static const MappedFeature courseLessonShowAlternativeAppointments;
  static const MappedFeature examShowEmployees;
  static const MappedFeature examShowVehicles;
  static const MappedFeature examShowLocation;
  // The one feature restricted to employees.
  static const MappedFeature employeeAppointments;
  static const MappedFeature logbook;
  static const MappedFeature feedbackDrivingSchool;
  static const MappedFeature feedbackDrivingLesson;
  static const MappedFeature feedbackCourseLesson;
  // Like drivingSchoolTab, the two question view flags carry no restriction.
  static const MappedFeature questionViewHints;
  static const MappedFeature questionViewExplanations;
  static const MappedFeature appFeedbackDialog;
  static const MappedFeature appReviewDialog;

  // Every feature the system tests, in the order above.
  static const std::array<MappedFeature, 24>& catalogue();
};

// Being inline, the constants can be defined in this header and included from many sources while
// each remains a single object.
inline constexpr MappedFeature MappedFeature::drivingSchoolTab{u"/driving_school_tab", std::nullopt};
// The path repeats its parent's as a prefix, but only as text: no code here derives one from the
// other, so renaming a parent means editing each child.
inline constexpr MappedFeature MappedFeature::drivingSchoolTabStudents{u"/driving_school_tab/students",
                                                                       MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::studentAppointments{u"/driving_school_tab/students/appointments",
                                                                  MappedFeatureRestriction::student};
// Paths must match the school's entries character for character. A typing error would not fail to
// compile; the feature would simply never be found in the list.
inline constexpr MappedFeature MappedFeature::drivingLessonShowEmployees{
    u"/driving_school_tab/students/appointments/driving_lessons/show_employees", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::drivingLessonShowVehicles{
    u"/driving_school_tab/students/appointments/driving_lessons/show_vehicles", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::drivingLessonShowLocation{
    u"/driving_school_tab/students/appointments/driving_lessons/show_location", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::drivingLessonShowTrack{
    u"/driving_school_tab/students/appointments/driving_lessons/show_track", MappedFeatureRestriction::student};
// Course lessons have flags for topics, end time and alternative appointments, which driving
// lessons lack; those have vehicles and track instead.
inline constexpr MappedFeature MappedFeature::courseLessonShowEmployees{
    u"/driving_school_tab/students/appointments/course_lessons/show_employees", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::courseLessonShowLocation{
    u"/driving_school_tab/students/appointments/course_lessons/show_location", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::courseLessonShowTopics{
    u"/driving_school_tab/students/appointments/course_lessons/show_topics", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::courseLessonShowEndTime{
    u"/driving_school_tab/students/appointments/course_lessons/show_end_time", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::courseLessonShowAlternativeAppointments{
    u"/driving_school_tab/students/appointments/course_lessons/show_alternative_appointments",
    MappedFeatureRestriction::student};
// Exams use the same three endings as driving lessons, "show_employees", "show_vehicles" and
// "show_location", under their own "exams" segment.
inline constexpr MappedFeature MappedFeature::examShowEmployees{
    u"/driving_school_tab/students/appointments/exams/show_employees", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::examShowVehicles{
    u"/driving_school_tab/students/appointments/exams/show_vehicles", MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::examShowLocation{
    u"/driving_school_tab/students/appointments/exams/show_location", MappedFeatureRestriction::student};
// This path branches off at "employees", beside "students", so it is independent of the student
// appointments flag.
inline constexpr MappedFeature MappedFeature::employeeAppointments{u"/driving_school_tab/employees/appointments",
                                                                   MappedFeatureRestriction::employee};
inline constexpr MappedFeature MappedFeature::logbook{u"/logbook", MappedFeatureRestriction::student};
// The feedback flags sit under their own root, so a school can list feedback on driving lessons
// without listing the driving school tab.
inline constexpr MappedFeature MappedFeature::feedbackDrivingSchool{u"/feedback/driving_school",
                                                                    MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::feedbackDrivingLesson{u"/feedback/driving_lesson",
                                                                    MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::feedbackCourseLesson{u"/feedback/course_lesson",
                                                                   MappedFeatureRestriction::student};
// With std::nullopt the restriction is empty, so test it before reading its value.
inline constexpr MappedFeature MappedFeature::questionViewHints{u"/question_view/hints", std::nullopt};
inline constexpr MappedFeature MappedFeature::questionViewExplanations{u"/question_view/explanations", std::nullopt};
// The feedback dialog and the review dialog are listed separately, so either can be on without the
// other.
inline constexpr MappedFeature MappedFeature::appFeedbackDialog{u"/nuvra_app_feedback/feedback_dialog",
                                                                MappedFeatureRestriction::student};
inline constexpr MappedFeature MappedFeature::appReviewDialog{u"/nuvra_app_feedback/review_dialog",
                                                              MappedFeatureRestriction::student};
