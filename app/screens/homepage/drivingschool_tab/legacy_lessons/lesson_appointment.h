#pragma once
// What a calendar hands to a legacy lesson page: the tapped entry's times and its lesson record.
// The records stay owned by whoever holds the parsed answer (the pointers share it); the pages
// write new signatures and training-card values into them.

#include "models/course_lesson.h"
#include "models/driving_lesson.h"
#include "models/runtime/date_time.h"

#include <QMetaType>

#include <memory>

namespace morvik::lessons {

struct LessonAppointment {
  std::shared_ptr<CourseLesson> courseLesson;
  std::shared_ptr<DrivingLesson> drivingLesson;
  DateTime from;
  DateTime to;
};

}  // namespace morvik::lessons

Q_DECLARE_METATYPE(morvik::lessons::LessonAppointment)
