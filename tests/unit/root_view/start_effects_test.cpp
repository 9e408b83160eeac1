/*
 * Drives NuvraAppStartEffects through in-memory fakes and checks what the app does around its
 * first frame. run() loads the cached colour schemes into the store; runAfterFirstFrame() starts
 * listening to the connection and the back-end's status, loads the help and arms the start timer,
 * so a test calls them in that order. No test waits for real time: it reports connections, notes
 * answers or moves the fake clock, then reads the counters. The fixture and the effects share the
 * fakes through shared pointers, which is how a test sees the results.
 */
#include "fake_connectivity.h"
#include "nuvra_app_start_effects.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace std::chrono_literals;

namespace {

using test::FakeConnectivity;
using Kind = net::ConnectionKind;

// Neither coroutine awaits anything, and a QCoro task starts running when it is called, so a
// counter is up to date as soon as the effect has made its call.
class FakeOfflineQueue : public OfflineQueue {
 public:
  int flushes = 0;
  int probes = 0;
  QCoro::Task<> flushOfflineQueue() override {
    ++flushes;
    co_return;
  }
  QCoro::Task<> probeBackend() override {
    ++probes;
    co_return;
  }
};

class FakeCachedSchemes : public CachedColorSchemes {
 public:
  std::optional<QString> lightText, darkText;
  QCoro::Task<std::optional<QString>> light() override { co_return lightText; }
  QCoro::Task<std::optional<QString>> dark() override { co_return darkText; }
};

class FakeSchemeStore : public WhiteLabelSchemeStore {
 public:
  std::optional<V2ColorScheme> light, dark;
  int notified = 0;
  void setWhiteLabelLightColorScheme(V2ColorScheme scheme) override { light = std::move(scheme); }
  void setWhiteLabelDarkColorScheme(V2ColorScheme scheme) override { dark = std::move(scheme); }
  void notifyListeners() override { ++notified; }
};

class FakeHelp : public HelpLoader {
 public:
  QStringList loaded;
  QCoro::Task<> loadConfig(QString language) override {
    loaded.append(language);
    co_return;
  }
};

// A clock the test moves on by hand.
class FakeTimer : public StartTimer {
 public:
  struct Pending {
    std::chrono::milliseconds due;
    std::function<void()> action;
  };
  std::chrono::milliseconds now{0};
  std::vector<Pending> pending;

  void singleShot(std::chrono::milliseconds delay, std::function<void()> action) override {
    pending.push_back({now + delay, std::move(action)});
  }
  // Takes the due entries out of pending before running them, because an action may call
  // singleShot() and grow that list. Such a new entry counts from the clock's new time and waits
  // for a later advance(), so one large step runs a repeating timer once, however many intervals
  // it spans.
  void advance(std::chrono::milliseconds by) {
    now += by;
    std::vector<Pending> due;
    std::erase_if(pending, [&](Pending& p) {
      if (p.due > now) return false;
      due.push_back(std::move(p));
      return true;
    });
    for (Pending& p : due) p.action();
  }
};

class StartEffectsTest : public ::testing::Test {
 protected:
  StartEffectServices services() { return {connectivity, queue, cached, store, help, timer, status}; }

  std::shared_ptr<FakeConnectivity> connectivity = std::make_shared<FakeConnectivity>();
  std::shared_ptr<FakeOfflineQueue> queue = std::make_shared<FakeOfflineQueue>();
  std::shared_ptr<FakeCachedSchemes> cached = std::make_shared<FakeCachedSchemes>();
  std::shared_ptr<FakeSchemeStore> store = std::make_shared<FakeSchemeStore>();
  std::shared_ptr<FakeHelp> help = std::make_shared<FakeHelp>();
  std::shared_ptr<FakeTimer> timer = std::make_shared<FakeTimer>();
  std::shared_ptr<net::OfflineStatus> status = std::make_shared<net::OfflineStatus>();
};

const char* const kLight = R"({"primary":"#FF112233","on_primary":"#FFFFFFFF"})";
const char* const kDark = R"({"primary":"#FF445566"})";

}  // namespace

// The clock stays at 0 here, so the flush due ten seconds after start does not mix into the
// counts. {wifi} flushes once, {none} not at all, {ethernet} makes 2, and {wifi, ethernet} makes 3
// because the list differs, although ethernet was there before.
TEST_F(StartEffectsTest, ARegainedConnectionFlushesOncePerNewListOfKinds) {
  NuvraAppStartEffects effects(services());
  effects.run();
  effects.runAfterFirstFrame();
  connectivity->report({Kind::wifi});
  connectivity->report({Kind::wifi});  // a repeat is ignored
  connectivity->report({Kind::none});
  connectivity->report({Kind::ethernet});
  EXPECT_EQ(queue->flushes, 2);
  connectivity->report({Kind::wifi, Kind::ethernet});
  EXPECT_EQ(queue->flushes, 3);
}

// Before the first frame only the cached schemes load: that frame shows them.
TEST_F(StartEffectsTest, NothingListensBeforeTheFirstFrameAndASecondRunAddsNothing) {
  NuvraAppStartEffects effects(services());
  connectivity->report({Kind::wifi});
  EXPECT_EQ(queue->flushes, 0);
  effects.run();
  effects.run();
  connectivity->report({Kind::mobile});
  EXPECT_EQ(queue->flushes, 0);
  EXPECT_TRUE(help->loaded.isEmpty());
  EXPECT_TRUE(timer->pending.empty());
  EXPECT_EQ(store->notified, 1);
  effects.runAfterFirstFrame();
  effects.runAfterFirstFrame();
  connectivity->report({Kind::ethernet});
  EXPECT_EQ(queue->flushes, 1);
  EXPECT_EQ(help->loaded, QStringList{"de"});
  // The one entry is the start flush; no probe is armed while the back-end has not been noted as
  // silent.
  EXPECT_EQ(timer->pending.size(), 1u);
}

TEST_F(StartEffectsTest, TheQueueIsFlushedTenSecondsAfterStart) {
  NuvraAppStartEffects effects(services());
  effects.run();
  effects.runAfterFirstFrame();
  // The entry is due at 10000 ms, so 9999 ms leaves it waiting and one more millisecond runs it.
  timer->advance(9999ms);
  EXPECT_EQ(queue->flushes, 0);
  timer->advance(1ms);
  EXPECT_EQ(queue->flushes, 1);
  timer->advance(60s);
  EXPECT_EQ(queue->flushes, 1);
}

// The device may report a connection all along while the back-end was away: its first answer
// again sends what waits, and until then it is asked every 30 s.
TEST_F(StartEffectsTest, TheBackEndAnsweringAgainFlushesAndIsAskedForMeanwhile) {
  NuvraAppStartEffects effects(services());
  effects.run();
  effects.runAfterFirstFrame();
  timer->advance(kStartFlushDelay);
  ASSERT_EQ(queue->flushes, 1);

  // The second note must not start a second round of probes, or the counter would read 2 after 30
  // s.
  status->noteNoAnswer();
  status->noteNoAnswer();
  timer->advance(29s);
  EXPECT_EQ(queue->probes, 0);
  timer->advance(1s);
  EXPECT_EQ(queue->probes, 1);
  timer->advance(30s);
  EXPECT_EQ(queue->probes, 2);
  EXPECT_EQ(queue->flushes, 1);

  status->noteAnswer();
  EXPECT_EQ(queue->flushes, 2);
  status->noteAnswer();
  EXPECT_EQ(queue->flushes, 2);
  // Long enough for a leftover probe timer to come due, so an unchanged count shows that the
  // asking has ended.
  timer->advance(120s);
  EXPECT_EQ(queue->probes, 2);  // asked no more
}

TEST_F(StartEffectsTest, ABackEndAwayBeforeTheFirstFrameIsAskedForOnceItIsDrawn) {
  NuvraAppStartEffects effects(services());
  effects.run();
  status->noteNoAnswer();
  effects.runAfterFirstFrame();
  timer->advance(kReachabilityProbeInterval);
  EXPECT_EQ(queue->probes, 1);
  // The step above also passes the ten-second start flush, so the count is taken here and only the
  // increase is checked.
  const int flushes = queue->flushes;
  status->noteAnswer();
  EXPECT_EQ(queue->flushes, flushes + 1);
}

TEST_F(StartEffectsTest, TheHelpIsLoadedInGerman) {
  NuvraAppStartEffects effects(services());
  effects.run();
  effects.runAfterFirstFrame();
  EXPECT_EQ(help->loaded, QStringList{"de"});
}

TEST_F(StartEffectsTest, CachedSchemesAreLoadedAndAnnounced) {
  cached->lightText = kLight;
  cached->darkText = kDark;
  NuvraAppStartEffects effects(services());
  effects.run();
  ASSERT_TRUE(store->light && store->dark);
  EXPECT_EQ(store->light->primary, "#FF112233");
  EXPECT_EQ(store->light->onPrimary, "#FFFFFFFF");
  EXPECT_EQ(store->dark->primary, "#FF445566");
  EXPECT_EQ(store->notified, 1);
}

// Light is read before dark and the first failure stops the rest: a broken light scheme leaves a
// valid dark one unstored, while a broken dark one leaves the light one in place. Neither case
// announces.
TEST_F(StartEffectsTest, ABrokenCachedSchemeEndsTheLoadingAndKeepsWhatCameBefore) {
  const struct {
    const char* name;
    QString light, dark;
    bool lightStored, darkStored;
  } cases[] = {
      {"light is not JSON", "{not json", kDark, false, false},
      {"light is not an object", "[1, 2]", kDark, false, false},
      {"light has a number for a colour", R"({"primary":16711680})", kDark, false, false},
      {"dark is not JSON", kLight, "{", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty store, and it has to be in the fixture before services() hands the
    // pointers over.
    store = std::make_shared<FakeSchemeStore>();
    cached->lightText = c.light;
    cached->darkText = c.dark;
    NuvraAppStartEffects effects(services());
    effects.run();
    EXPECT_EQ(store->light.has_value(), c.lightStored);
    EXPECT_EQ(store->dark.has_value(), c.darkStored);
    EXPECT_EQ(store->notified, 0);
  }
}

TEST_F(StartEffectsTest, NoCachedSchemesStillAnnounce) {
  NuvraAppStartEffects effects(services());
  effects.run();
  EXPECT_FALSE(store->light || store->dark);
  EXPECT_EQ(store->notified, 1);
}
