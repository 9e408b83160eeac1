// The home page's controller over a store on the fake back-end: the nested navigator and the
// root navigator's back guard, the badge, the push-message handler, the quick action and the
// once-only offers.

#include "home_page_controller.h"

#include "app_links.h"
#include "navigator.h"
#include "store_fixture.h"
#include "store_records.h"

#include <QSignalSpy>

using namespace morvik;
using namespace morvik::test;

namespace {

PageRoute namedPage(const RouteRequest& request) { return materialPageRoute(request.name.value_or(u"?"_qs)); }

ordered_json learner() {
  return studentJson({{"driving_school", {{"features", {"/logbook", "/driving_school_tab/students"}}}},
                      {"notification_topics",
                       {{{"topic", "learn_reminder"}, {"designation", "Lernen"}, {"subscribed", true}},
                        {{"topic", "chat"}, {"designation", "Chat"}, {"subscribed", true}}}}});
}

push::ParsedRemoteMessage message(push::ParsedRemoteMessageTopic type, std::optional<QString> storeId = std::nullopt) {
  push::ParsedRemoteMessage made;
  made.type = type;
  made.notificationStoreId = std::move(storeId);
  return made;
}

ordered_json notification(const char* id, const char* topic) {
  return {{"id", id}, {"data", ordered_json::object()}, {"notification_topic", topic}, {"date", "2026-12-01T08:00:00Z"}};
}

class HomePageTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    loadStudent(text(learner()));
    root.start(u"NavigationRoute.fetcher"_qs);
    homeRoute = root.pushNamed(NavigationRoute::homepage);
  }

  // A home page whose offers wait for nothing and whose pages are recorded.
  std::unique_ptr<HomePageController> homePage() {
    HomeStartServices start;
    start.links = &links;
    start.wait = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
    start.notificationPermission = [this] { return permission; };
    start.showPushNotificationsDialog = [this]() -> QCoro::Task<> {
      shown << u"push"_qs;
      co_return;
    };
    start.showQuestionCatalogDialog = [this]() -> QCoro::Task<> {
      shown << u"catalogue"_qs;
      co_return;
    };
    start.openLink = [this](const QString& link) { opened << link; };
    start.totalProgress = [this] { return progress; };
    start.learnRecommended = [this](int count, QList<int> difficulties) {
      practice.emplace_back(count, difficulties);
    };
    auto page = std::make_unique<HomePageController>(HomePageServices{store.get(), &root, std::move(start)});
    page->desktopNavigator()->navigator()->start(DesktopNavigatorProviderState::kFirstPage);
    return page;
  }

  static QStringList nestedPages(HomePageController& page) {
    Navigator& nested = *page.desktopNavigator()->navigator();
    QStringList names;
    for (int id : nested.routeIds()) names << nested.pageOf(id);
    return names;
  }

  Navigator root{&namedPage};
  int homeRoute = 0;
  AppLinks links;
  NotificationPermission permission = NotificationPermission::granted;
  QStringList shown;
  QStringList opened;
  double progress = 0;
  std::vector<std::pair<int, QList<int>>> practice;
};

}  // namespace

TEST_F(HomePageTest, ATabShowsItsFirstPageInPlaceOfEverythingBefore) {
  auto page = homePage();
  // No exam models, both features: the first tab is the education.
  EXPECT_EQ(page->currentTab(), u"education"_qs);
  EXPECT_EQ(nestedPages(*page), QStringList{u"/"_qs});

  page->setTab(u"exam"_qs);
  page->desktopNavigator()->push(u"QuestionScreen"_qs);
  EXPECT_EQ(nestedPages(*page), (QStringList{u"ExamModelsSelection"_qs, u"QuestionScreen"_qs}));
  waitUntil([&] { return page->desktopNavigator()->canPop(); });

  // The selected entry again: back to its first page, the only one.
  page->setTab(u"exam"_qs);
  EXPECT_EQ(nestedPages(*page), QStringList{u"ExamModelsSelection"_qs});
  waitUntil([&] { return !page->desktopNavigator()->canPop(); });
  EXPECT_FALSE(page->desktopNavigator()->canPop());
  EXPECT_EQ(page->visitedTabs(), (QStringList{u"education"_qs, u"exam"_qs}));
}

TEST_F(HomePageTest, AnUnknownTabMarksTheFirstEntryAndChangesNoPage) {
  auto page = homePage();
  page->setTab(u"logbook"_qs);
  page->setTab(u"examModel_42"_qs);
  EXPECT_EQ(page->currentTab(), u"examModel_42"_qs);
  EXPECT_EQ(page->selectedIndex(), 0);
  EXPECT_EQ(nestedPages(*page), QStringList{u"LogbookTab"_qs});
}

TEST_F(HomePageTest, BackOnTheHomeRouteClosesTheNestedPageWhileThereIsOne) {
  auto page = homePage();
  page->guardBackRequests(homeRoute);
  page->setTab(u"logbook"_qs);
  page->desktopNavigator()->push(u"LogbookEntry"_qs);
  waitUntil([&] { return page->desktopNavigator()->canPop(); });

  EXPECT_TRUE(root.pop());
  EXPECT_EQ(nestedPages(*page), QStringList{u"LogbookTab"_qs});
  EXPECT_EQ(root.depth(), 2);
  waitUntil([&] { return !page->desktopNavigator()->canPop(); });

  // Nothing left to close inside: the request reaches the root navigator.
  EXPECT_TRUE(root.pop());
  EXPECT_EQ(root.depth(), 1);
}

TEST_F(HomePageTest, TheGoalBadgeCountsTheLearningReminders) {
  auto page = homePage();
  for (const int reminders : {2, 10}) {
    ordered_json list = ordered_json::array();
    for (int i = 0; i < reminders; ++i) list.push_back(notification(std::to_string(i).c_str(), "learn_reminder"));
    list.push_back(notification("c", "chat"));
    answer("GET", u"/v2/student/notifications"_qs, text(list));
    run(store->getV2StudentNotifications());
    EXPECT_EQ(page->goalBadgeCount(), reminders);
  }
}

TEST_F(HomePageTest, AForegroundMessageAddsANewNotificationOfAKnownTopic) {
  answer("GET", u"/v2/student/notifications"_qs, textList({notification("n1", "learn_reminder")}));
  run(store->getV2StudentNotifications());
  auto page = homePage();
  const struct {
    const char* name;
    push::ParsedRemoteMessage message;
    int badge;
  } cases[] = {
      {"a new id of a known topic", message(push::ParsedRemoteMessageTopic::learnReminder, u"n2"_qs), 2},
      {"a known id", message(push::ParsedRemoteMessageTopic::learnReminder, u"n1"_qs), 1},
      {"no id", message(push::ParsedRemoteMessageTopic::learnReminder), 1},
      {"a topic the learner has not", message(push::ParsedRemoteMessageTopic::updateNotification, u"n3"_qs), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int beforeReload = notifications;
    run(store->getV2StudentNotifications());
    const int perReload = notifications - beforeReload;
    backend.clearRequests();
    const int beforeMessage = notifications;
    page->startActions().handleForegroundMessage(c.message);
    EXPECT_EQ(page->goalBadgeCount(), c.badge);
    // Every message reloads the notifications (the back-end's list has only "n1").
    waitUntil([&] { return notifications >= beforeMessage + perReload + (c.badge == 2 ? 1 : 0); });
    EXPECT_EQ(sent(), QStringList{u"GET /v2/student/notifications"_qs});
    EXPECT_EQ(page->goalBadgeCount(), 1);
  }
}

TEST_F(HomePageTest, PracticeFromTheQuickActionFollowsTheProgress) {
  auto page = homePage();
  const struct {
    double progress;
    int count;
    QList<int> difficulties;
  } cases[] = {{29.9, 10, {3}}, {30, 20, {3, 2}}, {59.99, 20, {3, 2}}, {60, 30, {3, 2, 1}}};
  for (const auto& c : cases) {
    progress = c.progress;
    practice.clear();
    page->startActions().handleQuickAction(u"action_practice"_qs);
    page->startActions().handleQuickAction(u"action_other"_qs);
    ASSERT_EQ(practice.size(), 1u) << c.progress;
    EXPECT_EQ(practice[0].first, c.count) << c.progress;
    EXPECT_EQ(practice[0].second, c.difficulties) << c.progress;
  }
}

TEST_F(HomePageTest, TheCatalogueDialogComesBackOnlyWhenAVersionIsAdded) {
  const auto catalogues = [this](std::vector<const char*> secondVersions) {
    ordered_json second = {{"id", 2}, {"designation", "A"}, {"versions", ordered_json::array()}};
    for (const char* date : secondVersions) second["versions"].push_back({{"id", 20}, {"valid_from", date}});
    const ordered_json first = {{"id", 1},
                                {"designation", "B"},
                                {"versions", {{{"id", 10}, {"valid_from", "2025-01-01T00:00:00Z"}, {"selected", true}},
                                              {{"id", 11}, {"valid_from", "2026-07-01T00:00:00Z"}}}}};
    answer("GET", u"/v2/student/question/catalogs"_qs, textList({first, second}));
    run(store->getV2StudentQuestionCatalogs());
  };
  const auto showHomePage = [this] {
    shown.clear();
    auto page = homePage();
    page->runStartActions();
    waitUntil([&] { return run(storage::Preferences::dialogHomescreen().value()).has_value(); });
    return page;
  };
  catalogues({"2025-03-01T00:00:00Z"});
  EXPECT_EQ(questionCatalogKey(store->questionCatalogs()), u"B 01.01.2025 01.07.2026 A 01.03.2025"_qs);
  auto first = showHomePage();
  waitUntil([&] { return shown.contains(u"catalogue"_qs); });
  EXPECT_EQ(shown, QStringList{u"catalogue"_qs});
  waitUntil([&] { return run(storage::Preferences::dialogSelectedQuestionCatalog().value()).has_value(); });

  auto second = showHomePage();
  EXPECT_EQ(shown, QStringList());

  catalogues({"2025-03-01T00:00:00Z", "2026-03-01T00:00:00Z"});
  auto third = showHomePage();
  waitUntil([&] { return shown.contains(u"catalogue"_qs); });
  EXPECT_EQ(shown, QStringList{u"catalogue"_qs});
}

TEST_F(HomePageTest, TheNotificationOfferIsMadeOnceUnlessTheSystemDecided) {
  const struct {
    const char* name;
    NotificationPermission permission;
    bool offered;
  } cases[] = {{"not decided", NotificationPermission::notDetermined, true},
               {"denied once", NotificationPermission::denied, true},
               {"granted", NotificationPermission::granted, false},
               {"denied for good", NotificationPermission::permanentlyDenied, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    run(storage::Preferences::dialogNotificationPermission().remove());
    permission = c.permission;
    for (const bool again : {false, true}) {
      shown.clear();
      auto page = homePage();
      page->runStartActions();
      waitUntil([&] { return run(storage::Preferences::dialogNotificationPermission().value()).has_value(); });
      EXPECT_EQ(shown.contains(u"push"_qs), c.offered && !again);
    }
  }
}

TEST_F(HomePageTest, TheLaunchLinkOpensOnceAndALinkWhileNoHomePageIsShownIsKept) {
  QObject plugin;
  plugin.setProperty("initialLink", u"nuvra://frage/101"_qs);
  links.attach(&plugin);
  {
    auto first = homePage();
    first->runStartActions();
    links.receive(u"nuvra://frage/102"_qs);
    links.receive(u"nuvra://frage/102"_qs);
  }
  links.receive(u"nuvra://frage/103"_qs);
  links.receive(u"nuvra://frage/104"_qs);
  auto second = homePage();
  second->runStartActions();
  EXPECT_EQ(opened, (QStringList{u"nuvra://frage/101"_qs, u"nuvra://frage/102"_qs, u"nuvra://frage/102"_qs,
                                 u"nuvra://frage/104"_qs}));
}

TEST_F(HomePageTest, WithoutALearnerThereAreNoDestinations) {
  run(store->resetLearnerState());
  auto page = homePage();
  EXPECT_FALSE(page->hasLearner());
  EXPECT_EQ(page->destinations()->count(), 0);
}
