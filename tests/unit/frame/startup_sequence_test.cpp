/*
 * Runs the start-up sequence against steps that only write to a log, then reads order and overlap
 * from the positions in it. A synchronous step logs its name once; an asynchronous one logs
 * "name>" when it starts and "<name" when it ends, so two steps overlap when the second starts
 * before the first has ended. Naming a step in failing makes it throw. Steps that aren't awaited
 * outlive runStartup(), so each test waits for them before it reads the rest of the log and lets
 * the steps object go.
 */
#include "utils/startup/startup_sequence.h"
#include "run_task.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTest>

#include <chrono>
#include <stdexcept>

using namespace morvik;
using namespace std::chrono_literals;

namespace {

// Records when each step starts and ends; asynchronous steps take a little while.
class RecordingSteps : public StartupSteps {
 public:
  QStringList log;
  // Compared with the plain name, without the ">" or "<" of the log; left empty, no step throws.
  QString failing;  // the step that throws

  void setUpLogging() override { sync("logging"); }
  void ensureToolkit() override { sync("toolkit"); }
  QCoro::Task<> loadWhitelabel() override { return async("whitelabel"); }
  void initializeLocalization() override { sync("localization"); }
  void initializeTimeZones() override { sync("timeZones"); }
  QCoro::Task<> initializePublicLearning() override { return async("publicLearning"); }
  QCoro::Task<> initializeExam() override { return async("exam"); }
  QCoro::Task<> registerHttpInterceptors() override { return async("interceptors"); }
  QCoro::Task<> loadEnv() override { return async("env"); }
  QCoro::Task<> registerGoogleSignIn() override { return async("googleSignIn"); }
  QCoro::Task<> initializeFirebase() override { return async("firebase"); }
  QCoro::Task<> initializeNotifications() override { return async("notifications"); }
  QCoro::Task<> registerUrlScheme() override { return async("urlScheme"); }
  void registerWindowSetup() override { sync("windowSetup"); }
  QCoro::Task<> toolkitReady() override { return async("toolkitReady"); }
  QCoro::Task<> initializeMediaEngine() override { return async("media"); }

  qsizetype indexOf(const char* entry) const { return log.indexOf(QLatin1String(entry)); }

 private:
  void sync(const char* name) {
    // Logged before the throw, so a failing step still shows that it ran.
    log.append(QLatin1String(name));
    if (failing == QLatin1String(name)) throw std::runtime_error(std::string(name) + " failed");
  }
  // Takes the name by value: the callers return the task at once, and a reference to their
  // temporary string would dangle after the sleep.
  QCoro::Task<> async(QString name) {
    // A QCoro task runs at once up to its first suspension, so this entry marks the moment of the
    // call, awaited or not.
    log.append(name + u'>');
    co_await QCoro::sleepFor(5ms);
    log.append(u'<' + name);
    // Thrown after the end entry, so "<name" is logged for a failed step too.
    if (failing == name) throw std::runtime_error(name.toStdString() + " failed");
  }
};

// Ten times the 5 ms of a step, spent in the event loop that the timers need in order to fire.
void waitUntilSettled() { QTest::qWait(50); }

}  // namespace

TEST(StartupSequence, RunsTheStepsInOrderAndAwaitsTheAwaitedOnes) {
  RecordingSteps steps;
  EXPECT_EQ(morvik::test::runTask(runStartup(steps)), std::nullopt);
  waitUntilSettled();
  // Stops at "env>", since from there the ends of interceptors and env depend on their timers.
  const QStringList awaitedPrefix{
      "logging", "toolkit", "whitelabel>",   "<whitelabel", "localization",  "timeZones", "publicLearning>",
      "<publicLearning", "exam>",  "<exam", "interceptors>", "env>"};
  EXPECT_EQ(steps.log.mid(0, awaitedPrefix.size()), awaitedPrefix);
  // Not-awaited steps are still running when the next one starts.
  EXPECT_LT(steps.indexOf("env>"), steps.indexOf("<interceptors"));
  // env is awaited although interceptors before it isn't: sign-in may start only after env has
  // ended.
  EXPECT_LT(steps.indexOf("<env"), steps.indexOf("googleSignIn>"));
  EXPECT_LT(steps.indexOf("googleSignIn>"), steps.indexOf("firebase>"));
  // Sign-in is still running when firebase starts, while notifications must wait for the end of
  // firebase.
  EXPECT_LT(steps.indexOf("firebase>"), steps.indexOf("<googleSignIn"));
  EXPECT_LT(steps.indexOf("<firebase"), steps.indexOf("notifications>"));
  EXPECT_LT(steps.indexOf("notifications>"), steps.indexOf("windowSetup"));
  EXPECT_LT(steps.indexOf("windowSetup"), steps.indexOf("<notifications"));
  // Directly one after the other: no other step may start or end between the two.
  EXPECT_EQ(steps.indexOf("toolkitReady>"), steps.indexOf("windowSetup") + 1);
  // Five synchronous steps with one entry each and nine asynchronous ones with two: 5 + 18 = 23.
  // The URL scheme and the media engine don't belong to this part.
  EXPECT_EQ(steps.log.size(), 23);
}

TEST(StartupSequence, AFailingStepEndsStartUpWithItsText) {
  const struct {
    const char* failing;
    // The last entry that the failing step itself writes: its end if it is asynchronous, its name
    // otherwise.
    const char* lastStarted;
  } cases[] = {
      {"whitelabel", "<whitelabel"}, {"timeZones", "timeZones"}, {"exam", "<exam"}, {"env", "<env"},
      {"firebase", "<firebase"},     {"logging", "logging"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    RecordingSteps steps;
    steps.failing = QLatin1String(c.failing);
    EXPECT_EQ(morvik::test::runTask(runStartup(steps)), QStringLiteral("%1 failed").arg(c.failing));
    waitUntilSettled();
    EXPECT_EQ(steps.indexOf("windowSetup"), -1);
    EXPECT_FALSE(steps.log.contains(QStringLiteral("notifications>")));
    const qsizetype last = steps.indexOf(c.lastStarted);
    // Steps already under way may still end after the failure, but none may start. With env
    // failing, "<interceptors" may follow "<env", but "googleSignIn>" may not.
    for (qsizetype i = last + 1; i < steps.log.size(); ++i)
      EXPECT_TRUE(steps.log[i].startsWith(u'<')) << "started after the failure: " << steps.log[i].toStdString();
  }
}

TEST(StartupSequence, AFailingUnawaitedStepStillFinishesStartUp) {
  for (const char* failing : {"interceptors", "googleSignIn", "notifications"}) {
    SCOPED_TRACE(failing);
    RecordingSteps steps;
    steps.failing = QLatin1String(failing);
    // The exception of a step nobody awaits must not turn into the result of the start-up.
    EXPECT_EQ(morvik::test::runTask(runStartup(steps)), std::nullopt);
    waitUntilSettled();
    EXPECT_NE(steps.indexOf("windowSetup"), -1);
  }
}

// The media engine's failure is returned the same way; the scheme registration's is only logged.
TEST(StartupSequence, TheSchemeRegistrationAndTheMediaEngineWaitForTheFirstFrame) {
  const struct {
    const char* failing;
    std::optional<QString> result;
  } cases[] = {{"", std::nullopt}, {"media", QStringLiteral("media failed")}, {"urlScheme", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    RecordingSteps steps;
    steps.failing = QLatin1String(c.failing);
    // Succeeds in all three cases, even when media or urlScheme is set to fail, because neither
    // runs before the first frame.
    EXPECT_EQ(morvik::test::runTask(runStartup(steps)), std::nullopt);
    waitUntilSettled();
    EXPECT_FALSE(steps.log.contains(QStringLiteral("urlScheme>")));
    EXPECT_FALSE(steps.log.contains(QStringLiteral("media>")));
    EXPECT_EQ(morvik::test::runTask(runAfterFirstFrame(steps)), c.result);
    waitUntilSettled();
    EXPECT_LT(steps.indexOf("urlScheme>"), steps.indexOf("media>"));
    EXPECT_TRUE(steps.log.contains(QStringLiteral("<urlScheme")));
    // Holds for the failing media step as well, since it logs its end before it throws.
    EXPECT_TRUE(steps.log.contains(QStringLiteral("<media")));
  }
}
