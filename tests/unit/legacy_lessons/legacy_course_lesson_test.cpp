/*
 * Covers the course lesson page, first the rules for places and signer selection, then the
 * controller on top of a fake store. The fixture reads a lesson from JSON and hands it over as an
 * appointment; tests then tick, scan or sign, look at the queued requests and answer or fail them.
 * Results are read from the attendance and signer models by role name, while a model tester
 * watches each of the two. A drawing is prepared outside the calling thread, so signature tests
 * wait on the event loop before they look at the queue.
 */
#include "fake_lesson_page_store.h"
#include "legacy_course_lesson_controller.h"
#include "lesson_page_rules.h"

#include "utils/formats/qr_code_codec.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <gtest/gtest.h>

namespace morvik::lessons {
namespace {

using test::FakeLessonPageStore;

TEST(LessonPlaceTest, LongitudeIsWrappedIntoItsRange) {
  // The range includes -180 but not 180: 181 - 360 is -179, 180 and 540 both become -180, and -725
  // + 720 is -5.
  const std::pair<double, double> cases[] = {{181, -179}, {-180, -180}, {180, -180}, {540, -180},
                                             {-181, 179}, {12.5, 12.5}, {-725, -5}};
  for (const auto& [given, wrapped] : cases) EXPECT_DOUBLE_EQ(wrapLongitude(given), wrapped) << given;
  // A place needs both coordinates; with one missing there is no position at all.
  EXPECT_FALSE(placePosition(48.2, std::nullopt));
  EXPECT_FALSE(placePosition(std::nullopt, 16.3));
  const auto limited = placePosition(95, 16.3);
  ASSERT_TRUE(limited);
  // Latitude is limited, not wrapped like longitude: 95 becomes 90.
  EXPECT_EQ(limited->latitude, 90);
}

TEST(SignerSelectionTest, OneSignerAtATimeUntilCancel) {
  // The rules work on a map from id to selected flag and return the next map, so the test carries
  // the state along by assigning it back.
  SignerSelection selection = unselectedSigners({"a", "b"});
  selection = selectSigner(selection, "a");
  EXPECT_TRUE(selection["a"]);
  // A second signer while one signs changes nothing.
  selection = selectSigner(selection, "b");
  EXPECT_TRUE(selection["a"]);
  EXPECT_FALSE(selection["b"]);
  // Cancelling clears the signer in progress, after which "b", refused before, can be taken.
  selection = selectSigner(selection, kCancelSelection);
  EXPECT_FALSE(selection["a"]);
  selection = selectSigner(selection, "b");
  EXPECT_TRUE(selection["b"]);
  // An id the map does not hold yet is added.
  selection = selectSigner(unselectedSigners({}), "new");
  EXPECT_TRUE(selection["new"]);
}

// Three learners: "Berger", "adler" (a small letter sorts after capitals) and an entry
// without a learner, which sorts as "Z".
std::shared_ptr<CourseLesson> lessonFixture(const QByteArray& changes = "") {
  // The argument is the month and day of Berger's birthday: "01-01" gives 2008-01-01T00:00:00. The
  // empty default would leave an incomplete date, so callers pass a value. Learners are stored in
  // another order than the surname order, the place name is empty and the longitude lies beyond
  // 180, so sorting, the fallback title and wrapping have something to work on.
  QByteArray json = R"({"id": "cl-1", "students_amount": 3,
    "edges": {
      "course": {"id": "course-1"},
      "employees": [{"firstname": "Eva", "surname": "Lehr"}, {"firstname": "Max", "surname": "Kurs"}],
      "location": {"name": "", "lat": 48.2, "lng": 181,
                   "edges": {"app_preview": {"id": "img-1", "edges": {"file": {"cdn_path": "places/hall.jpg"}}}}},
      "course_lesson_students": [
        {"student_id": "s-none", "present": false},
        {"student_id": "s-adler", "present": true, "checked_via_qr_code": true,
         "edges": {"student": {"firstname": "Anna", "surname": "adler"}}},
        {"student_id": "s-berger", "present": false,
         "edges": {"student": {"firstname": "Ben", "surname": "Berger", "birthday": "2008-)" + changes + R"(T00:00:00",
                               "edges": {"profile_picture": {"file_path": "people/ben.jpg"}}},
                   "signature_student": {"id": "old-sig", "edges": {"file": {"cdn_path": "signatures/old.png"}}}}}]}})";
  // Shared, so a test can keep the pointer and see what the page writes into the record.
  return std::make_shared<CourseLesson>(CourseLesson::fromJsonText(json));
}

// Makes the birthday fall on the day of the run. 2008 was a leap year, so 29 February gives a
// valid date as well.
QString todayMonthDay() { return DateTime::now().date().toString(u"MM-dd"); }

class LegacyCourseLessonTest : public ::testing::Test {
 protected:
  // Both times are in UTC, while the page shows local time.
  void open(std::shared_ptr<CourseLesson> lesson) {
    const DateTime from = *DateTime::parse(QStringLiteral("2026-12-19T08:00:00Z"));
    const DateTime to = *DateTime::parse(QStringLiteral("2026-12-19T09:30:00Z"));
    NuvraAppointment appointment;
    appointment.from = from;
    appointment.to = to;
    appointment.courseLesson = std::move(lesson);
    controller.setAppointment(appointment);
  }
  QStringList column(QAbstractItemModel* model, const char* role) {
    // Finds the role by its name, as QML does. For an unknown name key() returns 0, which is
    // Qt::DisplayRole, so a misspelt role shows up as wrong values and not as an error.
    const int roleId = model->roleNames().key(role);
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row) values << model->index(row, 0).data(roleId).toString();
    return values;
  }
  // Every request answered, so that no task outlives the test.
  void TearDown() override {
    while (!store.pending.empty()) store.answerNext();
  }

  // Members are destroyed in reverse order, so the store outlives the controller that refers to
  // it, and the testers go before the models they watch.
  FakeLessonPageStore store;
  LegacyCourseLessonController controller{store};
  QAbstractItemModelTester attendanceTester{controller.attendance()};
  QAbstractItemModelTester signerTester{controller.signers()};
};

TEST_F(LegacyCourseLessonTest, ErrorPagesWithoutLessonOrCourse) {
  controller.setAppointment(NuvraAppointment{});
  EXPECT_EQ(controller.errorText(), "Lesson is null");
  auto lesson = lessonFixture("01-01");
  // Without this edge the page has to look for the course elsewhere, which the second half of the
  // test provides for.
  lesson->edges.course.reset();
  open(lesson);
  EXPECT_EQ(controller.errorText(), "Course is null");
  // A course of the store that lists the lesson will do.
  store.courseList.push_back(Course::fromJsonText(R"({"id": "c", "edges": {"course_lessons": [{"id": "cl-1"}]}})"));
  // The store's course lists "cl-1", so the lesson's course is found through the lesson id.
  open(lesson);
  EXPECT_EQ(controller.errorText(), "");
}

TEST_F(LegacyCourseLessonTest, DetailsForAnEmployee) {
  open(lessonFixture("01-01"));
  EXPECT_EQ(controller.dateText(), "19.12.2026");
  // 08:00 to 09:30 UTC in December, shown one hour later.
  EXPECT_EQ(controller.timeText(), "09:00 - 10:30");
  EXPECT_EQ(controller.teacherNames(), "Eva Lehr, Max Kurs");
  EXPECT_TRUE(controller.showStudentsAmount());
  EXPECT_TRUE(controller.showAttendance());
  ASSERT_EQ(controller.images().size(), 1);
  // The place has an empty name, so a general word serves as the title.
  EXPECT_EQ(controller.images()[0].toMap()["title"], "Ort");
  EXPECT_EQ(controller.images()[0].toMap()["address"], "places/hall.jpg");
  controller.openMaps();
  // The stored longitude of 181 reaches the link as -179.0. The store records the address instead
  // of opening it.
  EXPECT_EQ(store.opened, QStringList{"https://maps.example.org/maps/search/?api=1&query=48.2,-179.0"});

  // A learner sees teachers and photo only through the school's features.
  store.employee = false;
  open(lessonFixture("01-01"));
  EXPECT_EQ(controller.teacherNames(), "");
  EXPECT_TRUE(controller.images().isEmpty());
  EXPECT_FALSE(controller.showAttendance());
  // The features are looked up when the names are read, so they appear without opening the lesson
  // again.
  store.features = {"/driving_school_tab/students/appointments/course_lessons/show_employees"};
  EXPECT_EQ(controller.teacherNames(), "Eva Lehr, Max Kurs");
}

TEST_F(LegacyCourseLessonTest, AttendanceIsInSurnameOrderWithCakeAndQrNote) {
  open(lessonFixture(todayMonthDay().toUtf8()));
  // Comparison is by character code: "B" is 66, "Z" 90 and "a" 97, which puts the entry without a
  // learner in the middle.
  EXPECT_EQ(column(controller.attendance(), "studentId"), (QStringList{"s-berger", "s-none", "s-adler"}));
  // The title is the name, a space and the cake if it is the birthday. The space stays when either
  // is missing, hence " " and "Anna adler ".
  EXPECT_EQ(column(controller.attendance(), "title"), (QStringList{"Ben Berger 🎂", " ", "Anna adler "}));
  EXPECT_EQ(column(controller.attendance(), "avatarName"), (QStringList{"Ben Berger", "???", "Anna adler"}));
  EXPECT_EQ(column(controller.attendance(), "avatarPicture"), (QStringList{"people/ben.jpg", "", ""}));
  EXPECT_EQ(column(controller.attendance(), "subtitle"), (QStringList{"", "", "Mittels QR-Code eingetragen"}));
}

TEST_F(LegacyCourseLessonTest, TicksWaitForTheirAnswerAndANewerChangeReplacesAWaitingOne) {
  open(lessonFixture("01-01"));
  // The first change is sent, the second waits and the third takes its place. The other learner is
  // not held up by this.
  controller.setPresence("s-berger", true);
  controller.setPresence("s-berger", false);
  controller.setPresence("s-berger", true);
  controller.setPresence("s-none", true);
  // One request per learner at a time.
  EXPECT_EQ(store.sent(), (QStringList{"attendance cl-1 s-berger true false", "attendance cl-1 s-none true false"}));
  EXPECT_EQ(column(controller.attendance(), "present")[0], "false");  // nothing before the answer

  // Resuming the first request stores its value and sends the waiting change in the same step;
  // that one joins the queue behind the request for "s-none".
  store.answerNext();
  EXPECT_EQ(column(controller.attendance(), "present")[0], "true");
  // The last waiting change follows; the one between was replaced.
  EXPECT_EQ(store.sent(), (QStringList{"attendance cl-1 s-none true false", "attendance cl-1 s-berger true false"}));
  // "s-none" is now at the front, so the failure is its own; it sits in row 1 of the sorted list.
  store.failNext("offline");
  EXPECT_EQ(column(controller.attendance(), "present")[1], "false");  // a failure keeps the stored value
}

TEST_F(LegacyCourseLessonTest, AnAnswerForANewLearnerIsAddedAndSorted) {
  open(lessonFixture("01-01"));
  // The record does not know this id, so the row has to be built from the answer.
  controller.setPresence("s-new", true);
  store.answerNext();
  // The answer carries no learner, so it sorts as "Z" too, after the one there was.
  EXPECT_EQ(column(controller.attendance(), "studentId"), (QStringList{"s-berger", "s-none", "s-new", "s-adler"}));
}

TEST_F(LegacyCourseLessonTest, OnlyALearnersIdOrOwnCodeCountsAsAScan) {
  open(lessonFixture("01-01"));
  // Neither text is a learner's id or a code that decodes to one, so no request goes out and no
  // scan is shown.
  controller.scanned("somebody-else");
  controller.scanned("LICENSE-CODE-123");
  EXPECT_TRUE(store.pending.empty());
  EXPECT_EQ(controller.scannedId(), "");

  // Encoded with the key the page gets from the same store, so the page can decode it. The bare id
  // further down is accepted too.
  controller.scanned(QrCodeCodec::ownId(store.qrCodecKey()).encode("s-berger"));
  EXPECT_EQ(controller.scannedName(), "Ben Berger");
  EXPECT_EQ(controller.scannedPicture(), "people/ben.jpg");
  EXPECT_EQ(controller.scannedSubtitle(), "01.01.2008");
  controller.scanned("s-adler");
  EXPECT_EQ(store.sent(), (QStringList{"attendance cl-1 s-berger true true", "attendance cl-1 s-adler true true"}));
  // Unticking by hand sends false for both.
  store.answerNext();
  // The scan's request had to be answered first; otherwise this change would wait behind it.
  controller.setPresence("s-berger", false);
  EXPECT_EQ(store.sent().last(), "attendance cl-1 s-berger false false");
}

TEST_F(LegacyCourseLessonTest, EveryPictureLiesOnTheImageStoreWhenOneIsSet) {
  store.imageStore = u"https://images.example"_qs;
  open(lessonFixture("01-01"));
  EXPECT_EQ(controller.images()[0].toMap()["address"], "https://images.example/places/hall.jpg");
  // Learners without a picture keep an empty address; the host is not put in front of nothing.
  EXPECT_EQ(column(controller.attendance(), "avatarPicture"),
            (QStringList{"https://images.example/people/ben.jpg", "", ""}));
  const QAbstractItemModel* signers = controller.signers();
  // Row 2 is "s-berger", the third learner in the record.
  EXPECT_EQ(signers->index(2, 0).data(signers->roleNames().key("image")).toMap().value("address"),
            "https://images.example/signatures/old.png");
  controller.scanned("s-berger");
  EXPECT_EQ(controller.scannedPicture(), "https://images.example/people/ben.jpg");
}

TEST_F(LegacyCourseLessonTest, SignersAreSelectedOneAtATime) {
  open(lessonFixture("01-01"));
  // Signers keep the record's order, unlike the attendance list, which is sorted by surname.
  EXPECT_EQ(column(controller.signers(), "signerId"), (QStringList{"s-none", "s-adler", "s-berger"}));
  controller.select("s-adler");
  // Ignored, because "s-adler" is still signing; the same call works after the cancel.
  controller.select("s-berger");
  EXPECT_EQ(column(controller.signers(), "selected"), (QStringList{"false", "true", "false"}));
  controller.select("cancel");
  controller.select("s-berger");
  EXPECT_EQ(column(controller.signers(), "selected"), (QStringList{"false", "false", "true"}));
}

// The signature of "s-berger" in the lesson record, as the sign card shows it.
QString shownSignature(QAbstractItemModel* signers) {
  return signers->index(2, 0).data(signers->roleNames().key("image")).toMap().value("id").toString();
}

TEST_F(LegacyCourseLessonTest, SavingUploadsThenLinksAndOnlyThenShowsTheNewSignature) {
  auto lesson = lessonFixture("01-01");
  open(lesson);
  controller.saveSignature("s-berger", test::drawingPng(true));
  // Waiting runs the event loop, so the work's result can reach the controller, and it ends as
  // soon as a request is queued.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !store.pending.empty(); }, 3000));  // cropped off the UI thread
  EXPECT_EQ(store.sent(), QStringList{"upload"});
  // The upload's answer brings the image id, and the page goes on to the patch within this call.
  store.answerNext();
  EXPECT_EQ(store.sent(), QStringList{"patch 0 cl-1 s-berger image-7"});
  // The upload alone changes nothing on the card; the old signature stays until the patch is
  // answered.
  EXPECT_EQ(shownSignature(controller.signers()), "old-sig");
  store.answerNext();
  EXPECT_EQ(shownSignature(controller.signers()), "image-7");
  // The shared lesson record is updated too, path included, not just the model's view of it.
  EXPECT_EQ(lesson->edges.courseLessonStudents.items()[2].edges.signatureStudent->edges.file->cdnPath,
            "signatures/image-7.png");
}

TEST_F(LegacyCourseLessonTest, NothingIsLinkedWithoutInkOrImageAndAFailedPatchKeepsTheOld) {
  open(lessonFixture("01-01"));
  QVariantList failures;
  QObject::connect(&controller, &LegacyCourseLessonController::failed, [&](const QVariantMap& f) { failures << f; });

  controller.saveSignature("s-berger", test::drawingPng(false));
  // Nothing is expected to arrive, so there is no condition to wait for; a fixed time gives the
  // drawing's check room to finish.
  QTest::qWait(200);
  EXPECT_TRUE(store.pending.empty());

  store.uploadWithoutImage = true;
  controller.saveSignature("s-berger", test::drawingPng(true));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !store.pending.empty(); }, 3000));
  // The file comes without an image and so without an id, and the sequence ends before the patch.
  store.answerNext();
  EXPECT_TRUE(store.pending.empty());

  store.uploadWithoutImage = false;
  controller.saveSignature("s-berger", test::drawingPng(true));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !store.pending.empty(); }, 3000));
  store.answerNext();
  // Here the upload has worked and its patch fails, so the record must keep the earlier signature.
  store.failNext("HTTP 500");
  EXPECT_EQ(shownSignature(controller.signers()), "old-sig");
  // Three attempts, one signal: a blank drawing and a file without an image are not both silent
  // and reported; the count leaves room for the failed patch alone.
  EXPECT_EQ(failures.size(), 1);
}

}  // namespace
}  // namespace morvik::lessons
