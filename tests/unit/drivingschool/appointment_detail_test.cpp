// The appointment pages over a store on the fake back-end: the rows the school's features switch
// on, the track asked for once and only with the flag and an id, a reply after the page closed,
// and the brightness raised for the identity card and put back.

#include "appointment_detail_controller.h"
#include "drivingschool_fixture.h"
#include "education_calendar_model.h"
#include "settings_effects.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

// Feature paths that a school has to list before the matching part of an appointment page appears.
// The tests pass them to loadLearner, and a page without them keeps to its basic rows.
const char* const kTrack = "/driving_school_tab/students/appointments/driving_lessons/show_track";
const char* const kLessonTeachers = "/driving_school_tab/students/appointments/driving_lessons/show_employees";
const char* const kLessonVehicles = "/driving_school_tab/students/appointments/driving_lessons/show_vehicles";
const char* const kLessonPlace = "/driving_school_tab/students/appointments/driving_lessons/show_location";
const char* const kTopics = "/driving_school_tab/students/appointments/course_lessons/show_topics";

class AppointmentDetailTest : public DrivingSchoolTest {
 protected:
  // The base class has to run first. The fixed time then splits the test data: appointments on 18
  // December lie in the past, those from 20 December on in the future.
  void SetUp() override {
    DrivingSchoolTest::SetUp();
    setNow("2026-12-19T10:00:00");
  }
  // The record of the calendar's first row of that kind.
  QVariant recordOf(const QString& kind) {
    // Needs loadEducation to have run, since the education is dereferenced below. Records are
    // taken from the calendar, so the pages get them in the form that it hands out.
    EducationCalendarModel calendar(*store, {.showAllCourseLessons = true, .suggestForUncoveredCurricula = false});
    calendar.setEducation(&*store->studentEducation(), store->educationRevision());
    // The kind is worked out by the controller from the record, so a spare one is used to ask for
    // it. If no row matches, the caller gets an invalid QVariant.
    AppointmentDetailController probe(*store);
    for (int row = 0; row < calendar.count(); ++row) {
      probe.setRecord(calendar.detail(row));
      if (probe.kind() == kind) return calendar.detail(row);
    }
    return {};
  }
  QStringList rows(AppointmentDetailController& page) {
    QStringList list;
    // Joins the first two values of a row, such as "clock" and "08:00 - 09:40", so that a whole
    // page can be compared as a list of texts.
    for (const GoalRowsModel::Row& row : page.rows()->rows()) list << row[0].toString() + u':' + row[1].toString();
    return list;
  }
  // The second vehicle has no licence plate, which checks that the brackets are left out for it.
  // Without a track id the key is still there, with null as its value.
  ordered_json lesson(std::optional<int> trackId) {
    return {{"description", "Fahrstunde"},
            {"start", "2026-12-20T08:00:00"},
            {"end", "2026-12-20T09:40:00"},
            {"employees", {{{"firstname", "Eva"}, {"surname", "Berg"}}, {{"firstname", "Jan"}, {"surname", "Hof"}}}},
            {"vehicles", {{{"name", "Golf"}, {"license_plate", "G-1"}}, {{"name", "Polo"}}}},
            {"start_location", {{"name", "Büro"}}},
            {"trackID", trackId ? ordered_json(*trackId) : ordered_json()}};
  }
};

TEST_F(AppointmentDetailTest, DrivingLessonRowsFollowTheFeatures) {
  struct Case {
    std::vector<std::string> features;
    QStringList rows;
  };
  // Date and time do not depend on a feature, so they are expected in both cases.
  const QStringList always{u"calendar:So. 20.12.2026"_qs, u"clock:08:00 - 09:40"_qs};
  for (const Case& c : {Case{{}, always},
                        Case{{kLessonTeachers, kLessonVehicles, kLessonPlace},
                             always + QStringList{u"person:Eva Berg, Jan Hof (Voraussichtlich)"_qs,
                                                  u"car:Golf (G-1), Polo"_qs, u"pin:Büro"_qs}}}) {
    loadLearner(c.features);
    loadEducation({{"driving_lessons", {lesson(std::nullopt)}}, {"cancellation_conditions_driving_lessons", "24 h"}});
    AppointmentDetailController page(*store);
    page.setRecord(recordOf(u"drivingLesson"_qs));
    EXPECT_EQ(page.title(), u"Fahrstunde"_qs);
    EXPECT_EQ(rows(page), c.rows);
    EXPECT_EQ(page.cancellationConditions(), u"24 h"_qs);
  }
}

TEST_F(AppointmentDetailTest, TheTrackIsAskedForOnceOnlyWithTheFlagAndAnId) {
  answer("GET", u"/v2/student/education/track/17"_qs, R"([{"latitude":47.1,"longitude":15.4},{"latitude":47.2,"longitude":15.5}])");
  answer("GET", u"/v2/student/education/track/18"_qs, R"([])");
  struct Case {
    bool flag;
    std::optional<int> trackId;
    const char16_t* state;  // empty: no track section
  };
  for (const Case& c : {Case{false, 17, u""}, Case{true, std::nullopt, u""}, Case{true, 17, u"points"},
                        Case{true, 18, u"empty"}}) {
    loadLearner(c.flag ? std::vector<std::string>{kTrack} : std::vector<std::string>{});
    loadEducation({{"driving_lessons", {lesson(c.trackId)}}});
    // Loading has sent requests of its own, and earlier cases have asked for tracks; both would
    // spoil the count below.
    backend.clearRequests();
    AppointmentDetailController page(*store);
    page.setRecord(recordOf(u"drivingLesson"_qs));
    // Shown twice on purpose: the second call must not ask for the track again.
    page.shown();
    page.shown();
    const QString state = QString::fromUtf16(c.state);
    EXPECT_EQ(page.showTrack(), !state.isEmpty());
    if (state.isEmpty()) {
      // A request sent by mistake may still be queued, so the event loop gets a turn before its
      // absence is checked.
      QCoreApplication::processEvents();
      EXPECT_TRUE(sent().filter(u"/track/"_qs).isEmpty());
      continue;
    }
    // The reply arrives through the event loop. Both outcomes, points and empty, leave the loading
    // state, so the wait ends for either.
    waitUntil([&] { return page.trackState() != u"loading"; });
    EXPECT_EQ(page.trackState(), state);
    EXPECT_EQ(sent().filter(u"/track/"_qs).size(), 1);
    EXPECT_EQ(page.trackLine().size(), state == u"points" ? 2 : 0);
  }
}

TEST_F(AppointmentDetailTest, AReplyAfterThePageClosedIsDropped) {
  loadLearner({kTrack});
  loadEducation({{"driving_lessons", {lesson(17)}}});
  answer("GET", u"/v2/student/education/track/17"_qs, R"([])");
  {
    AppointmentDetailController page(*store);
    page.setRecord(recordOf(u"drivingLesson"_qs));
    // The page is destroyed at the end of this block, while the reply to its request is still to
    // come.
    page.shown();
  }
  // The page's request was sent first; once a later one is answered, so is it, for nobody
  // (the sanitizer would see a closed page touched).
  waitUntil([this] { return !sent().filter(u"/track/"_qs).isEmpty(); });
  EXPECT_TRUE(run(store->getV2StudentEducationTrack(17)).empty());
  QCoreApplication::processEvents();
}

TEST_F(AppointmentDetailTest, OtherPagesRowsAndTheIdentityCardsBrightness) {
  loadLearner({kTopics});
  loadStudent(text(studentJson({{"identification_qr_code", "MURB-S-1"},
                                {"driving_school", {{"features", {kTopics}}}}})));
  loadEducation({{"curricula", {{{"id", 1}, {"abbreviation", "A1"}, {"description", "Grundlagen"}}}},
                 {"course_lessons",
                  {{{"designation", "  "}, {"type", "reserved"}, {"start", "2026-12-18T08:00:00"}, {"curriculaIDs", {1}}},
                   {{"designation", "Einheit 2"}, {"type", "suggested"}, {"start", "2026-12-21T08:00:00"}, {"curriculaIDs", {1}}}}},
                 {"exams", {{{"type", "Praxis"}, {"start", "2026-12-22T23:00:00Z"}}}},
                 {"multiple_phase_trainings",
                  {{{"description", "Perfektion"}, {"driving_license_class", "B"}, {"start", "2026-12-01T08:00:00"},
                    {"appointment", "2027-01-05T08:30:00Z"}}}}});
  std::vector<std::optional<double>> brightness;
  // The handler is shared by the process, and the replacement refers to the local list, so the
  // original is kept here to be put back.
  const auto processBrightness = settingsEffects().setScreenBrightness;
  settingsEffects().setScreenBrightness = [&](std::optional<double> value) { brightness.push_back(value); };
  {
    AppointmentDetailController page(*store);
    // Picks the first course lesson in the calendar, the reserved one of 18 December, which is
    // already over at the fixed time.
    page.setRecord(recordOf(u"courseLesson"_qs));
    // The designation consists of blanks, which counts as none, so the title falls back to a
    // general word.
    EXPECT_EQ(page.title(), u"Kurs"_qs);
    // Missed; the topics flag shows topics per curriculum instead of title rows.
    EXPECT_EQ(rows(page), (QStringList{u"calendar:Fr. 18.12.2026"_qs, u"clock:08:00"_qs, u"error:Verpasst"_qs}));
    EXPECT_TRUE(page.topicsPerCurriculum());
    EXPECT_EQ(page.curricula().size(), 1);
    EXPECT_TRUE(page.hasQrCode());
    // The second call must not raise the brightness again, or closing the page would no longer
    // match a single raise.
    page.shown();
    page.shown();
    EXPECT_EQ(brightness.size(), 1u);
  }
  // The second entry comes from the page being closed at the end of the block: no value, which
  // hands the brightness back instead of setting a number.
  ASSERT_EQ(brightness.size(), 2u);
  EXPECT_EQ(brightness[0], 1.0);
  EXPECT_EQ(brightness[1], std::nullopt);

  AppointmentDetailController exam(*store);
  // The exam starts at 23:00 UTC on 22 December, which is 00:00 on the 23rd in Vienna. The page
  // therefore shows the 23rd, and local midnight is taken as a date without a time.
  exam.setRecord(recordOf(u"exam"_qs));
  EXPECT_EQ(exam.title(), u"Praktische Prüfung"_qs);
  // A date without time of day: no time row; no classes: an empty class row.
  EXPECT_EQ(rows(exam), (QStringList{u"calendar:Mi. 23.12.2026"_qs, u"licenseClass:"_qs}));

  AppointmentDetailController deadline(*store);
  // The page shows the agreed appointment, not the start of 1 December. In winter Vienna is one
  // hour ahead of UTC, so 08:30 UTC becomes 09:30.
  deadline.setRecord(recordOf(u"mpa"_qs));
  EXPECT_EQ(rows(deadline), (QStringList{u"event:Di. 05.01.2027"_qs, u"clock:09:30"_qs, u"licenseClass:B"_qs}));
  settingsEffects().setScreenBrightness = processBrightness;
}

}  // namespace
