#pragma once
// One calendar entry: what the calendars draw (subject, second line, place, times, colour) and
// the record it was made from. The record lives in the reply it came with, which the entry keeps
// alive, so the lesson pages opened from an entry write into the records it holds.

#include "models/runtime/date_time.h"

#include <QMetaType>
#include <QRgb>
#include <QString>

#include <memory>
#include <optional>

class Course;
class CourseLesson;
class DrivingLesson;
class EmployeeTimeEntry;
class ExamList;

namespace morvik {

inline constexpr QRgb kAppointmentGreen = 0xFF34C759;
inline constexpr QRgb kAppointmentOrange = 0xFFFF9500;
inline constexpr QRgb kAppointmentRed = 0xFFFF3B30;

struct NuvraAppointment {
  QString eventName;
  std::optional<QString> description;
  std::optional<QString> location;
  DateTime from;
  DateTime to;
  QRgb background = kAppointmentOrange;
  bool isAllDay = false;

  // Exactly one is set; each shares ownership of the reply that holds it.
  std::shared_ptr<CourseLesson> courseLesson;
  std::shared_ptr<const Course> course;  // the course that lists the course lesson, when known
  std::shared_ptr<DrivingLesson> drivingLesson;
  std::shared_ptr<ExamList> examList;
  std::shared_ptr<EmployeeTimeEntry> employeeTimeEntry;

  // The source record's id (course lesson, driving lesson, exam list, time entry; else empty).
  QString id() const;
};

}  // namespace morvik

Q_DECLARE_METATYPE(morvik::NuvraAppointment)
