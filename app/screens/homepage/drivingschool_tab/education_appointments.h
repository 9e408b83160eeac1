#pragma once
// The learner's appointments as one list: deadlines, driving lessons, course lessons and exams
// of the education view, each with its state and white-label colours, the course lessons the
// learner is shown, and the grouping by month. Entries point into the view they were built
// from and live no longer than it.

#include "utils/themes/color/color_math.h"

#include "models/runtime/date_time.h"

#include <QString>

#include <optional>
#include <vector>

class V2DrivingSchool;
class V2StudentEducation;
class V2StudentEducationCourseLesson;
class V2StudentEducationCurriculum;
class V2StudentEducationDrivingLesson;
class V2StudentExam;
class V2StudentMultiphaseTraining;

namespace morvik {

class ApiProvider;

enum class AppointmentType { todayNothing, exam, drivingLesson, courseLesson, mpa };
enum class AppointmentState { done, open, missed, info };

struct Appointment {
  AppointmentType type = AppointmentType::todayNothing;
  QString iconPath;  // empty: none
  QString title;
  QString label;
  QString reservedLabel;
  QString missedLabel;
  DateTime start;
  std::optional<DateTime> end;
  AppointmentState state = AppointmentState::open;
  std::optional<color::Argb> backgroundColor;
  std::optional<color::Argb> foregroundColor;
  const V2StudentEducationCourseLesson* courseLesson = nullptr;
  const V2StudentEducationDrivingLesson* drivingLesson = nullptr;
  const V2StudentExam* exam = nullptr;
  const V2StudentMultiphaseTraining* multiphaseTraining = nullptr;
};

// The entries of the view in their building order, coloured and with the past rule applied.
std::vector<Appointment> parseAppointments(const ApiProvider& store, const V2StudentEducation& education,
                                           bool markReserved);
// The course lessons the list shows, sorted by start when suggestions were considered.
std::vector<Appointment> applyCourseLessonVisibility(std::vector<Appointment> appointments,
                                                     const V2StudentEducation& education, bool showAllCourseLessons,
                                                     bool suggestForUncoveredCurricula);

struct AppointmentGroup {
  QString label;  // "Dezember 2026"
  std::vector<Appointment> appointments;
};
// Adds the placeholder for today when no entry falls on it, sorts by start and groups by the
// local month, groups in chronological order.
std::vector<AppointmentGroup> groupAppointments(const QString& languageId, std::vector<Appointment> appointments);

// Year, month and day of both values in local time.
bool isSameLocalDate(const DateTime& a, const DateTime& b);
// A date without time of day: sent as local midnight in UTC, 22:00 or 23:00 with minute 0.
bool isDateOnly(const DateTime& value);
// Reserved, not done, and the local day of its start has ended.
bool isMissed(const V2StudentEducationCourseLesson& lesson);
// The description, or the abbreviation and the description when the description neither holds
// the abbreviation nor starts with a code such as "B01".
QString mappedTitle(const V2StudentEducationCurriculum& curriculum);

struct AppointmentColors {
  color::Argb foreground = 0;
  color::Argb background = 0;
};
// The theme's colours the cards are drawn against.
struct CalendarTheme {
  color::Argb cardColor = 0xFFFFFFFF;
  color::Argb primary = 0xFF6750A4;
  color::Argb onSurface = 0xFF1C1B1F;
  bool light = true;
};
AppointmentColors displayColors(const Appointment& appointment, const CalendarTheme& theme,
                                const V2DrivingSchool& school);
// A text colour that stands out from the background; the fallback on a transparent one.
color::Argb foregroundFor(color::Argb background, color::Argb fallback);

}  // namespace morvik
