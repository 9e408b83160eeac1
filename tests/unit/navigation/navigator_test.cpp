/*
 * Drives navigators directly and through the static operations of AppNavigator, which act on the
 * navigator attached to a shared key, and compares the resulting stacks of page names. The fixture
 * starts from three routes, so a test can tell the top, the middle and the first route apart.
 * Further tests follow the pushed signal, the views told when their route is on top again, and the
 * leave guards that may refuse or delay a removal. Guards and subscribers are locals of a test, so
 * a guard has to be taken off a route that outlives it.
 */
#include "navigator.h"
#include "app_navigator.h"
#include "desktop_navigator_provider.h"
#include "release_signal.h"
#include "route_observer.h"
#include "run_task.h"

#include <QCoreApplication>
#include <QCoroSignal>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using namespace morvik;

namespace {

// Pages named after the route they were asked for, so that a stack reads as a list of names.
PageRoute namedPage(const RouteRequest& request) { return materialPageRoute(request.name.value_or("?")); }

// Counts how often its route came back to the top. Q_INVOKABLE makes the method callable by name
// through the meta-object, and a Q_OBJECT class in a source file needs the moc include at the end.
class Subscriber : public QObject {
  Q_OBJECT

 public:
  int focused = 0;
  Q_INVOKABLE void didPopNext() { ++focused; }
};

// A root navigator over [S, H, Q] (start, home, question), attached to the key.
class NavigatorTest : public ::testing::Test {
 protected:
  // The key has to point at this navigator before a test uses AppNavigator, whose operations take
  // no navigator of their own.
  void SetUp() override {
    NuvraApp::navigatorKey().attach(&navigator);
    navigator.start(QStringLiteral("NavigationRoute.intro"));
    navigator.pushNamed(NavigationRoute::homepage);
    navigator.pushNamed(NavigationRoute::question);
  }

  // Keeps what follows the first point of a page name, so "NavigationRoute.intro" reads as "intro"
  // and "x.result" as "result". The first name is the bottom of the stack.
  QStringList pages() const {
    QStringList names;
    for (int id : navigator.routeIds()) names.append(navigator.pageOf(id).section('.', 1));
    return names;
  }

  // Declared before the navigator, which is given its address: members are destroyed in reverse
  // order, so the observer outlives it.
  RouteObserver observer;
  Navigator navigator{&namedPage, &observer};
};

}  // namespace

TEST_F(NavigatorTest, TheOperationsOnAStackOfThree) {
  const struct {
    const char* name;
    std::function<void()> operation;
    QStringList stack;
  } cases[] = {
      {"pushNamed",
       [] { AppNavigator::pushNamed(NavigationRoute::feedback); },
       {"intro", "homepage", "question", "feedback"}},
      {"replaceRouteNamed",
       [] { AppNavigator::replaceRouteNamed(NavigationRoute::fetcher); },
       {"intro", "homepage", "fetcher"}},
      {"clearAllAndNavigateNamed",
       [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher); },
       {"fetcher"}},
      {"clearUntilFirstAndNavigate",
       [] { AppNavigator::clearUntilFirstAndNavigate(materialPageRoute("NavigationRoute.questionResult")); },
       {"intro", "questionResult"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs the three routes again. start replaces whatever stack the case before left,
    // so no cases build on each other.
    SetUp();
    navigator.start(QStringLiteral("NavigationRoute.intro"));
    navigator.pushNamed(NavigationRoute::homepage);
    navigator.pushNamed(NavigationRoute::question);
    c.operation();
    EXPECT_EQ(pages(), c.stack);
  }
}

// With one route the first and the top route are the same. Replacing it must not leave the stack
// empty, and clearing down to the first route removes nothing, so "result" simply lands on
// "fetcher".
TEST_F(NavigatorTest, TheOperationsOnASingleRoute) {
  const struct {
    const char* name;
    std::function<void()> operation;
    QStringList stack;
  } cases[] = {
      {"replaceRouteNamed", [] { AppNavigator::replaceRouteNamed(NavigationRoute::intro); }, {"intro"}},
      {"clearAllAndNavigateNamed",
       [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::homepage); },
       {"homepage"}},
      {"clearUntilFirstAndNavigate",
       [] { AppNavigator::clearUntilFirstAndNavigate(materialPageRoute("x.result")); },
       {"fetcher", "result"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    navigator.start(QStringLiteral("NavigationRoute.fetcher"));
    c.operation();
    EXPECT_EQ(pages(), c.stack);
  }
}

// Each operation gives one signal, carrying the new route's id and the number of routes that left.
// From three routes, the replacement removes 1 and leaves 3; clearing to the first removes 2 and
// leaves 2; the push removes 0 and leaves 3; clearing all removes 3.
TEST_F(NavigatorTest, ViewsLearnWhatCameOnTopAndWhatWentAway) {
  QSignalSpy pushed(&navigator, &Navigator::pushed);
  AppNavigator::replaceRouteNamed(NavigationRoute::fetcher);
  AppNavigator::clearUntilFirstAndNavigate(materialPageRoute("x.result"));
  AppNavigator::pushNamed(NavigationRoute::feedback);
  AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher);
  ASSERT_EQ(pushed.size(), 4);
  EXPECT_EQ(pushed[0][1], 1);
  EXPECT_EQ(pushed[1][1], 2);
  EXPECT_EQ(pushed[2][1], 0);
  EXPECT_EQ(pushed[3][1], 3);
  EXPECT_EQ(pushed[3][0].toInt(), *navigator.topRouteId());
}

// A repeated push of fetcher adds nothing, while feedback may lie on itself: four routes and two
// more make a depth of 6.
TEST_F(NavigatorTest, TheStartRouteIsPushedOnceByParallelCallers) {
  AppNavigator::pushNamed(NavigationRoute::fetcher);
  AppNavigator::pushNamed(NavigationRoute::fetcher);
  EXPECT_EQ(pages(), (QStringList{"intro", "homepage", "question", "fetcher"}));
  AppNavigator::pushNamed(NavigationRoute::feedback);
  AppNavigator::pushNamed(NavigationRoute::feedback);
  EXPECT_EQ(navigator.depth(), 6);
}

TEST_F(NavigatorTest, PopKeepsTheLastRoute) {
  EXPECT_TRUE(navigator.pop());
  EXPECT_TRUE(navigator.pop());
  EXPECT_FALSE(navigator.pop());
  EXPECT_EQ(pages(), QStringList{"intro"});
}

TEST_F(NavigatorTest, ASubscriberHearsEachPopOfTheRouteAboveItsOwn) {
  Subscriber home;
  // Subscriptions go by route id, not by position, so they stay with the route while the stack
  // above it changes.
  const int homeId = navigator.routeIds()[1];
  observer.subscribe(&home, homeId);
  observer.subscribe(&home, homeId);  // no second subscription

  EXPECT_TRUE(navigator.pop());  // question popped: home is on top again
  EXPECT_EQ(home.focused, 1);
  navigator.pushNamed(NavigationRoute::feedback);
  EXPECT_EQ(home.focused, 1);  // covering it says nothing
  navigator.pop();
  EXPECT_EQ(home.focused, 2);
  navigator.pop();  // home itself popped
  EXPECT_EQ(home.focused, 2);
}

// After the first pop the stack is intro and homepage. Replacing homepage by fetcher never
// uncovers intro, so intro hears nothing until fetcher itself is popped.
TEST_F(NavigatorTest, RemovedRoutesAndUnsubscribedViewsHearNothing) {
  Subscriber home, intro;
  observer.subscribe(&home, navigator.routeIds()[1]);
  observer.subscribe(&intro, navigator.routeIds()[0]);
  observer.unsubscribe(&home);
  navigator.pop();
  EXPECT_EQ(home.focused, 0);

  AppNavigator::replaceRouteNamed(NavigationRoute::fetcher);  // home removed, not popped
  EXPECT_EQ(home.focused, 0);
  EXPECT_EQ(intro.focused, 0);
  navigator.pop();  // fetcher popped: intro on top again
  EXPECT_EQ(intro.focused, 1);
}

TEST_F(NavigatorTest, TheCompletionActionOfTheWelcomePageGoesToTheTicketSignIn) {
  Navigator root;  // with the real route generator
  NuvraApp::navigatorKey().attach(&root);
  root.start(QStringLiteral("NavigationRoute.fetcher"));
  AppNavigator::replaceRouteNamed(NavigationRoute::intro);
  AppNavigator::pushNamed(NavigationRoute::debug);
  // Completion is asked for the intro route at the bottom while debug covers it. The whole stack
  // goes, not just the completed route, which leaves a depth of 1.
  root.complete(root.routeIds()[0]);
  ASSERT_EQ(root.depth(), 1);
  EXPECT_EQ(root.pageOf(*root.topRouteId()), "LicenseSignInScreen");
  NuvraApp::navigatorKey().attach(&navigator);
}

namespace {

// A route's leave guard that answers when the test says so, counting the questions.
class Guard {
 public:
  Navigator::LeaveGuard guard() {
    // The returned function holds a bare pointer to this Guard, so it must be taken off the
    // navigator before the Guard goes.
    return [this] { return answer(this); };
  }
  // The answer reaches the waiting guard through the event loop.
  void decide(bool allow) {
    // The answer is read after the wait ends, so it has to be set before the signal is emitted.
    allowed = allow;
    emit release.released();
    QCoreApplication::processEvents();
  }

  int asked = 0;
  bool allowed = false;
  bool waits = false;
  test::ReleaseSignal release;

 private:
  // A static function with a pointer parameter keeps what it needs in the coroutine's own frame. A
  // capturing lambda as coroutine would lose its captures if the lambda went away during the wait.
  static QCoro::Task<bool> answer(Guard* self) {
    ++self->asked;
    if (self->waits) co_await qCoro(&self->release, &test::ReleaseSignal::released);
    co_return self->allowed;
  }
};

}  // namespace

// Every operation that removes the guarded question page asks it first: a refusal leaves the
// stack as it was, an allowance makes the change; a forced removal and an operation that keeps
// the page ask nothing.
TEST_F(NavigatorTest, EveryRemovalOfAGuardedRouteAsksItsGuard) {
  const struct {
    const char* name;
    std::function<void()> operation;
    QStringList allowed;
    int asked;
  } cases[] = {
      {"pop", [this] { navigator.pop(); }, {"intro", "homepage"}, 1},
      {"popUntilFirst", [this] { navigator.popUntilFirst(); }, {"intro"}, 1},
      {"replaceRouteNamed", [] { AppNavigator::replaceRouteNamed(NavigationRoute::fetcher); },
       {"intro", "homepage", "fetcher"}, 1},
      {"clearAllAndNavigateNamed", [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher); },
       {"fetcher"}, 1},
      {"clearUntilFirstAndNavigate",
       [] { AppNavigator::clearUntilFirstAndNavigate(materialPageRoute("NavigationRoute.questionResult")); },
       {"intro", "questionResult"}, 1},
      {"start", [this] { navigator.start(QStringLiteral("NavigationRoute.fetcher")); }, {"fetcher"}, 1},
      {"forced", [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::fetcher, Navigator::Removal::forced); },
       {"fetcher"}, 0},
      {"pushNamed", [] { AppNavigator::pushNamed(NavigationRoute::feedback); },
       {"intro", "homepage", "question", "feedback"}, 0},
  };
  for (const bool allow : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (allow ? " allowed" : " refused"));
      SetUp();
      navigator.start(QStringLiteral("NavigationRoute.intro"));
      navigator.pushNamed(NavigationRoute::homepage);
      navigator.pushNamed(NavigationRoute::question);
      const QStringList before = pages();
      Guard question;
      question.allowed = allow;
      navigator.setLeaveGuard(*navigator.topRouteId(), question.guard());
      EXPECT_TRUE(navigator.hasLeaveGuards());
      c.operation();
      EXPECT_EQ(question.asked, c.asked);
      // The condition covers both halves of the "or": the change is expected when the guard allows
      // it, and also when it is not asked, as with "forced" under a refusing guard.
      EXPECT_EQ(pages(), allow || c.asked == 0 ? c.allowed : before);
      // After a refusal the question page is still there with its guard. Left in place, that guard
      // would be asked by the next start, when the local Guard is already gone.
      for (const int id : navigator.routeIds()) navigator.setLeaveGuard(id, {});
    }
  }
}

// A guard that waits for the learner holds the change until it answers; meanwhile other ways
// out are dropped, and the change is made on the stack as it then is.
TEST_F(NavigatorTest, AWaitingGuardHoldsTheChangeAndDropsOthers) {
  Guard question;
  question.waits = true;
  navigator.setLeaveGuard(*navigator.topRouteId(), question.guard());
  AppNavigator::replaceRouteNamed(NavigationRoute::fetcher);
  EXPECT_EQ(pages(), (QStringList{"intro", "homepage", "question"}));
  // This pop is dropped without a second question, and mayLeaveAll answers false at once, so the
  // count stays at 1.
  navigator.pop();
  EXPECT_FALSE(test::runTask(navigator.mayLeaveAll()));
  EXPECT_EQ(question.asked, 1);
  navigator.pushNamed(NavigationRoute::feedback);  // keeps the page: not held
  // The held replacement takes the route that is on top now. That is feedback, so feedback gives
  // way to fetcher and question stays, although it was question's guard that allowed the change.
  question.decide(true);
  EXPECT_EQ(pages(), (QStringList{"intro", "homepage", "question", "fetcher"}));

  // Asking every page removes none.
  question.waits = false;
  Guard home;
  home.allowed = true;
  navigator.setLeaveGuard(navigator.routeIds()[1], home.guard());
  // Both guards are asked: question for the second time, still allowing since decide, and home for
  // the first.
  EXPECT_TRUE(test::runTask(navigator.mayLeaveAll()));
  EXPECT_EQ(question.asked, 2);
  EXPECT_EQ(home.asked, 1);
  EXPECT_EQ(navigator.depth(), 4);
  for (const int id : navigator.routeIds()) navigator.setLeaveGuard(id, {});
}

// The drawer replaces the nested navigator's whole stack: its pages are asked first.
TEST(DesktopNavigatorTest, TheDrawerAsksThePagesItReplaces) {
  DesktopNavigatorProviderState nested;
  nested.navigator()->start(DesktopNavigatorProviderState::kFirstPage);
  nested.push(u"Editor"_qs);
  Guard editor;
  editor.waits = true;
  nested.navigator()->setLeaveGuard(*nested.navigator()->topRouteId(), editor.guard());
  // The predicate accepts no route as the one to stop at, so the whole nested stack is to go. The
  // depth stays 2 until the editor's guard has answered.
  nested.pushAndRemoveUntil(materialPageRoute(u"Settings"_qs), [](int) { return false; });
  EXPECT_EQ(nested.depth(), 2);
  editor.decide(true);
  ASSERT_EQ(nested.depth(), 1);
  EXPECT_EQ(nested.navigator()->pageOf(*nested.navigator()->topRouteId()), u"Settings"_qs);
}

// The key is shared by all tests here, so attaching a navigator that goes at once brings it to a
// known, empty state.
TEST(NavigatorKeyTest, OperationsBeforeTheRootViewAreAnError) {
  {
    Navigator navigator;
    NuvraApp::navigatorKey().attach(&navigator);
  }  // detached when it goes
  EXPECT_THROW(NuvraApp::context(), std::logic_error);
  EXPECT_THROW(AppNavigator::pushNamed(NavigationRoute::fetcher), std::logic_error);
}

#include "navigator_test.moc"
