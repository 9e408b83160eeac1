/*
 * Checks how backend records become calendar appointments: their names, descriptions, colours and
 * local times. The tests write a record as JSON, parse it through record() into the model type,
 * map it against the fixed time kNow and compare the fields of the result. Further tests cover the
 * time helpers behind the mapping and the day view. The last ones run the mapping through the
 * employee and learner data sources, where the request dates, the sorting and the learner's own
 * attendance come in.
 */
#include "calendar_records.h"

#include "appointment_mapping.h"
#include "calendar_data_source.h"
#include "fake_backend.h"
#include "run_task.h"

#include "models/course.h"
#include "models/course_lesson.h"
#include "models/employee_appointments.h"
#include "models/employee_time_entry.h"
#include "models/exam_list.h"
#include "models/student.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace morvik;
using namespace morvik::test;
using nlohmann::ordered_json;

namespace {

// Goes through JSON text so that the record is filled by the model's own parser, with absent keys
// left out just as in a reply. The shared pointer is what the mappers take.
template <class T>
std::shared_ptr<T> record(const ordered_json& json) {
  return std::make_shared<T>(T::fromJsonText(models::JsonText(json.dump())));
}

// Noon in Vienna, 11:00Z. Records dated before it are past and those after it are to come, which
// decides their colour without the real clock.
const DateTime kNow = vienna(2027, 1, 15, 12);

ordered_json booking(const char* first, const char* last, ordered_json extra = ordered_json::object()) {
  ordered_json value = {{"id", std::string("b-") + first},
                        {"numbers", {3, 4}},
                        {"edges", {{"student", {{"id", first}, {"firstname", first}, {"surname", last}}}}}};
  // merge_patch merges objects key by key, so an extra "edges" object adds to the student edge
  // instead of replacing it. An array or plain value in extra replaces the one in value.
  value.merge_patch(extra);
  return value;
}

}  // namespace

TEST(CalendarMappingTest, DrivingLessonsNameTheFirstBookingsTypesAndEveryBookedLearner) {
  const auto lesson = record<DrivingLesson>(
      {{"id", "d1"},
       {"start", "2027-01-14T08:00:00Z"},
       {"end", "2027-01-14T09:30:00Z"},
       {"edges",
        {{"start_location", {{"name", "Fahrschule Mitte"}}},
         {"driving_lesson_students",
          {booking("Anna", "Berg",
                   {{"edges",
                     {{"driving_lesson_types", {{{"designation", "Autobahn"}}, {{"designation", "Nacht "}}}},
                      {"education_path", {{"display_name", "B"}}}}}}),
           booking("Ben", "Cern"), {{"id", "b-none"}}}}}}});
  const NuvraAppointment entry = mapDrivingLesson(lesson, kNow);
  // The name comes from Anna's booking alone, with the blank after "Nacht" trimmed.
  EXPECT_EQ(entry.eventName, u"Autobahn, Nacht"_qs);
  // The bracket holds the education path and then the numbers; Ben has no path, so only his
  // numbers remain. The booking "b-none" has no student and adds no line.
  EXPECT_EQ(entry.description, u"Anna Berg (B 3, 4)\nBen Cern (3, 4)"_qs);
  EXPECT_EQ(entry.location, u"Fahrschule Mitte"_qs);
  EXPECT_EQ(entry.background, kAppointmentGreen);  // past
  EXPECT_EQ(entry.id(), u"d1"_qs);
  EXPECT_FALSE(entry.from.isUtc());
  // 08:00Z is 09:00 in Vienna in January, so the run's local zone has to match Vienna's.
  EXPECT_EQ(entry.from.hour(), 9);
}

TEST(CalendarMappingTest, ADrivingLessonWithoutBookingsIsAFahrstunde) {
  const auto withoutEdge = mapDrivingLesson(
      record<DrivingLesson>({{"id", "d2"},
                             {"start", "2027-01-20T08:00:00Z"},
                             {"end", "2027-01-20T09:00:00Z"},
                             {"edges", ordered_json::object()}}),
      kNow);
  EXPECT_EQ(withoutEdge.eventName, u"Fahrstunde"_qs);
  // A missing bookings edge leaves the description unset, while the empty array further down gives
  // a description that is set but empty. The fallback name is the same for both.
  EXPECT_FALSE(withoutEdge.description);
  EXPECT_FALSE(withoutEdge.location);
  EXPECT_EQ(withoutEdge.background, kAppointmentOrange);
  const auto emptyEdge = mapDrivingLesson(record<DrivingLesson>({{"id", "d3"},
                                                                  {"start", "2027-01-20T08:00:00Z"},
                                                                  {"end", "2027-01-20T09:00:00Z"},
                                                                  {"edges", {{"driving_lesson_students", ordered_json::array()}}}}),
                                          kNow);
  EXPECT_EQ(emptyEdge.eventName, u"Fahrstunde"_qs);
  EXPECT_EQ(emptyEdge.description, u""_qs);
}

// A null students value stands for a lesson without the attendance edge, and an empty attendee for
// a calendar that belongs to no particular learner.
struct CourseColourCase {
  const char* name;
  const char* start;
  ordered_json students;
  const char* attendee;
  QRgb colour;
};

class CourseLessonColourTest : public ::testing::TestWithParam<CourseColourCase> {};

TEST_P(CourseLessonColourTest, PastLessonsShowTheAttendance) {
  const CourseColourCase& c = GetParam();
  ordered_json json = {{"id", "c1"}, {"start", c.start}, {"end", c.start}};
  // The key is left out altogether when there are no students, rather than written as a JSON null.
  if (!c.students.is_null()) json["edges"] = {{"course_lesson_students", c.students}};
  EXPECT_EQ(mapCourseLesson(record<CourseLesson>(json), nullptr, QString::fromLatin1(c.attendee), kNow).background,
            c.colour);
}

// The two entries differ on purpose: with no attendee the first one counts and is present, while
// "me" is found second and is absent. Taking the wrong entry would therefore change the colour.
const ordered_json kAttendance = {{{"student_id", "other"}, {"present", true}}, {{"student_id", "me"}, {"present", false}}};

// The first case shows that the time is looked at before the attendance: on 20 January the lesson
// is still to come and stays orange, although its first student is marked present.
INSTANTIATE_TEST_SUITE_P(
    Colours, CourseLessonColourTest,
    ::testing::Values(CourseColourCase{"futureIsOrange", "2027-01-20T08:00:00Z", kAttendance, "", kAppointmentOrange},
                      CourseColourCase{"pastFirstPresent", "2027-01-10T08:00:00Z", kAttendance, "", kAppointmentGreen},
                      CourseColourCase{"pastThisLearnerAbsent", "2027-01-10T08:00:00Z", kAttendance, "me",
                                       kAppointmentRed},
                      CourseColourCase{"pastNoStudents", "2027-01-10T08:00:00Z", ordered_json(), "", kAppointmentRed}),
    [](const auto& info) { return info.param.name; });

TEST(CalendarMappingTest, ExamListsAndTimeEntries) {
  const auto exam = mapExamList(
      record<ExamList>({{"id", "e1"},
                        {"start", "2027-01-20T08:00:00Z"},
                        {"end", "2027-01-20T09:00:00Z"},
                        {"edges",
                         {{"exam_list_type",
                           {{"edges", {{"designations", {{{"language_id", "en"}, {"value", "Practical"}},
                                                         {{"language_id", "de"}, {"value", "Praktisch"}}}}}}}}}}}),
      kNow);
  // The German designation is chosen although the English one comes first. "Praktisch" is followed
  // by the fixed ending "e Prüfung", which is why an exam without a type is left with that ending
  // alone.
  EXPECT_EQ(exam.eventName, u"Praktische Prüfung"_qs);
  EXPECT_EQ(exam.background, kAppointmentOrange);
  const auto untyped =
      mapExamList(record<ExamList>({{"id", "e2"}, {"start", "2027-01-20T08:00:00Z"}, {"end", "2027-01-20T09:00:00Z"}}), kNow);
  EXPECT_EQ(untyped.eventName, u"e Prüfung"_qs);

  // A time entry keeps its end on a later day.
  const auto time = mapEmployeeTimeEntry(record<EmployeeTimeEntry>({{"id", "t1"},
                                                                    {"start", "2027-01-20T20:00:00Z"},
                                                                    {"end", "2027-01-21T06:00:00Z"},
                                                                    {"edges", {{"time_entry_type", {{"name", "Büro"}}}}}}));
  EXPECT_EQ(time.eventName, u"Zeiteintrag"_qs);
  EXPECT_EQ(time.description, u"Büro"_qs);
  // Compares instants, so the zone of the mapped end does not matter. 20:00Z to 06:00Z is 21:00 to
  // 07:00 in Vienna; a lesson's end would be moved to the start's day, this one is not.
  EXPECT_EQ(time.to.microsecondsSinceEpoch(), utc("2027-01-21T06:00:00Z").microsecondsSinceEpoch());
  // Green although the entry lies after kNow, which this mapper is not given.
  EXPECT_EQ(time.background, kAppointmentGreen);
}

TEST(CalendarMappingTest, LessonsEndOnTheirStartsLocalDay) {
  // 23:30Z-00:30Z is 00:30-01:30 in Vienna: one local day, nothing to remap.
  const auto overUtcMidnight = mapDrivingLesson(
      record<DrivingLesson>({{"id", "d"}, {"start", "2027-01-14T23:30:00Z"}, {"end", "2027-01-15T00:30:00Z"}}), kNow);
  EXPECT_EQ(overUtcMidnight.to.microsecondsSinceEpoch(), utc("2027-01-15T00:30:00Z").microsecondsSinceEpoch());
  EXPECT_GE(overUtcMidnight.to, overUtcMidnight.from);
  // A lesson that ends on a later local day ends on its start's day at its end's time of day.
  const auto twoDays = mapDrivingLesson(
      record<DrivingLesson>({{"id", "d"}, {"start", "2027-01-14T08:00:00Z"}, {"end", "2027-01-16T10:00:00Z"}}), kNow);
  // The end is 11:00 in Vienna on the 16th; it keeps that time of day and moves to the 14th.
  EXPECT_EQ(twoDays.to, vienna(2027, 1, 14, 11));
  // Over local midnight the remapped end would come first: it ends at that midnight.
  EXPECT_EQ(remapEndToStartDay(vienna(2027, 1, 14, 23), vienna(2027, 1, 15, 1)), vienna(2027, 1, 15, 0));
}

TEST(CalendarMappingTest, NowTwoHoursAgoStaysOnToday) {
  // Two hours before 01:30 is 23:30 of the day before, so the result stops at today's midnight.
  EXPECT_EQ(nowTwoHoursAgo(vienna(2027, 1, 15, 1, 30)), vienna(2027, 1, 15, 0, 0));
  EXPECT_EQ(nowTwoHoursAgo(vienna(2027, 1, 15, 14, 10)), vienna(2027, 1, 15, 12, 10));
  // 23:30Z on the 4th is already 00:30 on the 5th in Vienna, and the request names the local day.
  EXPECT_EQ(appointmentsRequestDate(utc("2027-01-04T23:30:00Z")), u"05.01.2027"_qs);
}

// The search repeats from each new top: 17:30 moves to 17:00 through the first appointment, and
// only then is the second one on, which moves it to 16:30. An appointment from the day before is
// passed over, as following it would take the top out of the day shown.
TEST(CalendarMappingTest, ADayViewsTopMovesUpToTheStartOfAnAppointmentThatIsOnThen) {
  const auto on = [](const DateTime& from, const DateTime& to, bool allDay = false) {
    NuvraAppointment appointment;
    appointment.from = from;
    appointment.to = to;
    appointment.isAllDay = allDay;
    return appointment;
  };
  const DateTime top = vienna(2027, 1, 15, 17, 30);
  EXPECT_EQ(startOfAppointmentsOn(top, {}), top);
  // 17:00-18:40 is on at 17:30; 16:30-17:10 is on at 17:00 in turn.
  EXPECT_EQ(startOfAppointmentsOn(top, {on(vienna(2027, 1, 15, 17), vienna(2027, 1, 15, 18, 40))}),
            vienna(2027, 1, 15, 17));
  EXPECT_EQ(startOfAppointmentsOn(top, {on(vienna(2027, 1, 15, 17), vienna(2027, 1, 15, 18, 40)),
                                        on(vienna(2027, 1, 15, 16, 30), vienna(2027, 1, 15, 17, 10))}),
            vienna(2027, 1, 15, 16, 30));
  // Ended before, starting after, all day, or from the day before: the top stays.
  EXPECT_EQ(startOfAppointmentsOn(top, {on(vienna(2027, 1, 15, 15), vienna(2027, 1, 15, 16)),
                                        on(vienna(2027, 1, 15, 18), vienna(2027, 1, 15, 19)),
                                        on(vienna(2027, 1, 15, 0), vienna(2027, 1, 16, 0), true),
                                        on(vienna(2027, 1, 14, 23), vienna(2027, 1, 15, 18))}),
            top);
}

TEST(CalendarMappingTest, AnEmployeesReplyMapsCoursesThenExamsThenLessonsThenTimeEntries) {
  auto reply = record<EmployeeAppointments>(
      {{"driving_lessons", {{{"id", "d1"}, {"start", "2027-01-20T08:00:00Z"}, {"end", "2027-01-20T09:00:00Z"}}}},
       {"exam_lists", {{{"id", "e1"}, {"start", "2027-01-20T08:00:00Z"}, {"end", "2027-01-20T09:00:00Z"}}}},
       {"courses",
        {{{"id", "k1"},
          {"name", "Grundkurs"},
          {"edges",
           {{"course_lessons", {{{"id", "c1"}, {"start", "2027-01-20T08:00:00Z"}, {"end", "2027-01-20T09:00:00Z"}}}}}}}}},
       {"employee_time_entries", {{{"id", "t1"}, {"start", "2027-01-20T08:00:00Z"}, {"end", "2027-01-20T09:00:00Z"}}}}});
  std::vector<NuvraAppointment> entries = mapEmployeeAppointments(reply, kNow);
  QStringList ids;
  for (const NuvraAppointment& entry : entries) ids << entry.id();
  // All four start at the same time and the JSON names the lessons first, so this order comes from
  // the mapper and not from the times or the reply.
  EXPECT_EQ(ids, QStringList({u"c1"_qs, u"e1"_qs, u"d1"_qs, u"t1"_qs}));
  EXPECT_EQ(entries[0].description, u"Grundkurs"_qs);
  // The entry holds the reply's own record: a change through it is the reply's.
  const CourseLesson* inReply = &reply->courses[0].edges.courseLessons.items()[0];
  // Equal addresses show that the entry points into the reply instead of holding a copy.
  EXPECT_EQ(entries[0].courseLesson.get(), inReply);
  // Gives up the test's own share of the reply. The entry must keep the record alive by itself, or
  // the next line would read freed memory.
  reply.reset();
  EXPECT_EQ(entries[0].courseLesson->id, u"c1"_qs);
}

// The times of day are dropped: a range from 23:00 on the 1st to 08:00 on the 31st asks for both
// days whole, in a single request.
TEST(CalendarMappingTest, TheEmployeeSourceAsksForTheRangesLocalDays) {
  QStringList asked;
  auto source = std::make_shared<EmployeeCalendarDataSource>(
      [&asked](QString id, QString start, QString end) -> QCoro::Task<EmployeeAppointments> {
        asked << id + u' ' + start + u' ' + end;
        co_return EmployeeAppointments::fromJsonText(models::JsonText(std::string(
            R"({"driving_lessons": [{"id": "d1", "start": "2027-01-20T08:00:00Z", "end": "2027-01-20T09:00:00Z"}]})")));
      },
      u"emp-1"_qs);
  runTask(source->load({vienna(2027, 1, 1, 23), vienna(2027, 1, 31, 8)}));
  EXPECT_EQ(asked, QStringList({u"emp-1 01.01.2027 31.01.2027"_qs}));
  ASSERT_EQ(source->appointments().size(), 1u);
}

TEST(CalendarMappingTest, ALearnersSourceHoldsHisLessonsAndExams) {
  // The learner source takes no time argument, so the clock is fixed before the source is made and
  // maps its records.
  ScopedDateTimeClock clock(kNow.microsecondsSinceEpoch());
  auto details = record<Student>(
      {{"id", "me"},
       {"edges",
        {{"course_lessons",
          {{{"id", "c1"},
            {"start", "2027-01-10T08:00:00Z"},
            {"end", "2027-01-10T09:00:00Z"},
            {"edges", {{"course_lesson_students", kAttendance}}}}}},
         {"driving_lessons", {{{"id", "d1"}, {"start", "2027-01-09T08:00:00Z"}, {"end", "2027-01-09T09:00:00Z"}}}}}}});
  auto source = std::make_shared<StudentCalendarDataSource>(details);
  ASSERT_EQ(source->appointments().size(), 2u);
  // The driving lesson of the 9th comes before the course lesson of the 10th, although the course
  // lessons stand first in the JSON: the source sorts by start.
  EXPECT_EQ(source->appointments()[0].id(), u"d1"_qs);
  // The first student in the list is present, so red shows that the learner's own id was used to
  // find the attendance.
  EXPECT_EQ(source->appointments()[1].background, kAppointmentRed);  // "me" was absent
  EXPECT_FALSE(source->appointments()[1].from.isUtc());
}
