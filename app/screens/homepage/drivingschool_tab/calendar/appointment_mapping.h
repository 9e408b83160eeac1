#pragma once
// Turning lessons, exam lists and time entries into calendar entries: subject, second line,
// place, times (lessons end on their start's day) and the colour of their kind and state.
// Every record is handed over as a pointer that shares ownership of its reply.

#include "nuvra_appointment.h"

#include <memory>
#include <vector>

class EmployeeAppointments;
class Student;

namespace morvik {

// The start's local date with the end's local time of day (millisecond and microsecond of the
// start), never before the start: a lesson over local midnight ends at that midnight.
DateTime remapEndToStartDay(const DateTime& start, const DateTime& end);

// Two hours before `now`, local; today at 00:00 when that falls on the day before.
DateTime nowTwoHoursAgo(const DateTime& now);

// The time a day view's top shows at, moved up to the start of an appointment of that day that
// is on then (and so on, for one on at that start), so that its title is not cut off above.
DateTime startOfAppointmentsOn(const DateTime& top, const std::vector<NuvraAppointment>& appointments);

// "dd.MM.yyyy" of the local date.
QString appointmentsRequestDate(const DateTime& value);

// Times in local presentation; `now` decides what is past.
NuvraAppointment mapDrivingLesson(std::shared_ptr<DrivingLesson> lesson, const DateTime& now);
// `course` is the course that lists the lesson (its name is the second line), else null.
// `attendee` is the learner whose attendance colours a past lesson; empty: the first listed.
NuvraAppointment mapCourseLesson(std::shared_ptr<CourseLesson> lesson, std::shared_ptr<const Course> course,
                                 const QString& attendee, const DateTime& now);
NuvraAppointment mapExamList(std::shared_ptr<ExamList> examList, const DateTime& now);
NuvraAppointment mapEmployeeTimeEntry(std::shared_ptr<EmployeeTimeEntry> entry);

// An employee's reply: the courses' lessons (with their course), the exam lists, the driving
// lessons and the time entries, in that order.
std::vector<NuvraAppointment> mapEmployeeAppointments(const std::shared_ptr<EmployeeAppointments>& reply,
                                                      const DateTime& now);
// A learner's details: course lessons (coloured by this learner's attendance), exam lists, driving
// lessons; absent edges count as empty.
std::vector<NuvraAppointment> mapStudentAppointments(const std::shared_ptr<Student>& student, const DateTime& now);

}  // namespace morvik
