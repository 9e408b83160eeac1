/*
 * Follows feedback from the choice of kinds through the dialog to the request that is posted. A
 * FeedbackController collects rating, note and topics and passes them on submit to the shared
 * FeedbackSubmissions, which runs the pause, the review prompt and the request and so can outlast
 * the dialog. The fixture replaces pause and prompt with coroutines that write to events, and it
 * sets the server's answers. Because sending is asynchronous, tests wait until the expected number
 * of posts has arrived before they read a body or the events.
 */
#include "settings_fixture.h"

#include "feedback_controller.h"
#include "feedback_rules.h"
#include "feedback_submissions.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace morvik;
using namespace morvik::test;

namespace morvik::test {
namespace {

class FeedbackTest : public SettingsTest {
 protected:
  // The base goes first because the submissions are built on the store it provides.
  void SetUp() override {
    SettingsTest::SetUp();
    FeedbackEffects effects{
        .wait = [this](std::chrono::milliseconds delay) -> QCoro::Task<> {
          // Returns at once, so the tests do not sit through the real pause; its length is logged
          // in milliseconds and can be compared.
          events << u"wait %1"_qs.arg(delay.count());
          co_return;
        },
        .showReviewDialog = [this]() -> QCoro::Task<> {
          // Logs how many feedback requests had been sent when the prompt appeared. A count of 0
          // proves that the prompt came before the request.
          events << u"review after %1 requests"_qs.arg(posts(u"/v2/student/feedback"_qs));
          co_return;
        },
    };
    submissions = std::make_unique<FeedbackSubmissions>(*store, std::move(effects));
    // Set before any page exists, because a page posts this log entry when it is completed.
    answer("POST", u"/v2/student/event-log-entry"_qs, R"({"type": "feedback_dialog_appeared"})");
    answer("POST", u"/v2/student/feedback"_qs, "{}");
  }
  void TearDown() override {
    // No request may still be on its way when the store goes.
    waitUntil([&] { return !submissions->busy(); });
    // Runs the event loop a little longer once the submissions are idle, before the base takes the
    // store down.
    QTest::qWait(50);
    SettingsTest::TearDown();
  }

  // Compares the whole path, so posts to "/v2/student/feedback/driving-school" do not count for
  // "/v2/student/feedback".
  int posts(const QString& path) const {
    int count = 0;
    for (const RecordedRequest& request : backend.requests())
      if (request.method == "POST" && request.path == path) ++count;
    return count;
  }
  QJsonObject lastBodyOf(const QString& path) const {
    // Searches from the newest request backwards. The signed index starts at -1 for an empty list,
    // so the loop is skipped and an empty object comes back.
    for (qsizetype i = backend.requests().size() - 1; i >= 0; --i)
      if (backend.requests()[i].path == path) return QJsonDocument::fromJson(backend.requests()[i].body).object();
    return {};
  }
  void loadEducation(const QByteArray& json) {
    // The answer must be in place before the request below is run.
    answer("GET", u"/v2/student/education"_qs, json);
    run(store->getV2StudentEducation());
  }

  // Declared before submissions and therefore destroyed after it, so the callbacks that write here
  // do not outlive the list.
  QStringList events;
  std::unique_ptr<FeedbackSubmissions> submissions;
};

struct ChoiceCase {
  const char* name;
  std::vector<const char*> features;
  const char* education;  // none when not loaded
  // What refresh returns: false when the app itself is the one thing to rate, since there is
  // nothing to choose between.
  bool shown;
  // kind:enabled:form per button
  QStringList buttons;
};

class FeedbackChoiceTest : public FeedbackTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Turns each button into text, so a disabled driving lesson button with the middle form reads
// "1:off:1". One comparison then covers content and order.
QStringList describe(const FeedbackChoiceModel& model) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex index = model.index(row);
    rows << u"%1:%2:%3"_qs.arg(index.data(FeedbackChoiceModel::KindRole).toInt())
                .arg(index.data(FeedbackChoiceModel::EnabledRole).toBool() ? u"on"_qs : u"off"_qs)
                .arg(index.data(FeedbackChoiceModel::FormRole).toInt());
  }
  return rows;
}

// The features that switch on kinds 0, 1 and 2. Kind 3, the app, is offered without any feature.
constexpr const char* kAllThree[] = {"/feedback/driving_school", "/feedback/driving_lesson", "/feedback/course_lesson"};

}  // namespace
}  // namespace morvik::test

TEST_P(FeedbackChoiceTest, OffersTheEnabledKindsWithLessonsOnlyWhenThereAreSome) {
  const ChoiceCase& c = GetParam();
  ordered_json features = ordered_json::array();
  for (const char* feature : c.features) features.push_back(feature);
  loadStudent(text(studentJson({{"driving_school", {{"features", features}}}})));
  // A null education leaves the lists unloaded, which is a different case from loading them empty;
  // both must switch the lesson buttons off.
  if (c.education) loadEducation(c.education);
  FeedbackChoiceController choice(*store);
  // Attached before refresh so that the row changes it makes are checked as well.
  QAbstractItemModelTester tester(choice.buttons(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(choice.refresh(), c.shown);
  // A lesson kind whose feature is on but which has no lessons keeps its button, switched off,
  // rather than disappearing.
  EXPECT_EQ(describe(*choice.buttons()), c.buttons);
}

// Forms: 0 upper, 1 middle, 2 lower; kinds: 0 school, 1 driving lesson, 2 course lesson, 3 app.
INSTANTIATE_TEST_SUITE_P(
    Features, FeedbackChoiceTest,
    ::testing::Values(
        ChoiceCase{"none", {}, nullptr, false, {u"3:on:2"_qs}},
        ChoiceCase{"allWithoutEducation",
                   {std::begin(kAllThree), std::end(kAllThree)},
                   nullptr,
                   true,
                   {u"0:on:0"_qs, u"1:off:1"_qs, u"2:off:1"_qs, u"3:on:2"_qs}},
        ChoiceCase{"allWithEmptyLists",
                   {std::begin(kAllThree), std::end(kAllThree)},
                   R"({"driving_lessons": [], "course_lessons": []})",
                   true,
                   {u"0:on:0"_qs, u"1:off:1"_qs, u"2:off:1"_qs, u"3:on:2"_qs}},
        ChoiceCase{"allWithDrivingLessons",
                   {std::begin(kAllThree), std::end(kAllThree)},
                   R"({"driving_lessons": [{}], "course_lessons": []})",
                   true,
                   {u"0:on:0"_qs, u"1:on:1"_qs, u"2:off:1"_qs, u"3:on:2"_qs}},
        ChoiceCase{"courseOnlyKeepsItsForm",
                   {"/feedback/course_lesson"},
                   R"({"course_lessons": [{}]})",
                   true,
                   {u"2:on:1"_qs, u"3:on:2"_qs}}));

TEST_F(FeedbackTest, ThePageFixesItsTopicsAndSendsThemInSelectionOrder) {
  loadStudent(text(studentJson()));
  answer("GET", u"/v2/student/feedback/option-categories"_qs,
         R"([{"type": "positive", "feedback_options": [{"type": "P", "designation": "Gut"}]},
             {"type": "negative", "feedback_options": [{"type": "A", "designation": "Alpha"},
                                                       {"type": "B", "designation": "Beta"}]},
             {"type": "negative", "feedback_options": [{"type": "C", "designation": "Gamma"}]}])");
  run(store->getV2StudentFeedbackOptionCategories());

  FeedbackController page(*submissions);
  QAbstractItemModelTester tester(page.topics(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Has to be set before componentComplete, the order in which QML also creates an object, because
  // the topics are taken over at completion.
  page.setProperty("offersTopics", true);
  page.componentComplete();
  waitUntil([&] { return posts(u"/v2/student/event-log-entry"_qs) == 1; });
  EXPECT_EQ(lastBodyOf(u"/v2/student/event-log-entry"_qs), (QJsonObject{{u"type"_qs, u"feedback_dialog_appeared"_qs}}));
  // Alpha and Beta come from the first negative category. The positive one and the second negative
  // one, with Gamma, add nothing.
  ASSERT_EQ(page.topics()->rowCount(), 2);
  EXPECT_EQ(page.topics()->index(1).data(FeedbackTopicsModel::DesignationRole).toString(), u"Beta"_qs);

  // Categories arriving later leave the page's topics as they were.
  answer("GET", u"/v2/student/feedback/option-categories"_qs, R"([{"type": "negative", "feedback_options": []}])");
  run(store->getV2StudentFeedbackOptionCategories());
  EXPECT_EQ(page.topics()->rowCount(), 2);

  // The selection goes from A to A,B, then to B when A is switched off, and to B,A when it is
  // chosen again. A topic chosen anew goes to the end.
  for (const char* key : {"A", "B", "A", "A"}) page.toggleTopic(QString::fromLatin1(key));
  EXPECT_EQ(page.selectedTopics(), (QStringList{u"B"_qs, u"A"_qs}));
  // Row 0 is still A: selecting changes the order of sending, not the order of the rows.
  EXPECT_TRUE(page.topics()->index(0).data(FeedbackTopicsModel::SelectedRole).toBool());
  page.submit(u"  Mehr Fragen "_qs);
  waitUntil([&] { return posts(u"/v2/student/feedback"_qs) == 1; });
  // No rating was set, so 5 is the starting value. The note keeps its outer blanks, and the
  // options follow the order of selection.
  EXPECT_EQ(lastBodyOf(u"/v2/student/feedback"_qs),
            (QJsonObject{{u"rating"_qs, 5}, {u"user_note"_qs, u"  Mehr Fragen "_qs},
                         {u"feedback_options"_qs, QJsonArray{u"B"_qs, u"A"_qs}}}));
  EXPECT_TRUE(events.isEmpty());  // the school offers no review prompt
}

TEST_F(FeedbackTest, WithoutANegativeCategoryThePageOffersNothing) {
  loadStudent(text(studentJson()));
  FeedbackController page(*submissions);
  page.setProperty("offersTopics", true);
  // No categories were loaded before this call, so completion finds no topics; submitting must
  // work all the same.
  page.componentComplete();
  EXPECT_EQ(page.topics()->rowCount(), 0);
  page.submit(QString());
  waitUntil([&] { return posts(u"/v2/student/feedback"_qs) == 1; });
  EXPECT_EQ(lastBodyOf(u"/v2/student/feedback"_qs).value(u"feedback_options"_qs).toArray(), QJsonArray());
}

namespace morvik::test {
namespace {

// One row per reason to prompt or not. The prompt needs all three together: the school's feature,
// a rating of 5 and a note that is blank.
struct ReviewCase {
  const char* name;
  bool reviewFeature;
  int rating;
  const char* note;
  bool prompted;
};

class FeedbackReviewTest : public FeedbackTest, public ::testing::WithParamInterface<ReviewCase> {};

}  // namespace
}  // namespace morvik::test

TEST_P(FeedbackReviewTest, TheReviewPromptComesAfterItsPauseAndBeforeTheRequest) {
  const ReviewCase& c = GetParam();
  ordered_json features = ordered_json::array();
  if (c.reviewFeature) features.push_back("/nuvra_app_feedback/review_dialog");
  loadStudent(text(studentJson({{"driving_school", {{"features", features}}}})));
  FeedbackController dialog(*submissions);
  dialog.setRating(c.rating);
  dialog.submit(QString::fromUtf8(c.note));
  // The request comes after the prompt, so once it has arrived the list of events is complete and
  // can be compared.
  waitUntil([&] { return posts(u"/v2/student/feedback"_qs) == 1; });
  // The order of the entries matters: first the pause of 400 ms, then the prompt, with no feedback
  // request sent yet.
  const QStringList prompted{u"wait 400"_qs, u"review after 0 requests"_qs};
  EXPECT_EQ(events, c.prompted ? prompted : QStringList());
  // A note of " \n " counts as blank for the prompt but is still sent unchanged.
  EXPECT_EQ(lastBodyOf(u"/v2/student/feedback"_qs).value(u"user_note"_qs).toString(), QString::fromUtf8(c.note));
}

INSTANTIATE_TEST_SUITE_P(Rule, FeedbackReviewTest,
                         ::testing::Values(ReviewCase{"fiveStarsBlankNote", true, 5, " \n ", true},
                                           ReviewCase{"fiveStarsEmptyNote", true, 5, "", true},
                                           ReviewCase{"aNote", true, 5, "Super", false},
                                           ReviewCase{"fourStars", true, 4, "", false},
                                           ReviewCase{"featureOff", false, 5, "", false}));

TEST_F(FeedbackTest, LessonAndSchoolFeedbackSendANoteAndAFailureReachesTheSender) {
  loadStudent(text(studentJson()));
  // Listens on the submissions and not on a dialog, because that object is still there when a late
  // answer fails.
  QSignalSpy failures(submissions.get(), &ActionController::failed);
  const std::pair<int, QString> kinds[] = {{0, u"/v2/student/feedback/driving-school"_qs},
                                           {1, u"/v2/student/feedback/last-driving-lesson"_qs},
                                           {2, u"/v2/student/feedback/last-course-lesson"_qs}};
  for (const auto& [kind, route] : kinds) {
    const QString& path = route;  // clang 14 cannot capture a structured binding
    // An empty answer with status 204 has to count as success, which the failure count after the
    // loop confirms.
    answer("POST", path, "", 204);
    FeedbackController dialog(*submissions);
    dialog.setKind(kind);
    dialog.setRating(2);
    dialog.submit(u"Zu spät"_qs);
    waitUntil([&] { return posts(path) == 1; });
    // These kinds send the text as "note", where the app's feedback uses "user_note", and they
    // send no list of options.
    EXPECT_EQ(lastBodyOf(path), (QJsonObject{{u"rating"_qs, 2}, {u"note"_qs, u"Zu spät"_qs}})) << path.toStdString();
  }
  // A post is counted when the request arrives, before its answer is handled, so the failures can
  // be counted only once nothing is pending.
  waitUntil([&] { return !submissions->busy(); });
  EXPECT_EQ(failures.count(), 0);

  // Replaces the 204 set for this route in the loop, so the next submission fails.
  answer("POST", u"/v2/student/feedback/driving-school"_qs, "{}", 500);
  {
    FeedbackController dialog(*submissions);
    dialog.setKind(0);
    dialog.submit(QString());
  }  // the dialog is gone before the answer comes
  waitUntil([&] { return failures.count() == 1; });
  EXPECT_EQ(failures.count(), 1);
  // Neither the three successful kinds nor the failed one led to a pause or a review prompt.
  EXPECT_EQ(events, QStringList());
}
