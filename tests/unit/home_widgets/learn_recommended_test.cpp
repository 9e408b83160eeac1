// The recommended-practice card's controller over a store on the fake back-end.

#include "learn_recommended_controller.h"

#include "store_fixture.h"
#include "store_records.h"

#include "exam_question_result_data.h"
#include "question_screen_request.h"
#include "utils/navigation/navigator.h"

#include "models/v2_notification.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

class LearnRecommendedTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    answer("PATCH", u"/v2/student/notifications/learn_reminder/read"_qs, "[]");
  }
  void loadGoal(bool studying, const QDate& target = DateTime::now().date().addDays(10)) {
    answer("GET", u"/v2/student/question/catalogs"_qs, textList({recommendedCatalogJson()}));
    run(store->getV2StudentQuestionCatalogs());
    const QByteArray date = target.toString(Qt::ISODate).toLatin1();
    loadStudent(text(goalStudentJson(studying, date.constData())));
  }
  void addReminder() {
    V2Notification reminder;
    reminder.id = u"n1"_qs;
    reminder.notificationTopic = u"learn_reminder"_qs;
    List<V2Notification> reminders;
    reminders.push_back(std::move(reminder));
    store->setNotifications(std::move(reminders));
    store->notifyListeners();
  }
  // The question ids of the screen on top, or none when nothing was pushed.
  std::vector<qint64> shownQuestions() const {
    std::vector<qint64> ids;
    const std::optional<int> top = navigator.topRouteId();
    if (!top || navigator.pageOf(*top) != u"QuestionScreen"_qs) return ids;
    for (const V2ExamQuestion& question : navigator.propertiesOf(*top).value(u"questions"_qs).value<ExamQuestionList>())
      ids.push_back(question.question->id);
    return ids;
  }

  Navigator navigator;
};

TEST_F(LearnRecommendedTest, WithoutALearnerTheCardShowsTheError) {
  LearnRecommendedController card(*store, navigator);
  EXPECT_EQ(card.error(), u"student is null"_qs);
  loadGoal(true);
  EXPECT_EQ(card.error(), QString());
}

struct PresetCase {
  int progress;
  QList<int> difficulties;
  int amount;
};

TEST_F(LearnRecommendedTest, TheFirstProgressPresetsTheChoicesWhichThenStay) {
  for (const PresetCase& c : {PresetCase{0, {3}, 10}, PresetCase{29, {3}, 10}, PresetCase{30, {3, 2}, 20},
                              PresetCase{59, {3, 2}, 20}, PresetCase{60, {3, 2, 1}, 30}}) {
    LearnRecommendedController card(*store, navigator);
    card.setProgress(c.progress);
    EXPECT_EQ(card.difficulties(), c.difficulties) << c.progress;
    EXPECT_EQ(card.amount(), c.amount) << c.progress;
    card.setAmount(40);
    card.setProgress(90);
    EXPECT_EQ(card.amount(), 40);
    EXPECT_EQ(card.difficulties(), c.difficulties);
  }
}

TEST_F(LearnRecommendedTest, WorkloadShowsOnlyForAStudiedGoalAhead) {
  LearnRecommendedController card(*store, navigator);
  loadGoal(true, DateTime::now().date());
  EXPECT_FALSE(card.goalActive());  // today counts as past
  loadGoal(false);
  EXPECT_FALSE(card.goalActive());
  loadGoal(true, DateTime::now().date().addDays(1));
  EXPECT_TRUE(card.goalActive());
  EXPECT_EQ(card.madeAnswers(), 0);
  EXPECT_GE(card.requiredAnswers(), 0);
  EXPECT_TRUE(std::isfinite(card.fraction()));
}

TEST_F(LearnRecommendedTest, StartingDrawsHalfTheAmountOpensTheScreenAndClearsReminders) {
  loadGoal(true);
  addReminder();
  LearnRecommendedController card(*store, navigator);
  card.setProperty("withLearnReminder", true);
  EXPECT_EQ(card.reminderCount(), 1);
  card.setDifficulties({});
  card.setAmount(4);  // two picks, paired: 100, 101 and 102
  QSignalSpy info(&card, &LearnRecommendedController::infoRequested);

  card.learn();

  EXPECT_TRUE(info.isEmpty());
  std::vector<qint64> ids = shownQuestions();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<qint64>{100, 101, 102}));
  EXPECT_EQ(navigator.depth(), 1);
  EXPECT_EQ(card.reminderCount(), 0);
  waitUntil([&] { return store->clearingNotificationTopics().isEmpty(); });
  EXPECT_TRUE(sent().contains(u"PATCH /v2/student/notifications/learn_reminder/read"_qs));
}

struct RefusalCase {
  const char* name;
  bool studying;
  int amount;
  const char* title;
};

TEST_F(LearnRecommendedTest, NothingOpensAndRemindersStayWhenTheDrawFallsShort) {
  for (const RefusalCase& c : {RefusalCase{"no studied module", false, 10, "Keine Prüfungsmodelle ausgewählt"},
                               RefusalCase{"five picks from three", true, 10, "Zu viele Fragen"}}) {
    loadGoal(c.studying);
    addReminder();
    LearnRecommendedController card(*store, navigator);
    card.setProperty("withLearnReminder", true);
    card.setDifficulties({});
    card.setAmount(c.amount);
    QSignalSpy info(&card, &LearnRecommendedController::infoRequested);

    card.learn();

    ASSERT_EQ(info.size(), 1) << c.name;
    EXPECT_EQ(info.front().front().toString(), QString::fromUtf8(c.title)) << c.name;
    EXPECT_EQ(navigator.depth(), 0) << c.name;
    EXPECT_EQ(card.reminderCount(), 1) << c.name;
  }
}

}  // namespace
