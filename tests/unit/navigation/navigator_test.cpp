#include "navigator.h"
#include "app_navigator.h"
#include "route_observer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

using namespace morvik;

namespace {

// Pages named after the route they were asked for, so that a stack reads as a list of names.
PageRoute namedPage(const RouteRequest& request) { return materialPageRoute(request.name.value_or("?")); }

class Subscriber : public QObject {
  Q_OBJECT

 public:
  int focused = 0;
  Q_INVOKABLE void didPopNext() { ++focused; }
};

// A root navigator over [S, H, Q] (start, home, question), attached to the key.
class NavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NuvraApp::navigatorKey().attach(&navigator);
    navigator.start(QStringLiteral("NavigationRoute.intro"));
    navigator.pushNamed(NavigationRoute::homepage);
    navigator.pushNamed(NavigationRoute::question);
  }

  QStringList pages() const {
    QStringList names;
    for (int id : navigator.routeIds()) names.append(navigator.pageOf(id).section('.', 1));
    return names;
  }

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
    SetUp();
    navigator.start(QStringLiteral("NavigationRoute.intro"));
    navigator.pushNamed(NavigationRoute::homepage);
    navigator.pushNamed(NavigationRoute::question);
    c.operation();
    EXPECT_EQ(pages(), c.stack);
  }
}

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
  root.complete(root.routeIds()[0]);
  ASSERT_EQ(root.depth(), 1);
  EXPECT_EQ(root.pageOf(*root.topRouteId()), "LicenseSignInScreen");
  NuvraApp::navigatorKey().attach(&navigator);
}

TEST(NavigatorKeyTest, OperationsBeforeTheRootViewAreAnError) {
  {
    Navigator navigator;
    NuvraApp::navigatorKey().attach(&navigator);
  }  // detached when it goes
  EXPECT_THROW(NuvraApp::context(), std::logic_error);
  EXPECT_THROW(AppNavigator::pushNamed(NavigationRoute::fetcher), std::logic_error);
}

#include "navigator_test.moc"
