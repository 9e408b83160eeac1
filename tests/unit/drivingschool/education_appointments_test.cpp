// The appointment list's rules over a store on the fake back-end: titles, end times, the past
// rule, which course lessons show, the missed test on the clock-change days, grouping and
// today's offset, the display titles of curricula and the card colours.

#include "drivingschool_fixture.h"
#include "education_appointments.h"
#include "utils/themes/readable_colors.h"
#include "education_calendar_model.h"

#include "provider/learning/compartment_colors.h"
#include "utils/themes/color/blend.h"

#include "models/v2_driving_school.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_course_lesson.h"
#include "models/v2_student_education_curriculum.h"

#include <QAbstractItemModelTester>

using namespace morvik;
using namespace morvik::test;

namespace {

class AppointmentsTest : public DrivingSchoolTest {
 protected:
  void SetUp() override {
    DrivingSchoolTest::SetUp();
    setNow("2026-12-19T10:00:00");
  }
  std::vector<Appointment> build(bool markReserved = false) {
    return parseAppointments(*store, *store->studentEducation(), markReserved);
  }
  QStringList titles(const std::vector<Appointment>& entries) {
    QStringList list;
    for (const Appointment& entry : entries) list << entry.title;
    return list;
  }
};

ordered_json curriculum(qint64 id, const char* abbreviation, const char* description) {
  return {{"id", id}, {"abbreviation", abbreviation}, {"description", description}};
}

ordered_json courseLesson(const char* type, const char* start, std::vector<qint64> curricula,
                          const char* designation = "Kurs") {
  return {{"designation", designation}, {"type", type}, {"start", start}, {"curriculaIDs", curricula}};
}

TEST_F(AppointmentsTest, TitlesFollowTheRecords) {
  loadLearner({});
  loadEducation({{"driving_lessons",
                  {{{"description", "FAHRSTUNDE Stadt"}, {"start", "2026-12-20T08:00:00Z"}, {"end", "2026-12-20T09:00:00Z"}},
                   {{"description", "Autobahn"}, {"start", "2026-12-21T08:00:00Z"}, {"end", "2026-12-21T09:00:00Z"}}}},
                 {"curricula", {curriculum(1, "B02", "Verhalten"), curriculum(2, "A01", "Grundlagen"),
                                curriculum(3, "C01", "Kursteil Technik")}},
                 {"course_lessons",
                  {courseLesson("reserved", "2026-12-22T08:00:00Z", {1, 2}), courseLesson("reserved", "2026-12-22T09:00:00Z", {3}),
                   courseLesson("reserved", "2026-12-22T10:00:00Z", {}), courseLesson("reserved", "2026-12-22T11:00:00Z", {1})}},
                 {"exams",
                  {{{"type", "Praxis"}, {"driving_license_classes", {"B", "BE"}}, {"start", "2026-12-23T08:00:00Z"}},
                   {{"type", "Theorie"}, {"start", "2026-12-23T09:00:00Z"}}}},
                 {"multiple_phase_trainings",
                  {{{"description", "Perfektionsfahrt"}, {"driving_license_class", "B"}, {"start", "2027-01-10T23:00:00Z"},
                    {"end", "2027-03-10T23:00:00Z"}}}}});
  const std::vector<Appointment> entries = build();
  EXPECT_EQ(titles(entries), (QStringList{u"Perfektionsfahrt"_qs, u"Perfektionsfahrt"_qs, u"FAHRSTUNDE Stadt"_qs,
                                          u"Fahrlektion (Autobahn)"_qs, u"Kurs (A01, B02)"_qs, u"Kursteil Technik"_qs,
                                          u"Kurs"_qs, u"Kurs (Verhalten)"_qs, u"Prüfung Praxis (B, BE)"_qs,
                                          u"Prüfung Theorie"_qs}));
  EXPECT_EQ(entries[0].label, u"Frist Beginn"_qs);
  EXPECT_NE(entries[0].multiphaseTraining, nullptr);
  EXPECT_EQ(entries[1].label, u"Frist Ende"_qs);
  EXPECT_EQ(entries[1].multiphaseTraining, nullptr);  // a deadline end opens nothing
  EXPECT_EQ(entries[0].state, AppointmentState::info);
  EXPECT_FALSE(entries[2].iconPath.isEmpty());  // "B" for a lesson without class
  EXPECT_NE(entries[8].iconPath, entries[9].iconPath);
}

TEST_F(AppointmentsTest, CourseLessonEndsShowOnlyWithTheFeatureAndATimeOfDay) {
  struct Case {
    bool feature;
    const char* end;
    bool shown;
  };
  for (const Case& c : {Case{true, "2026-12-19T10:30:00", true}, Case{true, "2026-12-20T00:00:00", false},
                        Case{false, "2026-12-19T10:30:00", false}}) {
    loadLearner(c.feature ? std::vector<std::string>{"/driving_school_tab/students/appointments/course_lessons/show_end_time"}
                          : std::vector<std::string>{});
    ordered_json lesson = courseLesson("reserved", "2026-12-19T09:00:00", {});
    lesson["end"] = c.end;
    loadEducation({{"course_lessons", {lesson}}});
    const std::vector<Appointment> entries = build();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].end.has_value(), c.shown) << c.end;
    // Started at 09:00: without a shown end it is past at once; with the end at 10:30 still to come.
    EXPECT_EQ(entries[0].state, c.shown ? AppointmentState::open : AppointmentState::missed) << c.end;
  }
}

TEST_F(AppointmentsTest, PastEntriesAreDoneOrMissedAndDeadlinesStayInformational) {
  loadLearner({});
  ordered_json done = courseLesson("reserved", "2026-12-01T09:00:00", {});
  done["done"] = true;
  loadEducation({{"course_lessons", {done, courseLesson("reserved", "2026-12-01T10:00:00", {})}},
                 {"driving_lessons", {{{"description", "Fahrt"}, {"start", "2026-12-02T08:00:00"}, {"end", "2026-12-02T09:00:00"}}}},
                 {"multiple_phase_trainings", {{{"description", "Frist"}, {"start", "2026-11-01T23:00:00Z"}}}}});
  const std::vector<Appointment> entries = build(true);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].state, AppointmentState::info);
  EXPECT_EQ(entries[1].state, AppointmentState::done);
  EXPECT_EQ(entries[2].state, AppointmentState::done);
  EXPECT_EQ(entries[3].state, AppointmentState::missed);
  EXPECT_EQ(entries[3].missedLabel, u"Verpasst"_qs);
  EXPECT_EQ(entries[3].reservedLabel, u"Reserviert"_qs);
}

TEST_F(AppointmentsTest, SuggestionsFillUncoveredCurriculaOnce) {
  loadLearner({});
  loadEducation({{"curricula", {curriculum(1, "A", "a"), curriculum(2, "B", "b"), curriculum(3, "C", "c"),
                                curriculum(4, "D", "d")}},
                 {"course_lessons",
                  {courseLesson("completed", "2026-12-01T09:00:00", {1}),
                   // reserved, missed: curriculum 4 stays uncovered
                   courseLesson("reserved", "2026-12-02T09:00:00", {4}),
                   courseLesson("suggested", "2027-01-20T09:00:00", {2, 3}, "late"),
                   courseLesson("suggested", "2027-01-10T09:00:00", {2, 3}, "early"),
                   courseLesson("suggested", "2027-01-05T09:00:00", {1}, "covered"),
                   courseLesson("suggested", "2027-01-12T09:00:00", {4}, "for four")}}});
  const std::vector<Appointment> shown =
      applyCourseLessonVisibility(build(), *store->studentEducation(), false, true);
  QStringList designations;
  for (const Appointment& entry : shown) designations << entry.courseLesson->designation;
  EXPECT_EQ(designations, (QStringList{u"Kurs"_qs, u"Kurs"_qs, u"early"_qs, u"for four"_qs}));

  const std::vector<Appointment> withoutSuggestions =
      applyCourseLessonVisibility(build(), *store->studentEducation(), false, false);
  EXPECT_EQ(withoutSuggestions.size(), 2u);
  EXPECT_EQ(applyCourseLessonVisibility(build(), *store->studentEducation(), true, false).size(), 6u);
}

// Entries of the same start keep the order the list gathers them in: deadlines, driving lessons
// and exams as built, then the reserved or done course lessons, then the chosen suggestions; in
// short lists and long ones, given latest first.
TEST_F(AppointmentsTest, EqualStartsKeepTheGatheredOrder) {
  loadLearner({});
  for (const int days : {5, 30}) {
    ordered_json deadlines = ordered_json::array();
    ordered_json driving = ordered_json::array();
    ordered_json exams = ordered_json::array();
    ordered_json course = ordered_json::array();
    QStringList expected;
    for (int day = days; day >= 1; --day) {
      const std::string start = QStringLiteral("2027-01-%1T09:00:00Z").arg(day, 2, 10, QChar(u'0')).toStdString();
      deadlines.push_back({{"description", "Frist"}, {"start", start}});
      driving.push_back({{"description", "Fahrt"}, {"start", start}, {"end", start}});
      exams.push_back({{"type", "Praxis"}, {"start", start}});
      course.push_back(courseLesson("reserved", start.c_str(), {}));
      if (day == 5) course.push_back(courseLesson("suggested", start.c_str(), {1}));
    }
    for (int day = 1; day <= days; ++day) {
      for (const char16_t* title : {u"Frist", u"Fahrt", u"Prüfung Praxis", u"Kurs"})
        expected << QString::fromUtf16(title) + u' ' + QString::number(day);
      if (day == 5) expected << u"Kurs (a) 5"_qs;
    }
    loadEducation({{"curricula", {curriculum(1, "A", "a")}},
                   {"multiple_phase_trainings", deadlines},
                   {"driving_lessons", driving},
                   {"course_lessons", course},
                   {"exams", exams}});
    QStringList found;
    for (const Appointment& entry : applyCourseLessonVisibility(build(), *store->studentEducation(), false, true))
      found << entry.title + u' ' + QString::number(entry.start.toUtc().day());
    EXPECT_EQ(found, expected) << days;
  }
}

TEST_F(AppointmentsTest, MissedFromTheStartDaysMidnightPlusADay) {
  loadLearner({});
  struct Case {
    const char* start;
    const char* now;
    bool missed;
  };
  // 29 March 2026 has 23 hours in Vienna, 25 October 26: a day is 86 400 s after midnight.
  for (const Case& c : {Case{"2026-03-29T10:00:00", "2026-03-30T00:30:00", false},
                        Case{"2026-03-29T10:00:00", "2026-03-30T01:00:00", true},
                        Case{"2026-10-25T10:00:00", "2026-10-25T22:59:00", false},
                        Case{"2026-10-25T10:00:00", "2026-10-25T23:00:00", true},
                        Case{"2026-12-19T08:00:00", "2026-12-19T20:00:00", false}}) {
    setNow(c.now);
    V2StudentEducationCourseLesson lesson;
    lesson.type = u"reserved"_qs;
    lesson.start = *DateTime::parse(QString::fromLatin1(c.start));
    EXPECT_EQ(isMissed(lesson), c.missed) << c.start << " at " << c.now;
    lesson.done = true;
    EXPECT_FALSE(isMissed(lesson));
  }
}

TEST_F(AppointmentsTest, MappedTitles) {
  struct Case {
    const char* abbreviation;
    const char* description;
    const char16_t* title;
  };
  for (const Case& c : {Case{"B01", "B01 Grundlagen", u"B01 Grundlagen"}, Case{"X", "B01 Grundlagen", u"X B01 Grundlagen"},
                        Case{"X", "B01", u"B01"}, Case{"A 1", "Modul A1", u"Modul A1"},
                        Case{"A2", "Grundlagen", u"A2 Grundlagen"}}) {
    V2StudentEducationCurriculum curriculum;
    curriculum.abbreviation = QString::fromUtf8(c.abbreviation);
    curriculum.description = QString::fromUtf8(c.description);
    EXPECT_EQ(mappedTitle(curriculum), QString::fromUtf16(c.title)) << c.description;
  }
}

TEST_F(AppointmentsTest, GroupsByLocalMonthWithTodayAndItsOffset) {
  loadLearner({});
  // A date-only deadline for today arrives as 23:00 UTC of yesterday: it is today's.
  loadEducation({{"multiple_phase_trainings", {{{"description", "Frist"}, {"start", "2026-12-18T23:00:00Z"}}}},
                 {"driving_lessons",
                  {{{"description", "Fahrt 1"}, {"start", "2026-11-30T23:30:00Z"}, {"end", "2026-12-01T00:30:00Z"}},
                   {{"description", "Fahrt 2"}, {"start", "2026-11-10T08:00:00Z"}, {"end", "2026-11-10T09:00:00Z"}},
                   {{"description", "Fahrt 3"}, {"start", "2026-12-19T15:00:00Z"}, {"end", "2026-12-19T16:00:00Z"}}}},
                 {"open_driving_lessons", {{{"description", "Fahrlektion B Stadt"}, {"amount", 2.5}},
                                           {{"description", "x"}, {"amount", 0.0005}}}}});
  const std::vector<AppointmentGroup> groups = groupAppointments(u"de"_qs, build());
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].label, u"November 2026"_qs);
  EXPECT_EQ(groups[0].appointments.size(), 1u);
  EXPECT_EQ(groups[1].label, u"Dezember 2026"_qs);  // 23:30 UTC of 30 November is 1 December here
  ASSERT_EQ(groups[1].appointments.size(), 3u);
  EXPECT_EQ(groups[1].appointments[1].title, u"Frist"_qs);  // no placeholder: the deadline is today's
  EXPECT_TRUE(isDateOnly(groups[1].appointments[1].start));

  EducationCalendarModel model(*store, {});
  QAbstractItemModelTester tester(&model);
  model.setEducation(&*store->studentEducation(), store->educationRevision());
  ASSERT_EQ(model.rowCount(), 5);  // four appointments and one open lesson
  // November: header 50 + 16, one row of 58 + 8; December: header 50 + 16, then one row.
  EXPECT_EQ(model.todayOffset(), 66 + 66 + 66 + 58);
  const auto value = [&model](int row, int role) { return model.data(model.index(row), role); };
  EXPECT_TRUE(value(2, EducationCalendarModel::TodayRole).toBool());
  EXPECT_TRUE(value(2, EducationCalendarModel::ShowDateRole).toBool());
  EXPECT_FALSE(value(3, EducationCalendarModel::ShowDateRole).toBool());  // same day as the one before
  EXPECT_EQ(value(2, EducationCalendarModel::TimeLineRole).toString(), u"Frist Beginn"_qs);
  EXPECT_EQ(value(3, EducationCalendarModel::TimeLineRole).toString(), u"16:00–17:00 Uhr"_qs);
  EXPECT_EQ(value(4, EducationCalendarModel::TitleRole).toString(), u"2,5"_qs);
  EXPECT_EQ(value(4, EducationCalendarModel::TimeLineRole).toString(), u"B Stadt"_qs);
  EXPECT_FALSE(model.detail(0).isNull());
}

TEST_F(AppointmentsTest, AnEmptyViewShowsTodaysPlaceholderAlone) {
  loadLearner({});
  loadEducation(ordered_json::object());
  const std::vector<AppointmentGroup> groups = groupAppointments(QString(), build());
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].label, u"Dezember 2026"_qs);
  ASSERT_EQ(groups[0].appointments.size(), 1u);
  EXPECT_EQ(groups[0].appointments[0].type, AppointmentType::todayNothing);
}

TEST_F(AppointmentsTest, DisplayColoursByStateAndWhiteLabel) {
  loadLearner({});
  const V2DrivingSchool& school = *store->student()->drivingSchool;
  const CalendarTheme theme{0xFFFFFFFF, 0xFF006A6A, 0xFF1C1B1F, true};
  const CardTheme card{theme.cardColor, theme.light};
  const color::Argb red = V2DrivingSchoolExtension::red(school, card);
  const color::Argb orange = V2DrivingSchoolExtension::orange(school, card);
  const color::Argb green = V2DrivingSchoolExtension::green(school, card);
  V2StudentEducationCourseLesson lesson;
  struct Case {
    AppointmentState state;
    bool course;
    color::Argb background;
    color::Argb foreground;
  };
  for (const Case& c : {Case{AppointmentState::done, false, green, 0xFFFFFBFF},
                        Case{AppointmentState::open, false, orange, 0xFFFFFBFF},
                        Case{AppointmentState::missed, true, red, 0xFFFFFBFF},
                        Case{AppointmentState::info, false, 0x00000000, theme.onSurface}}) {
    Appointment entry;
    entry.state = c.state;
    if (c.course) entry.courseLesson = &lesson;
    const AppointmentColors colors = displayColors(entry, theme, school);
    EXPECT_EQ(colors.background, c.background) << int(c.state);
    EXPECT_EQ(colors.foreground, c.foreground) << int(c.state);
  }
  // An open course lesson: halfway between orange and red.
  Appointment open;
  open.courseLesson = &lesson;
  const color::Argb between = displayColors(open, theme, school).background;
  EXPECT_EQ(color::redOf(between), (color::redOf(orange) + color::redOf(red) + 1) / 2);

  // A white label's lesson colours, harmonised toward the primary; past ones grey.
  loadLearner({}, {{"white_label",
                    {{"name_in_app", "Label"},
                     {"appointments_color_scheme", {{"use_lesson_specific_colors", true}, {"harmonize_colors", true}}}}}});
  loadEducation({{"driving_lessons",
                  {{{"description", "Fahrt"}, {"start", "2026-12-20T08:00:00"}, {"end", "2026-12-20T09:00:00"},
                    {"background_color", "#FF0000"}},
                   {{"description", "Fahrt"}, {"start", "2026-12-01T08:00:00"}, {"end", "2026-12-01T09:00:00"},
                    {"background_color", "#FF0000"}, {"foreground_color", "#000000"}}}}});
  const std::vector<Appointment> entries = build();
  const V2DrivingSchool& labelled = *store->student()->drivingSchool;
  const AppointmentColors coming = displayColors(entries[0], theme, labelled);
  EXPECT_EQ(coming.background, color::harmonize(0xFFFF0000, theme.primary));
  EXPECT_EQ(coming.foreground, 0xFFFFFFFFu);
  const AppointmentColors past = displayColors(entries[1], theme, labelled);
  EXPECT_EQ(past.background, 0xFFAEAEAEu);  // halfway between the two greys
  EXPECT_EQ(past.foreground, foregroundFor(0xFFAEAEAE, theme.onSurface));
}

TEST(AppointmentColors, ForegroundsStandOut) {
  EXPECT_EQ(foregroundFor(0x00FFFFFF, 0xFF123456), 0xFF123456u);  // transparent: the fallback
  EXPECT_EQ(foregroundFor(0xFF1565C0, 0xFF123456), 0xFFFFFFFFu);  // dark enough for white
  const color::Argb onWhite = foregroundFor(0xFFFFFFFF, 0xFFFFFFFF);
  EXPECT_GE(contrastRatio(onWhite, 0xFFFFFFFF), 1.5);
  EXPECT_LT(contrastRatio(onWhite, 0xFF000000), 5.0);  // a dark tone, not black
  EXPECT_NEAR(contrastRatio(0xFF000000, 0xFFFFFFFF), 21.0, 1e-9);
}

}  // namespace
