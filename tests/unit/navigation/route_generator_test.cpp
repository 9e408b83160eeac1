/*
 * Hands route names and arguments to the generator and checks the page, transition and properties
 * it returns. A ticket link leads to the data fetcher with its code, an exact route name to its
 * own page, and other names to an error page that shows them. An argument that is missing where
 * needed or has the wrong type throws instead of leading to the error page. The last test covers
 * the route object itself, whose duration depends on whether it was asked before.
 */
#include "route_generator.h"
#include "exam_question_result_data.h"
#include "navigation_route.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace morvik;

namespace {

// The default argument is an invalid QVariant, which stands for a route opened without argument.
// An absent name is passed on as absent, not as an empty text.
PageRoute generate(std::optional<QString> name, QVariant argument = {}) {
  return RouteGenerator::generateRoute({std::move(name), std::move(argument)});
}

struct NamedPage {
  NavigationRoute route;
  const char* page;
  RouteKind kind;
};

}  // namespace

TEST(NavigationRouteTest, NamesAreTheTypeNameAPointAndTheValueName) {
  EXPECT_EQ(toString(NavigationRoute::fetcher), "NavigationRoute.fetcher");
  EXPECT_EQ(toString(NavigationRoute::introLicenseSignIn), "NavigationRoute.introLicenseSignIn");
  EXPECT_EQ(toString(NavigationRoute::myQrCode), "NavigationRoute.myQrCode");
  // The fixed count makes a new route fail here until the test is adapted. The table of pages
  // below has one row for each of the 16 as well.
  EXPECT_EQ(kNavigationRoutes.size(), 16u);
  // Reading a name must lead back to the same value, which also rules out two routes sharing a
  // name.
  for (NavigationRoute route : kNavigationRoutes) EXPECT_EQ(navigationRouteNamed(toString(route)), route);
}

TEST(RouteGeneratorTest, EveryNameBuildsItsPageWithItsRouteKind) {
  const NamedPage table[] = {
      {NavigationRoute::fetcher, "DataFetcherScreen", RouteKind::fade},
      {NavigationRoute::debug, "DebugScreen", RouteKind::fade},
      {NavigationRoute::intro, "SplashScreen", RouteKind::fade},
      {NavigationRoute::updateApp, "UpdateAppScreen", RouteKind::fade},
      {NavigationRoute::feedback, "FeedbackScreen", RouteKind::fade},
      {NavigationRoute::introLogin, "LoginScreen", RouteKind::fade},
      {NavigationRoute::introLicenseSignIn, "LicenseSignInScreen", RouteKind::fade},
      {NavigationRoute::question, "QuestionScreen", RouteKind::fullscreenDialog},
      {NavigationRoute::questionResult, "QuestionResultScreen", RouteKind::page},
      {NavigationRoute::homepage, "HomePageScreen", RouteKind::fade},
      {NavigationRoute::homepageOverview, "GoalTab", RouteKind::page},
      {NavigationRoute::goalSettingTab, "GoalSettingsTab", RouteKind::page},
      {NavigationRoute::languageSettingTab, "LanguageSettingsTab", RouteKind::page},
      {NavigationRoute::notificationSettingTab, "NotificationSettingsTab", RouteKind::page},
      {NavigationRoute::themeSettingsTab, "ThemeSettingsTab", RouteKind::page},
      {NavigationRoute::myQrCode, "MyQrCodeTab", RouteKind::page},
  };
  for (const NamedPage& row : table) {
    SCOPED_TRACE(toString(row.route).toStdString());
    // The question page is the one row that cannot be built without a list. An empty list is
    // enough, while no argument at all throws.
    const QVariant argument = row.route == NavigationRoute::question ? QVariant(QVariantList{}) : QVariant();
    const PageRoute route = generate(toString(row.route), argument);
    EXPECT_EQ(route.page, row.page);
    EXPECT_EQ(route.kind, row.kind);
    // Feedback is the one fade route with a curve of its own. The curve is compared for fade rows
    // alone, as the other kinds make no promise about it here.
    const RouteCurve curve = row.route == NavigationRoute::feedback ? RouteCurve::easeInOutCirc : RouteCurve::easeInOut;
    if (row.kind == RouteKind::fade) {
      EXPECT_EQ(route.curve, curve);
    }
  }
}

TEST(RouteGeneratorTest, TheStartDecisionGoesOnToTheHomePageWithoutTicket) {
  const PageRoute route = generate(QStringLiteral("NavigationRoute.fetcher"));
  EXPECT_EQ(route.properties.value("nextRoute"), "NavigationRoute.homepage");
  // Without a ticket the property is absent or invalid rather than an empty text, so the page can
  // tell "no ticket" by isValid.
  EXPECT_FALSE(route.properties.value("ticketCode").isValid());
}

TEST(RouteGeneratorTest, EntrancePagesPlayTheirAnimation) {
  EXPECT_TRUE(generate(QStringLiteral("NavigationRoute.updateApp")).properties.value("animateEntrance").toBool());
  EXPECT_TRUE(generate(QStringLiteral("NavigationRoute.introLogin")).properties.value("animateEntrance").toBool());
}

// Names are matched exactly: another case, a leading slash, a missing prefix or a blank at the end
// is enough to miss. A null text and an absent name both show as empty.
TEST(RouteGeneratorTest, UnknownNamesLeadToTheErrorPageNamingThem) {
  const struct {
    std::optional<QString> name;
    const char* shown;
  } cases[] = {
      {QStringLiteral("NavigationRoute.Fetcher"), "NavigationRoute.Fetcher"},
      {QStringLiteral("navigationroute.fetcher"), "navigationroute.fetcher"},
      {QStringLiteral("fetcher"), "fetcher"},
      {QStringLiteral("/"), "/"},
      {QStringLiteral("/NavigationRoute.fetcher"), "/NavigationRoute.fetcher"},
      {QStringLiteral("NavigationRoute.fetcher "), "NavigationRoute.fetcher "},
      {QString(), ""},
      {std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const PageRoute route = generate(c.name);
    EXPECT_EQ(route.page, "ErrorRoutePage");
    EXPECT_EQ(route.kind, RouteKind::page);
    EXPECT_EQ(route.properties.value("name").toString(), c.shown);
  }
}

TEST(RouteGeneratorTest, TicketLinksComeFirst) {
  // A route that starts as a link is read for its code before the name is looked up. The 16
  // characters become upper case in groups of four, and the page goes on to the home page
  // afterwards.
  const PageRoute readable = generate(QStringLiteral("https://nuvra.at/dl?c=abcd1234efgh5678"));
  EXPECT_EQ(readable.page, "DataFetcherScreen");
  EXPECT_EQ(readable.kind, RouteKind::fade);
  EXPECT_EQ(readable.curve, RouteCurve::easeInOut);
  EXPECT_EQ(readable.properties.value("ticketCode"), "ABCD-1234-EFGH-5678");
  EXPECT_EQ(readable.properties.value("nextRoute"), "NavigationRoute.homepage");

  const PageRoute formatted = generate(QStringLiteral("nuvra://app/dl?c=ABCD-1234-EFGH-5678"));
  EXPECT_EQ(formatted.properties.value("ticketCode"), "ABCD-1234-EFGH-5678");

  // A code that is too short, an empty one and a malformed address are not repaired. The error
  // page gets the whole link as its name, not just the code.
  for (const QString& link : {QStringLiteral("https://nuvra.at/dl?c=short"), QStringLiteral("https://nuvra.at/dl?c="),
                              QStringLiteral("http://[broken/dl?c=abcd1234efgh5678")}) {
    SCOPED_TRACE(link.toStdString());
    const PageRoute unreadable = generate(link);
    EXPECT_EQ(unreadable.page, "ErrorRoutePage");
    EXPECT_EQ(unreadable.properties.value("name"), link);
  }
}

// The list arrives unchanged and in its order as a property. Shuffling is passed on as a flag and
// not done by the generator.
TEST(RouteGeneratorTest, TheQuestionPageLearnsOverExactlyTheGivenQuestions) {
  const QVariantList questions{QVariantMap{{"id", 1}}, QVariantMap{{"id", 2}}};
  const PageRoute route = generate(QStringLiteral("NavigationRoute.question"), questions);
  EXPECT_EQ(route.properties.value("questions").toList(), questions);
  EXPECT_EQ(route.properties.value("mode"), "nuvra");
  EXPECT_TRUE(route.properties.value("shuffle").toBool());
  EXPECT_TRUE(route.properties.value("additionalQuestions").toBool());
  EXPECT_EQ(route.properties.value("startIndex"), 0);
  EXPECT_TRUE(route.properties.value("examModels").toList().isEmpty());
  EXPECT_THROW(generate(QStringLiteral("NavigationRoute.question")), std::invalid_argument);
}

// A missing argument means an empty result with the default pass mark, but an argument of another
// type is an error and throws.
TEST(RouteGeneratorTest, TheResultPageDefaultsToNoQuestionsAndAPassMarkOf80) {
  const PageRoute empty = generate(QStringLiteral("NavigationRoute.questionResult"));
  const auto data = empty.properties.value("resultData").value<ExamQuestionResultData>();
  EXPECT_EQ(data.passPercentage, 80);
  EXPECT_TRUE(data.questions.empty());
  EXPECT_TRUE(data.answers.empty());
  EXPECT_FALSE(empty.properties.value("exam").toBool());
  EXPECT_EQ(empty.properties.value("currentTry"), 0);

  // 90 differs from the default of 80, so finding it in the route proves that the argument was
  // used. Two questions with one answer are accepted as they are.
  const ExamQuestionResultData given{
      .passPercentage = 90, .questions = {{}, {}}, .answers = {AnswerState::wrong}, .selections = {}, .catalogue = {}};
  const PageRoute route = generate(QStringLiteral("NavigationRoute.questionResult"), QVariant::fromValue(given));
  EXPECT_EQ(route.properties.value("resultData").value<ExamQuestionResultData>().passPercentage, 90);
  EXPECT_THROW(generate(QStringLiteral("NavigationRoute.questionResult"), QStringLiteral("x")), std::invalid_argument);
}

// The debug page takes no argument, so a text that would make the result page throw is dropped
// without error and leaves no property.
TEST(RouteGeneratorTest, ArgumentsOfOtherRoutesAreIgnored) {
  const PageRoute route = generate(QStringLiteral("NavigationRoute.debug"), QStringLiteral("unused"));
  EXPECT_TRUE(route.properties.isEmpty());
}

// transitionDuration changes the route: the first call returns 0 and marks the forward animation
// as skipped, and later calls return the standard time. The order of these checks therefore
// matters, and an extra call before them would use up the 0.
TEST(PageRouteTest, NoForwardAnimationSkipsOnlyTheFirstDuration) {
  PageRoute route = noForwardAnimationMaterialPageRoute(QStringLiteral("Page"));
  EXPECT_FALSE(route.forwardSkipped);
  EXPECT_EQ(route.transitionDuration(), 0);
  EXPECT_TRUE(route.forwardSkipped);
  EXPECT_EQ(route.transitionDuration(), kStandardTransitionMs);
  EXPECT_EQ(route.transitionDuration(), kStandardTransitionMs);

  // A fade route has nothing to skip, so its very first call already gives the standard time.
  PageRoute fade = fadePageRoute(QStringLiteral("Page"));
  EXPECT_EQ(fade.transitionDuration(), kStandardTransitionMs);
}
