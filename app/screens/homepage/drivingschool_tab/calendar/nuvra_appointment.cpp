/*
 * Gives an entry the id of its source record: the first record pointer that is set answers, and
 * the course is not consulted.
 */
#include "nuvra_appointment.h"

#include "models/course_lesson.h"
#include "models/driving_lesson.h"
#include "models/employee_time_entry.h"
#include "models/exam_list.h"

namespace morvik {

QString NuvraAppointment::id() const {
  if (courseLesson) return courseLesson->id;
  if (drivingLesson) return drivingLesson->id;
  if (examList) return examList->id;
  if (employeeTimeEntry) return employeeTimeEntry->id;
  return {};
}

}  // namespace morvik
