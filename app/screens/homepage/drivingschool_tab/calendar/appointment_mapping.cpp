/*
 * Builds calendar entries from lessons, exam lists and time entries, and offers the time
 * arithmetic a day view needs. The two reply-level functions walk an employee's or a learner's
 * records and pass each to the mapper of its kind. Lessons and exam lists share lessonEntry, which
 * keeps them on one day; time entries keep their own end. Entries hold pointers into the reply and
 * share its ownership, so one entry keeps the whole reply alive.
 */
#include "appointment_mapping.h"

#include "models/course.h"
#include "models/course_lesson.h"
#include "models/course_lesson_student.h"
#include "models/core/student_name.h"
#include "models/driving_lesson.h"
#include "models/driving_lesson_student.h"
#include "models/driving_lesson_type.h"
#include "models/education/course_lessons_with_course.h"
#include "models/education_path.h"
#include "models/employee_appointments.h"
#include "models/employee_time_entry.h"
#include "models/exam_list.h"
#include "models/exam_list_type.h"
#include "models/localization.h"
#include "models/location.h"
#include "models/student.h"
#include "models/time_entry_type.h"
#include "utils/formats/text_formats.h"

#include <QCoreApplication>
#include <QStringList>

namespace morvik {

namespace {

// Qt finds a translation by this context and the exact German text, and falls back to the text
// itself, so changing either one loses the translation.
QString lookedUp(const char* german) { return QCoreApplication::translate("NuvraCalendarDataSource", german); }

// On the last day of a month this passes a day such as 32, relying on fromParts to roll it over
// into the next month.
DateTime localMidnightAfter(const DateTime& local) {
  return *DateTime::fromParts(local.year(), local.month(), local.day() + 1, 0, 0, 0, 0, false);
}

NuvraAppointment lessonEntry(const DateTime& start, const DateTime& end) {
  NuvraAppointment entry;
  entry.from = start.toLocal();
  // The start is already local here, so the day and hour that are combined both come from local
  // time.
  entry.to = remapEndToStartDay(entry.from, end.toLocal());
  return entry;
}

// The caller must have checked that the booking has a student. Numbers 3 and 4 on a path displayed
// as "B" give "name (B 3, 4)"; without numbers the name stands alone.
QString bookedStudentLine(const DrivingLessonStudent& booking) {
  QString line = StudentName::name(*booking.edges.student);
  if (booking.numbers.isEmpty()) return line;
  line += u" ("_qs;
  const EducationPath* path = booking.edges.educationPath.get();
  if (path && path->displayName && !path->displayName->isEmpty()) line += *path->displayName + u' ';
  QStringList numbers;
  for (qint64 number : booking.numbers) numbers << QString::number(number);
  return line + numbers.join(u", "_qs) + u')';
}

}  // namespace

DateTime remapEndToStartDay(const DateTime& start, const DateTime& end) {
  // The fraction of a second comes from the start, so an end in the same second as the start
  // doesn't fall before it.
  const DateTime remapped = *DateTime::fromParts(start.year(), start.month(), start.day(), end.hour(), end.minute(),
                                                 end.second(), start.millisecond() * 1000 + start.microsecond(),
                                                 start.isUtc());
  if (remapped >= start) return remapped;
  // Reached when the end's time of day is earlier than the start's. From 23:00 to 00:30 the next
  // day, 00:30 on the start's day is too early, so the following midnight is taken. An end that
  // really lies before the start gives the start, an entry of no length.
  return std::max(start, std::min(end, localMidnightAfter(start)));
}

DateTime nowTwoHoursAgo(const DateTime& now) {
  const DateTime local = now.toLocal();
  // The LL suffix makes the product 64-bit; 7,200,000,000 microseconds would overflow a 32-bit
  // int.
  const DateTime earlier = DateTime::fromMicrosecondsSinceEpoch(local.microsecondsSinceEpoch() - 2 * 3600 * 1'000'000LL,
                                                                false);
  if (earlier.day() == local.day() && earlier.month() == local.month() && earlier.year() == local.year())
    return earlier;
  // At 01:30 two hours back is 23:30 of the day before, so the result is 00:00 of today.
  return *DateTime::fromParts(local.year(), local.month(), local.day(), 0, 0, 0, 0, false);
}

DateTime startOfAppointmentsOn(const DateTime& top, const std::vector<NuvraAppointment>& appointments) {
  DateTime at = top.toLocal();
  // An appointment that starts earlier may be on at the start of the one found.
  for (bool moved = true; moved;) {
    moved = false;
    // With the top at 10:00, an entry from 09:30 to 10:30 moves it to 09:30, and one from 09:00 to
    // 09:45 then moves it to 09:00. Every move goes strictly earlier to some entry's start, so the
    // loop ends, and repeating it makes the order of the list irrelevant. An entry that ends
    // exactly at the time doesn't count.
    for (const NuvraAppointment& appointment : appointments) {
      const DateTime from = appointment.from.toLocal();
      if (appointment.isAllDay || !(from < at) || !(at < appointment.to.toLocal()) || from.day() != at.day() ||
          from.month() != at.month() || from.year() != at.year())
        continue;
      at = from;
      moved = true;
    }
  }
  return at;
}

QString appointmentsRequestDate(const DateTime& value) { return kGermanDayFormat().format(value.toLocal()); }

NuvraAppointment mapDrivingLesson(std::shared_ptr<DrivingLesson> lesson, const DateTime& now) {
  NuvraAppointment entry = lessonEntry(lesson->start, lesson->end);
  const auto& bookings = lesson->edges.drivingLessonStudents;
  QStringList types;
  // The subject comes from the first booking's lesson types alone, while the description below
  // lists every booking that has a student.
  if (!bookings.items().empty())
    for (const DrivingLessonType& type : bookings.items().front().edges.drivingLessonTypes) types << type.designation;
  const QString subject = types.join(u", "_qs).trimmed();
  entry.eventName = subject.isEmpty() ? lookedUp("Fahrstunde") : subject;
  if (!bookings.isNull()) {
    QStringList lines;
    for (const DrivingLessonStudent& booking : bookings)
      if (booking.edges.student) lines << bookedStudentLine(booking);
    entry.description = lines.join(u'\n');
  }
  if (lesson->edges.startLocation) entry.location = lesson->edges.startLocation->name;
  entry.background = now > entry.to ? kAppointmentGreen : kAppointmentOrange;
  // The move comes last, since `lesson` is null afterwards and the lines above still read through
  // it.
  entry.drivingLesson = std::move(lesson);
  return entry;
}

NuvraAppointment mapCourseLesson(std::shared_ptr<CourseLesson> lesson, std::shared_ptr<const Course> course,
                                 const QString& attendee, const DateTime& now) {
  NuvraAppointment entry = lessonEntry(lesson->start, lesson->end);
  entry.eventName = lookedUp("Kursstunde");
  if (course) entry.description = course->name;
  // A lesson counts as past only after its remapped end; at that very moment it is still orange.
  if (now > entry.to) {
    const CourseLessonStudent* attendance = nullptr;
    for (const CourseLessonStudent& student : lesson->edges.courseLessonStudents) {
      if (attendee.isEmpty() || student.studentID == attendee) {
        attendance = &student;
        break;
      }
    }
    // Red covers both a learner marked absent and one who isn't on the lesson's list at all.
    entry.background = attendance && attendance->present ? kAppointmentGreen : kAppointmentRed;
  } else {
    entry.background = kAppointmentOrange;
  }
  entry.courseLesson = std::move(lesson);
  entry.course = std::move(course);
  return entry;
}

// The time is not used: an exam list is orange whether it is past or not.
NuvraAppointment mapExamList(std::shared_ptr<ExamList> examList, const DateTime& /*now*/) {
  NuvraAppointment entry = lessonEntry(examList->start, examList->end);
  QString type;
  if (const ExamListType* listType = examList->edges.examListType.get())
    for (const Localization& designation : listType->edges.designations)
      if (designation.languageID == u"de"_qs) {
        type = designation.value;
        break;
      }
  // The German designation is completed by its ending, so "Theoretisch" becomes "Theoretische
  // Prüfung".
  entry.eventName = type + u"e Prüfung"_qs;
  entry.background = kAppointmentOrange;
  entry.examList = std::move(examList);
  return entry;
}

NuvraAppointment mapEmployeeTimeEntry(std::shared_ptr<EmployeeTimeEntry> timeEntry) {
  NuvraAppointment entry;
  entry.from = timeEntry->start.toLocal();
  // The end is not remapped as for lessons, so a time entry may run past midnight.
  entry.to = timeEntry->end.toLocal();
  entry.eventName = timeEntry->name && !timeEntry->name->isEmpty() ? *timeEntry->name : lookedUp("Zeiteintrag");
  if (timeEntry->edges.timeEntryType) entry.description = timeEntry->edges.timeEntryType->name;
  entry.background = kAppointmentGreen;
  entry.employeeTimeEntry = std::move(timeEntry);
  return entry;
}

std::vector<NuvraAppointment> mapEmployeeAppointments(const std::shared_ptr<EmployeeAppointments>& reply,
                                                      const DateTime& now) {
  std::vector<NuvraAppointment> entries;
  // The pointers outlive the loop, so this relies on the pair referring to records inside the
  // reply, not to copies. No attendee is given, so the first student listed decides a past
  // lesson's colour.
  for (const CourseLessonWithCourse& pair : courseLessonsWithCourse(reply->courses))
    entries.push_back(mapCourseLesson(std::shared_ptr<CourseLesson>(reply, const_cast<CourseLesson*>(&pair.lesson)),
                                      std::shared_ptr<const Course>(reply, &pair.course), {}, now));
  // These pointers aim at elements of the reply's own lists, so those lists must not grow or
  // shrink while entries are in use.
  for (ExamList& examList : reply->examLists)
    entries.push_back(mapExamList(std::shared_ptr<ExamList>(reply, &examList), now));
  for (DrivingLesson& lesson : reply->drivingLessons)
    entries.push_back(mapDrivingLesson(std::shared_ptr<DrivingLesson>(reply, &lesson), now));
  for (EmployeeTimeEntry& timeEntry : reply->employeeTimeEntries)
    entries.push_back(mapEmployeeTimeEntry(std::shared_ptr<EmployeeTimeEntry>(reply, &timeEntry)));
  return entries;
}

std::vector<NuvraAppointment> mapStudentAppointments(const std::shared_ptr<Student>& student, const DateTime& now) {
  std::vector<NuvraAppointment> entries;
  auto& edges = student->edges;
  // The null check comes before edit(), so an absent edge is skipped and not opened for changes.
  if (!edges.courseLessons.isNull())
    for (CourseLesson& lesson : edges.courseLessons.edit())
      entries.push_back(mapCourseLesson(std::shared_ptr<CourseLesson>(student, &lesson),
                                        lesson.edges.course ? std::shared_ptr<const Course>(student, lesson.edges.course.get())
                                                            : nullptr,
                                        student->id, now));
  if (!edges.examLists.isNull())
    for (ExamList& examList : edges.examLists.edit())
      entries.push_back(mapExamList(std::shared_ptr<ExamList>(student, &examList), now));
  if (!edges.drivingLessons.isNull())
    for (DrivingLesson& lesson : edges.drivingLessons.edit())
      entries.push_back(mapDrivingLesson(std::shared_ptr<DrivingLesson>(student, &lesson), now));
  return entries;
}

}  // namespace morvik
