/*
 * Covers the driving lesson page: the choice of an education path definition, the debouncer, and
 * the page with a controller per learner. Loading asks the store for the learner's details, and
 * the answer fills the training card's topics. A changed value passes its topic's debouncer, then
 * waits for a running request of that topic, and becomes the shown value with the store's answer.
 * Tests move these stages by hand: the virtual clock releases delayed calls and the fake store
 * releases requests. Teacher and learner signatures take separate routes to the same upload and
 * patch steps.
 */
#include "debouncer.h"
#include "driving_lesson_student_controller.h"
#include "education_path_definition.h"
#include "fake_lesson_page_store.h"
#include "legacy_driving_lesson_controller.h"

#include "models/driving_lesson_employee.h"
#include "models/education_path_step_training_card_topic.h"
#include "models/training_card_topic.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace morvik::lessons {
namespace {

using test::FakeLessonPageStore;

// A learner's details: one purchase whose offering carries the path "ep" with the definitions
// given (valid_from, whether it has steps), each step with one topic of its definition's name.
Student detailsWith(const std::vector<std::pair<const char*, bool>>& definitions, const char* pathId = "ep") {
  QStringList list;
  for (const auto& [validFrom, steps] : definitions) {
    // The date also forms the definition's id and the topic's id, so a result such as
    // "def-2025-01-01T00:00:00Z" tells which definition was chosen.
    const QString from = QString::fromLatin1(validFrom);
    // Without steps the definition has an empty edges object, so the step list is absent rather
    // than empty.
    const QString stepEdge = steps ? uR"(, "edges": {"education_path_steps": [{"edges": {"education_path_step_training_card_topics":
        [{"training_card_topic_id": "t-%1", "edges": {"training_card_topic": {"id": "t-%1", "designation": "Abbiegen"}}}]}}]})"_qs.arg(from)
                                   : uR"(, "edges": {})"_qs;
    list << uR"({"id": "def-%1", "valid_from": "%1"%2})"_qs.arg(from, stepEdge);
  }
  // The first purchase offering has no offering edge, so the search has to pass over it to reach
  // the path.
  const QString details = uR"({"id": "s1", "edges": {"purchases": [{"edges": {"purchase_offerings": [
      {"edges": {}},
      {"edges": {"offering": {"edges": {"education_paths": [{"id": "%1", "edges": {"education_path_definitions": [%2]}}]}}}}]}}]}})"_qs
                              .arg(QString::fromLatin1(pathId), list.join(u','));
  return Student::fromJsonText(details.toUtf8());
}

// The cases below place their dates before, at and after this moment.
const DateTime kLessonStart = *DateTime::parse(QStringLiteral("2026-06-01T10:00:00Z"));

TEST(EducationPathDefinitionTest, TheEarliestDefinitionBegunBeforeTheLessonIsTaken) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, bool>> definitions;
    std::optional<QString> chosen;  // none: no definition
    // Tells two outcomes without a definition apart: an exception when none of the path's
    // definitions has begun before the lesson, and an empty result when the one taken has no
    // steps.
    bool failure = false;
  };
  // Begun means strictly before, so a definition valid from 10:00:00 does not count for a lesson
  // at 10:00:00. Of January 2025 and March 2026 the first wins. In the last row the date decides
  // first: the 2025 definition is taken and has no steps, and the 2026 one that has them is not
  // tried instead.
  const Case cases[] = {
      {"two before: the older", {{"2026-03-01T00:00:00Z", true}, {"2025-01-01T00:00:00Z", true}}, "def-2025-01-01T00:00:00Z"},
      {"one after is skipped", {{"2026-07-01T00:00:00Z", true}, {"2026-02-01T00:00:00Z", true}}, "def-2026-02-01T00:00:00Z"},
      {"exactly at the start is not before", {{"2026-06-01T10:00:00Z", true}}, std::nullopt, true},
      {"all after", {{"2026-06-02T00:00:00Z", true}}, std::nullopt, true},
      {"the taken one without steps", {{"2025-01-01T00:00:00Z", false}, {"2026-01-01T00:00:00Z", true}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Student details = detailsWith(c.definitions);
    if (c.failure) {
      // Thrown, not returned, so the call must not be followed by the checks on a result.
      EXPECT_THROW(getDrivingLessonEducationPathDefinition(details, "ep", kLessonStart), NoDefinitionBeforeLesson);
      continue;
    }
    const auto found = getDrivingLessonEducationPathDefinition(details, "ep", kLessonStart);
    EXPECT_EQ(found ? std::optional(found->definition->id) : std::nullopt, c.chosen);
    if (found) {
      EXPECT_EQ(found->path->id, "ep");
      EXPECT_FALSE(found->definition->edges.educationPath);  // no back-link is set
    }
  }
  // A path id that does not match gives an empty result and no exception, although the definition
  // itself would be old enough.
  Student other = detailsWith({{"2025-01-01T00:00:00Z", true}}, "another-path");
  EXPECT_FALSE(getDrivingLessonEducationPathDefinition(other, "ep", kLessonStart));
  // A learner without purchases ends the same way.
  Student none;
  EXPECT_FALSE(getDrivingLessonEducationPathDefinition(none, "ep", kLessonStart));
}

TEST(EducationPathDefinitionTest, StepTopicsInOrderWithEmptyValueLists) {
  Student details = detailsWith({{"2025-01-01T00:00:00Z", true}});
  auto found = getDrivingLessonEducationPathDefinition(details, "ep", kLessonStart);
  ASSERT_TRUE(found);
  const auto topics = mappedEducationPathStepTrainingCardTopic(*found->definition);
  ASSERT_EQ(topics.size(), 1u);
  // The JSON names no stored values for this topic, so the mapping itself has to supply the empty
  // list.
  EXPECT_FALSE(topics[0]->edges.trainingCardTopic->edges.trainingCardTopicStudents.isNull());
}

// Delayed calls wait here until the test lets them run.
struct VirtualClock {
  // The delay is kept beside the call for tests to check. It does not affect the order, which is
  // first in, first out.
  std::deque<std::pair<std::chrono::milliseconds, std::function<void()>>> due;
  Debouncer::Scheduler scheduler() {
    // The returned function refers to this clock, so the clock must outlive whatever schedules
    // through it.
    return [this](std::chrono::milliseconds delay, std::function<void()> call) { due.emplace_back(delay, std::move(call)); };
  }
  void runAll() {
    // Goes on until the queue is empty, so calls scheduled by a running call are run too.
    while (!due.empty()) {
      // Moved out and removed first, since the call may add to the deque while it runs.
      auto call = std::move(due.front().second);
      due.pop_front();
      call();
    }
  }
};

TEST(DebouncerTest, FirstAtOnceThenTheLastOfABurstAfterTheDelay) {
  VirtualClock clock;
  Debouncer debouncer(clock.scheduler());
  QStringList sent;
  debouncer.run([&] { sent << "1"; });
  EXPECT_EQ(sent, QStringList{"1"});
  debouncer.run([&] { sent << "2"; });
  debouncer.run([&] { sent << "3"; });
  EXPECT_EQ(sent, QStringList{"1"});
  // Both later values have scheduled a call, but just one may send: "2" has been replaced by "3"
  // when the calls run.
  ASSERT_EQ(clock.due.size(), 2u);
  EXPECT_EQ(clock.due.back().first, Debouncer::kDelay);
  clock.runAll();
  EXPECT_EQ(sent, (QStringList{"1", "3"}));
  // After the burst the next goes at once again.
  debouncer.run([&] { sent << "4"; });
  EXPECT_EQ(sent, (QStringList{"1", "3", "4"}));
}

// A lesson with two learners, one without an education path; four topic types.
std::shared_ptr<DrivingLesson> drivingLessonFixture() {
  // The second vehicle is empty and the third has no photo, which gives a gap among the plates and
  // a single car picture. The start location has a name but no coordinates. The birthday at 23:00
  // UTC falls on the next day in local time.
  return std::make_shared<DrivingLesson>(DrivingLesson::fromJsonText(R"({"id": "dl-1", "start": "2026-06-01T10:00:00Z",
    "employee_info": "Autobahn üben",
    "edges": {
      "vehicles": [{"license_plate": "G-FS 303", "edges": {"app_preview": {"id": "v", "edges": {"file": {"cdn_path": "cars/golf.jpg"}}}}},
                   {}, {"license_plate": "G-FS 5"}],
      "start_location": {"name": "Büro", "edges": {"app_preview": {"id": "p", "edges": {"file": {"cdn_path": "places/office.jpg"}}}}},
      "driving_lesson_employees": [{"employee_id": "e1", "edges": {"employee": {"firstname": "Eva", "surname": "Lehr"}}}],
      "driving_lesson_students": [
        {"student_id": "s1", "driving_lesson_id": "dl-1", "education_path_id": "ep",
         "edges": {"student": {"firstname": "Lena", "surname": "Muster", "birthday": "2009-03-04T23:00:00Z", "contact_phone": "+43 660"}}},
        {"student_id": "s2", "driving_lesson_id": "dl-1", "edges": {"student": {"firstname": "Tom", "surname": "Weg"}}}]}})"));
}

Student detailsWithTopics() {
  // One topic of each type. The slider's newest value, 140, lies above the range shown, and its
  // older value has neither an employee nor a date. "Spurwechse" has exactly ten letters, the
  // shortest designation that moves the control below it; "Parken" with six stays beside it.
  return Student::fromJsonText(R"({"id": "s1", "edges": {"purchases": [{"edges": {"purchase_offerings": [{"edges": {"offering": {"edges": {"education_paths": [
    {"id": "ep", "edges": {"education_path_definitions": [{"id": "d", "valid_from": "2025-01-01T00:00:00Z", "edges": {"education_path_steps": [
      {"edges": {"education_path_step_training_card_topics": [
        {"training_card_topic_id": "slider", "edges": {"training_card_topic": {"designation": "Kreisverkehr", "edges": {
          "training_card_topic_type": {"type": "slider"},
          "training_card_topic_students": [{"id": "v1", "amount": 140, "created_at": "2026-05-01T08:30:00Z",
                                            "edges": {"employee": {"firstname": "Eva", "surname": "Lehr"}}}, {"id": "v0", "amount": 20}]}}}},
        {"training_card_topic_id": "counter", "edges": {"training_card_topic": {"designation": "Parken", "edges": {"training_card_topic_type": {"type": "counter"}}}}},
        {"training_card_topic_id": "rating", "edges": {"training_card_topic": {"designation": "Spurwechse", "edges": {"training_card_topic_type": {"type": "rating_bar"}}}}},
        {"training_card_topic_id": "check", "edges": {"training_card_topic": {"designation": "Licht", "edges": {"training_card_topic_type": {"type": "check"}}}}}]}}]}}]}}]}}}}]}}]}})");
}

class LegacyDrivingLessonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same details are given for any id, so the two learners differ in the lesson record: "s2"
    // has no education path there.
    store.details = [](const QString&) { return detailsWithTopics(); };
    NuvraAppointment appointment;
    appointment.from = *DateTime::parse(QStringLiteral("2026-06-01T10:00:00Z"));
    appointment.to = *DateTime::parse(QStringLiteral("2026-06-01T11:40:00Z"));
    // The test keeps the same record as the page and can look at what the page stores in it.
    appointment.drivingLesson = lesson;
    page.setAppointment(appointment);
  }
  void TearDown() override {
    // Delays come first, because a due call can still send a request, which the loop then answers.
    clock.runAll();
    while (!store.pending.empty()) store.answerNext();
  }
  QStringList column(QAbstractItemModel* model, const char* role) {
    const int roleId = model->roleNames().key(role);
    // Values are compared as text, so numbers and flags appear as "40" or "false".
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row) values << model->index(row, 0).data(roleId).toString();
    return values;
  }
  // Sets the page and the learner before loading, then answers the request at the front. No other
  // request may be waiting, or that one would be answered instead.
  void load(DrivingLessonStudentController& learner, const QString& studentId) {
    learner.setLessonPage(&page);
    learner.setStudentId(studentId);
    learner.loadData();
    store.answerNext();
  }

  std::shared_ptr<DrivingLesson> lesson = drivingLessonFixture();
  // Declared before the page, which refers to it, and therefore destroyed after it.
  FakeLessonPageStore store;
  VirtualClock clock;
  LegacyDrivingLessonController page{store};
};

TEST_F(LegacyDrivingLessonTest, DetailsPlatesPhotosAndSigners) {
  EXPECT_EQ(page.errorText(), "");
  EXPECT_EQ(page.dateText(), "01.06.2026");
  // 10:00 UTC in June is shown two hours later, at 12:00.
  EXPECT_EQ(page.timeText(), "12:00 - 13:40");
  // The vehicle without a plate keeps its place between the commas.
  EXPECT_EQ(page.plates(), "G-FS 303, , G-FS 5");
  EXPECT_EQ(page.employeeInfo(), "Autobahn üben");
  // A name alone is not a place for the map; the name is shown all the same.
  EXPECT_FALSE(page.hasPlace());
  EXPECT_EQ(page.locationName(), "Büro");
  // One car photo and one of the start location; vehicles without a preview are left out.
  ASSERT_EQ(page.images().size(), 2);
  EXPECT_EQ(page.images()[0].toMap()["title"], "G-FS 303");
  EXPECT_EQ(page.images()[1].toMap()["address"], "places/office.jpg");
  EXPECT_EQ(column(page.employees(), "signerId"), QStringList{"e1"});
  page.select("s2");
  // A learner is signing, so no teacher's row is marked, yet the page knows the selection.
  EXPECT_EQ(column(page.employees(), "selected"), QStringList{"false"});
  EXPECT_TRUE(page.selected("s2"));
  // Teachers and learners share one selection, so "e1" is refused while "s2" signs.
  page.select("e1");
  EXPECT_FALSE(page.selected("e1"));

  page.setAppointment(NuvraAppointment{});
  EXPECT_EQ(page.errorText(), "Lesson is null");
}

TEST_F(LegacyDrivingLessonTest, PhotosLieOnTheImageStoreWhenOneIsSet) {
  // Set after the appointment was handed over, so the addresses must be put together when they are
  // read.
  store.imageStore = u"https://images.example"_qs;
  ASSERT_EQ(page.images().size(), 2);
  EXPECT_EQ(page.images()[0].toMap()["address"], "https://images.example/cars/golf.jpg");
  EXPECT_EQ(page.images()[1].toMap()["address"], "https://images.example/places/office.jpg");
}

TEST_F(LegacyDrivingLessonTest, TheLearnerCardAndTheTrainingCardFollowTheDetails) {
  // With the clock's scheduler, delayed values wait for the test and not for a real timer.
  DrivingLessonStudentController learner(clock.scheduler());
  QAbstractItemModelTester tester(learner.topics());
  learner.setLessonPage(&page);
  learner.setStudentId("s1");
  learner.loadData();
  // The request is out but unanswered, so nothing counts as loaded yet.
  EXPECT_FALSE(learner.detailsLoaded());
  EXPECT_EQ(store.sent(), QStringList{"details s1"});
  store.answerNext();
  EXPECT_TRUE(learner.detailsLoaded());
  EXPECT_EQ(learner.cardName(), "Lena Muster");
  // 2009-03-04 at 23:00 UTC is midnight on 5 March in local time, one hour ahead in winter.
  EXPECT_EQ(learner.cardSubtitle(), "05.03.2009, +43 660");
  EXPECT_EQ(column(learner.topics(), "topicId"), (QStringList{"slider", "counter", "rating", "check"}));
  // A stored slider value above 100 shows at the end; the counter shows 0 without values.
  EXPECT_EQ(column(learner.topics(), "value"), (QStringList{"100", "0", "0", "0"}));
  // Ten characters and more put the control under the designation.
  EXPECT_EQ(column(learner.topics(), "stacked"), (QStringList{"true", "false", "true", "false"}));
  const QVariantList history = learner.topics()->index(0, 0).data(TrainingCardModel::HistoryRole).toList();
  ASSERT_EQ(history.size(), 2);
  EXPECT_EQ(history[0].toMap()["title"], "Eva Lehr");
  EXPECT_EQ(history[0].toMap()["subtitle"], "01.05.2026 10:30");  // local time
  // The older value has no employee, so a general text takes the place of the name.
  EXPECT_EQ(history[1].toMap()["title"], "Unbekannte Person");

  // Without an education path: the card, no training card.
  DrivingLessonStudentController other(clock.scheduler());
  load(other, "s2");
  EXPECT_TRUE(other.detailsLoaded());
  // The details do contain the path "ep", but this learner's entry in the lesson names no path, so
  // no topics are shown.
  EXPECT_EQ(other.topics()->rowCount(), 0);
}

TEST_F(LegacyDrivingLessonTest, EachTopicDebouncesItsOwnValuesAndAnswersBecomeTheCurrentValue) {
  DrivingLessonStudentController learner(clock.scheduler());
  load(learner, "s1");
  learner.setValue("counter", 1);   // at once
  learner.setValue("counter", 2);   // waits
  learner.setValue("slider", 40);   // at once: a topic of its own
  EXPECT_EQ(store.sent(), (QStringList{"card s1 dl-1 counter 1", "card s1 dl-1 slider 40"}));
  clock.runAll();  // the counter's 2 is due but its first request still runs: it waits
  EXPECT_EQ(store.sent().size(), 2);
  // Answers the counter's 1, which lets its waiting 2 go out behind the slider's request.
  store.answerNext();
  EXPECT_EQ(store.sent(), (QStringList{"card s1 dl-1 slider 40", "card s1 dl-1 counter 2"}));
  // The value shown is the last one answered, not the one on its way.
  EXPECT_EQ(column(learner.topics(), "value")[1], "1");
  // These two answers belong to the slider's 40 and then the counter's 2.
  store.answerNext();
  store.answerNext();
  EXPECT_EQ(column(learner.topics(), "value"), (QStringList{"40", "2", "0", "0"}));
  // A known id replaces its entry in place (a lone change after a sent one waits its delay).
  learner.setValue("slider", 40);
  EXPECT_TRUE(store.pending.empty());
  clock.runAll();
  store.answerNext();
  // The two stored values and one for 40. The store gave the second 40 the same id as the first;
  // adding it instead of replacing would make four.
  EXPECT_EQ(learner.topics()->index(0, 0).data(TrainingCardModel::HistoryRole).toList().size(), 3);
}

TEST_F(LegacyDrivingLessonTest, AFailedValueGoesToTheDialogAndKeepsTheStoredOne) {
  DrivingLessonStudentController learner(clock.scheduler());
  load(learner, "s1");
  int failures = 0;
  // The learner's controller reports through the page's signal, so the test listens there.
  QObject::connect(&page, &LegacyDrivingLessonController::failed, [&] { ++failures; });
  learner.setValue("check", 1);
  store.failNext("HTTP 500");
  EXPECT_EQ(failures, 1);
  // "check" is the fourth topic, with no stored value, so it falls back to 0.
  EXPECT_EQ(column(learner.topics(), "value")[3], "0");
}

TEST_F(LegacyDrivingLessonTest, TeacherAndLearnerSignaturesGoToTheirOwnRequests) {
  page.saveEmployeeSignature("e1", test::drawingPng(true));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !store.pending.empty(); }, 3000));
  store.answerNext();
  // The number after "patch" is the signer kind: 1 for a teacher here and 2 for a learner below,
  // against 0 on the course lesson page.
  EXPECT_EQ(store.sent(), QStringList{"patch 1 dl-1 e1 image-7"});
  store.answerNext();
  EXPECT_EQ(column(page.employees(), "image").size(), 1);
  // The page writes the new image into the shared lesson record once the patch is answered.
  EXPECT_EQ(lesson->edges.drivingLessonEmployees.items()[0].edges.signatureEmployee->id, "image-7");

  DrivingLessonStudentController learner(clock.scheduler());
  learner.setLessonPage(&page);
  learner.setStudentId("s2");
  // The learner's details were not loaded; the page and the id are enough to save a signature.
  learner.saveSignature(test::drawingPng(true));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !store.pending.empty(); }, 3000));
  store.answerNext();
  EXPECT_EQ(store.sent(), QStringList{"patch 2 dl-1 s2 image-7"});
  store.answerNext();
  EXPECT_EQ(learner.image()["id"], "image-7");
}

}  // namespace
}  // namespace morvik::lessons
