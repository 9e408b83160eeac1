#pragma once
// Small records for the calendar tests: times in Vienna and entries of one kind.

#include "models/runtime/date_time.h"
#include "nuvra_appointment.h"

#include "models/driving_lesson.h"

#include <memory>

namespace morvik::test {

inline DateTime vienna(int year, int month, int day, int hour = 0, int minute = 0) {
  return *DateTime::fromParts(year, month, day, hour, minute, 0, 0, false);
}

inline DateTime utc(const char* text) { return *DateTime::parse(QString::fromLatin1(text)); }

// A driving-lesson entry with this id and these times.
inline NuvraAppointment entry(const char* id, DateTime from, DateTime to) {
  NuvraAppointment appointment;
  auto lesson = std::make_shared<DrivingLesson>();
  lesson->id = QString::fromLatin1(id);
  appointment.drivingLesson = std::move(lesson);
  appointment.eventName = QString::fromLatin1(id);
  appointment.from = from;
  appointment.to = to;
  return appointment;
}

}  // namespace morvik::test
