// The public-learning watchdog: an idle learner is signed out after 15 minutes, not before;
// nobody signed in, the station goes back to its start page once per idle time.

#include "../storage/preference_fixture.h"

#include "provider/public_learning.h"

namespace morvik::test {
namespace {

class PublicLearningTest : public PreferenceTest {
 protected:
  void SetUp() override {
    PreferenceTest::SetUp();
    PublicLearning::configure(
        []() -> QCoro::Task<> {
          ++*logouts;
          co_return;
        },
        [] { ++*returns; });
  }
  // configure() keeps its first actions, so every test counts through the same counters.
  static inline std::shared_ptr<int> logouts = std::make_shared<int>(0);
  static inline std::shared_ptr<int> returns = std::make_shared<int>(0);
};

TEST_F(PublicLearningTest, AnIdleLearnerIsSignedOutAfterFifteenMinutes) {
  DateTime start = DateTime::fromMicrosecondsSinceEpoch(1'760'000'000'000'000, false);
  const auto later = [&](std::chrono::seconds elapsed) {
    return DateTime::fromMicrosecondsSinceEpoch(start.microsecondsSinceEpoch() + elapsed.count() * 1'000'000, false);
  };
  const struct {
    const char* name;
    bool token, accountUser;
    std::chrono::seconds idle;
    int logouts;
    int returns;
  } rows[] = {
      {"token, exactly 15 minutes", true, false, std::chrono::minutes(15), 0, 0},
      {"token, 15 minutes and a second", true, false, std::chrono::minutes(15) + std::chrono::seconds(1), 1, 0},
      {"account-service user", false, true, std::chrono::minutes(16), 1, 0},
      {"nobody, for hours (a ticket typed and left)", false, false, std::chrono::hours(5), 0, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    start = later(std::chrono::hours(24));  // each row an idle time of its own
    runTask(storage::Preference::clearStorage());
    if (row.token) {
      ASSERT_TRUE(runTask(storage::Preferences::authToken().set(u"sample-auth-token"_qs)));
    }
    if (row.accountUser) {
      ASSERT_TRUE(runTask(storage::Preferences::accountUser().set(u"{}"_qs)));
    }
    const int before = *logouts;
    const int returnsBefore = *returns;
    PublicLearning::addActivity(start);
    runTask(PublicLearning::tick(later(row.idle)));
    EXPECT_EQ(*logouts - before, row.logouts);
    EXPECT_EQ(*returns - returnsBefore, row.returns);
    if (row.logouts == 0 && row.returns == 0) continue;
    // The sign-out cleared the store, or the station is back at its start: later ticks of the
    // same idle time do nothing.
    runTask(PublicLearning::tick(later(row.idle + std::chrono::seconds(1))));
    EXPECT_EQ(*logouts - before, row.logouts);
    EXPECT_EQ(*returns - returnsBefore, row.returns);
  }
}

}  // namespace
}  // namespace morvik::test
