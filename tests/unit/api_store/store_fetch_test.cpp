// Loads through the store: a success tells the watchers twice (when the answer arrives and once
// it is stored), a failure tells nobody and leaves the field as it was.

#include "store_fixture.h"
#include "store_records.h"

#include "request_exception.h"

namespace morvik::test {
namespace {

// One load with its scripted answer. The two functions are plain pointers, which works because the
// lambdas in the table capture nothing.
struct FetchCase {
  const char* name;
  const char* path;
  const char* answer;
  QCoro::Task<> (*call)(ApiProvider&);
  // What the store holds of the answer, as a number of records.
  size_t (*held)(const ApiProvider&);
};

// Lets an optional record be compared like a list: absent counts as 0 and present as 1.
size_t count(bool present) { return present ? 1 : 0; }

// Each answer must hold at least one record, or the growth expected after a success could not be
// seen.
const FetchCase kFetches[] = {
    {"Languages", "/v2/languages", R"([{"id":"de"},{"id":"en"}])",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getV2Languages(); },
     [](const ApiProvider& s) { return s.languages().size(); }},
    {"Notifications", "/v2/student/notifications", R"([{"id":"n1"}])",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getV2StudentNotifications(); },
     [](const ApiProvider& s) { return s.notifications().size(); }},
    {"FeedbackCategories", "/v2/student/feedback/option-categories", R"([{},{},{}])",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getV2StudentFeedbackOptionCategories(); },
     [](const ApiProvider& s) { return s.feedbackOptionCategories().size(); }},
    {"Catalogs", "/v2/student/question/catalogs", R"([{"id":1},{"id":2}])",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getV2StudentQuestionCatalogs(); },
     [](const ApiProvider& s) { return s.questionCatalogs().size(); }},
    {"Education", "/v2/student/education", R"({"steps":[]})",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getV2StudentEducation(); },
     [](const ApiProvider& s) { return count(s.studentEducation().has_value()); }},
    {"OpenExamSessions", "/v2/exam-computer/open-learning-sessions", R"([{"id":"a"},{"id":"b"}])",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getV2ExamComputerOpenLearningSessions(u"t"_qs); },
     [](const ApiProvider& s) { return s.examComputerOpenLearningSessions().size(); }},
    {"User", "/user", R"({"id":"u1"})", [](ApiProvider& s) -> QCoro::Task<> { co_await s.getUser(); },
     [](const ApiProvider& s) { return count(s.user().has_value()); }},
    {"Courses", "/user/courses", R"([{}])", [](ApiProvider& s) -> QCoro::Task<> { co_await s.getUserCourses(); },
     [](const ApiProvider& s) { return s.courses().size(); }},
    {"Colleagues", "/employee/colleagues", R"([{},{}])",
     [](ApiProvider& s) -> QCoro::Task<> { co_await s.getEmployeeColleagues(); },
     [](const ApiProvider& s) { return s.colleagues().size(); }},
};

// Runs each row through a success and a failure on a store of its own.
class Fetch : public StoreTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(Fetch, SuccessStoresAndTellsTwice) {
  const FetchCase& c = GetParam();
  answer("GET", QString::fromLatin1(c.path), c.answer);
  // Measured instead of assumed to be zero, so the test does not depend on what a fresh store
  // holds.
  const size_t before = c.held(*store);

  run(c.call(*store));

  EXPECT_EQ(notifications, 2);
  EXPECT_GT(c.held(*store), before);
}

// Loads successfully first, so there is a stored value that the failure could wrongly clear.
TEST_P(Fetch, FailureKeepsTheFieldAndTellsNobody) {
  const FetchCase& c = GetParam();
  answer("GET", QString::fromLatin1(c.path), c.answer);
  run(c.call(*store));
  const size_t loaded = c.held(*store);
  // Scripts the same path again, and this later answer is the one the second call gets.
  answer("GET", QString::fromLatin1(c.path), R"({"error":"down"})", 500);
  // The first load has already told the watchers twice; without this the zero expected below could
  // not hold.
  notifications = 0;

  EXPECT_THROW(run(c.call(*store)), net::RequestException);

  EXPECT_EQ(notifications, 0);
  EXPECT_EQ(c.held(*store), loaded);
}

INSTANTIATE_TEST_SUITE_P(Store, Fetch, ::testing::ValuesIn(kFetches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AnswerThatCannotBeReadKeepsTheField) {
  answer("GET", u"/v2/languages"_qs, R"([{"id":"de"}])");
  run(store->getV2Languages());
  // The id is a number where text is expected, so the request succeeds and reading the record
  // fails. That is a different path from an HTTP error.
  answer("GET", u"/v2/languages"_qs, R"([{"id":5}])");
  notifications = 0;

  EXPECT_ANY_THROW(run(store->getV2Languages()));

  // Fatal, because the first element is read next. It must still be the one from the first load.
  ASSERT_EQ(store->languages().size(), 1u);
  EXPECT_EQ(store->languages()[0].id, u"de"_qs);
  EXPECT_EQ(notifications, 1);  // the answer arrived; nothing was stored
}

// The loading flag starts as true and clears after the first attempt, whether it fails or
// succeeds. A failure notifies when it changes the flag, so the second failure is silent.
TEST_F(StoreTest, EducationStopsLoadingEitherWayAndSaysSo) {
  answer("GET", u"/v2/student/education"_qs, R"({"error":"down"})", 503);
  EXPECT_TRUE(store->educationLoading());
  notifications = 0;

  EXPECT_THROW(run(store->getV2StudentEducation()), net::RequestException);
  EXPECT_FALSE(store->educationLoading());
  EXPECT_EQ(notifications, 1);  // the flag cleared
  EXPECT_THROW(run(store->getV2StudentEducation()), net::RequestException);
  EXPECT_EQ(notifications, 1);  // nothing changed

  answer("GET", u"/v2/student/education"_qs, R"({})");
  // Read after the two failures, so the comparison at the end covers the successful load alone.
  const quint64 revision = store->educationRevision();
  // Starts as true so that the test fails if no notification comes. Each notification overwrites
  // it, so the last one decides.
  bool loadingWhenTold = true;
  QObject::connect(store.get(), &ApiProviderBase::changed, [&] { loadingWhenTold = store->educationLoading(); });
  run(store->getV2StudentEducation());
  EXPECT_FALSE(loadingWhenTold);
  EXPECT_TRUE(store->studentEducation().has_value());
  // A stored answer moves the revision by exactly one, even when the record it brings is empty.
  EXPECT_EQ(store->educationRevision(), revision + 1);
}

// Loads a user and courses first to show that fetching lessons leaves them alone; the lessons
// reach the caller and no field of the store.
TEST_F(StoreTest, DrivingLessonsAreOnlyReturned) {
  answer("GET", u"/user"_qs, R"({"id":"u1"})");
  answer("GET", u"/user/courses"_qs, R"([{}])");
  answer("GET", u"/user/driving-lessons"_qs, R"([{},{}])");
  run(store->getUser());
  run(store->getUserCourses());
  notifications = 0;

  const List<DrivingLesson> lessons = run(store->getUserDrivingLessons());

  EXPECT_EQ(lessons.size(), 2u);
  // Watchers are told twice as with a stored load, although the store keeps nothing here.
  EXPECT_EQ(notifications, 2);
  ASSERT_TRUE(store->user().has_value());
  EXPECT_EQ(store->user()->id, u"u1"_qs);
  EXPECT_EQ(store->courses().size(), 1u);
  EXPECT_TRUE(store->colleagues().empty());
}

struct EventLogCase {
  const char* name;
  int status;  // 0: the host cannot be reached
  bool expected;
};

const EventLogCase kEventLogCases[] = {
    {"Found", 200, true},
    {"NotFound", 404, false},
    {"ServerError", 500, true},
    {"Unreachable", 0, true},
};

class EventLog : public StoreTest, public ::testing::WithParamInterface<EventLogCase> {};

// Any failure other than 404 counts as "already happened", so the feedback dialog stays closed
// when the server cannot say. With 500 the entry is reported as present and the dialog is refused;
// with 404 it is the other way round.
TEST_P(EventLog, OnlyNotFoundMeansNever) {
  const EventLogCase& c = GetParam();
  // The endpoint is shared by the whole process and needs no restoring here, because the next
  // SetUp sets it again.
  if (c.status == 0)
    net::setApiEndpoint(u"http://127.0.0.1:9"_qs);  // nothing listens on the discard port
  else
    answer("GET", u"/v2/student/event-log-entry/last-occurrence/feedback_dialog_appeared"_qs, R"({})", c.status);

  EXPECT_EQ(run(store->hasEventLogEntry(u"feedback_dialog_appeared"_qs)), c.expected);
  // Must be the exact opposite of the answer above in each row.
  EXPECT_EQ(run(store->shouldShowFeedbackDialog()), !c.expected);
}

// The row names end up in the test names, so they have to stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Store, EventLog, ::testing::ValuesIn(kEventLogCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvik::test
