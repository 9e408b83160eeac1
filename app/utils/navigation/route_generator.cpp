/*
 * Turns a requested name into a page route in three steps. A name holding a ticket link goes to
 * the data fetcher with its code, a known route name goes through the switch in routeOf, and
 * whatever is left gets the error page. The argument counts only for the two question routes,
 * whose helpers check its type first. The result just names a page and carries its properties; no
 * page is built here.
 */
#include "route_generator.h"

#include "app_navigator.h"
#include "exam_question_result_data.h"
#include "navigation_route.h"
#include "ticket_code.h"

#include <stdexcept>

namespace morvik {

namespace {

// Both keys are present in either case: without a code, ticketCode holds an invalid QVariant
// rather than an empty string.
QVariantMap fetcherProperties(const std::optional<QString>& ticketCode) {
  return {{QStringLiteral("nextRoute"), toString(NavigationRoute::homepage)},
          {QStringLiteral("ticketCode"), ticketCode ? QVariant(*ticketCode) : QVariant()}};
}

const QVariantMap kPlayEntrance{{QStringLiteral("animateEntrance"), true}};

PageRoute questionRoute(const QVariant& argument) {
  // Compares the exact type, so a QStringList is refused too, although QVariant could convert it
  // to a list.
  if (argument.typeId() != QMetaType::QVariantList)
    throw std::invalid_argument("NavigationRoute.question needs the list of questions");
  PageRoute route =
      materialPageRoute(QStringLiteral("QuestionScreen"), {{QStringLiteral("mode"), QStringLiteral("nuvra")},
                                                           {QStringLiteral("examModels"), QVariantList()},
                                                           {QStringLiteral("questions"), argument},
                                                           {QStringLiteral("shuffle"), true},
                                                           {QStringLiteral("additionalQuestions"), true},
                                                           {QStringLiteral("startIndex"), 0}});
  // materialPageRoute takes no kind, so the dialog presentation is set on the finished route.
  route.kind = RouteKind::fullscreenDialog;
  return route;
}

PageRoute questionResultRoute(const QVariant& argument) {
  // Without an argument the page gets default-constructed result data; an argument that can't be
  // converted throws instead of falling back to that.
  ExamQuestionResultData data;
  if (argument.isValid()) {
    if (!argument.canConvert<ExamQuestionResultData>())
      throw std::invalid_argument("NavigationRoute.questionResult takes ExamQuestionResultData");
    data = argument.value<ExamQuestionResultData>();
  }
  return materialPageRoute(QStringLiteral("QuestionResultScreen"),
                           {{QStringLiteral("resultData"), QVariant::fromValue(data)},
                            {QStringLiteral("exam"), false},
                            {QStringLiteral("finishedSession"), false},
                            {QStringLiteral("examModels"), QVariantList()},
                            {QStringLiteral("currentTry"), 0},
                            {QStringLiteral("learningSession"), QVariant()}});
}

PageRoute routeOf(NavigationRoute route, const QVariant& argument) {
  // There is no default label, so a compiler can warn when a new enumerator has no case; the throw
  // after the switch catches values that match none.
  switch (route) {
    case NavigationRoute::fetcher:
      return fadePageRoute(QStringLiteral("DataFetcherScreen"), fetcherProperties(std::nullopt));
    case NavigationRoute::debug:
      return fadePageRoute(QStringLiteral("DebugScreen"));
    case NavigationRoute::intro: {
      PageRoute splash = fadePageRoute(QStringLiteral("SplashScreen"));
      // Only stored here and run once the splash page reports that it is done. It captures
      // nothing, so it does not depend on this route object's lifetime.
      splash.onComplete = [] { AppNavigator::clearAllAndNavigateNamed(NavigationRoute::introLicenseSignIn); };
      return splash;
    }
    case NavigationRoute::updateApp:
      return fadePageRoute(QStringLiteral("UpdateAppScreen"), kPlayEntrance);
    case NavigationRoute::feedback:
      return fadePageRoute(QStringLiteral("FeedbackScreen"), {}, RouteCurve::easeInOutCirc);
    case NavigationRoute::introLogin:
      return fadePageRoute(QStringLiteral("LoginScreen"), kPlayEntrance);
    case NavigationRoute::introLicenseSignIn:
      return fadePageRoute(QStringLiteral("LicenseSignInScreen"));
    case NavigationRoute::question:
      return questionRoute(argument);
    case NavigationRoute::questionResult:
      return questionResultRoute(argument);
    case NavigationRoute::homepage:
      return fadePageRoute(QStringLiteral("HomePageScreen"));
    case NavigationRoute::homepageOverview:
      return materialPageRoute(QStringLiteral("GoalTab"));
    case NavigationRoute::goalSettingTab:
      return materialPageRoute(QStringLiteral("GoalSettingsTab"));
    case NavigationRoute::languageSettingTab:
      return materialPageRoute(QStringLiteral("LanguageSettingsTab"));
    case NavigationRoute::notificationSettingTab:
      return materialPageRoute(QStringLiteral("NotificationSettingsTab"));
    case NavigationRoute::themeSettingsTab:
      return materialPageRoute(QStringLiteral("ThemeSettingsTab"));
    case NavigationRoute::myQrCode:
      return materialPageRoute(QStringLiteral("MyQrCodeTab"));
  }
  throw std::logic_error("unhandled NavigationRoute");
}

}  // namespace

PageRoute RouteGenerator::generateRoute(const RouteRequest& request) {
  const QString name = request.name.value_or(QString());
  // A link is recognised by this piece anywhere in the name. If extractTicket finds no code in it,
  // the same name goes on to the lookup below.
  if (name.contains(QStringLiteral("/dl?c="))) {
    if (const std::optional<QString> code = extractTicket(name))
      return fadePageRoute(QStringLiteral("DataFetcherScreen"), fetcherProperties(code));
  }
  if (const std::optional<NavigationRoute> route = navigationRouteNamed(name)) return routeOf(*route, request.argument);
  return _errorRoute(request.name);
}

// Takes the optional as requested; an absent name reaches the page as an empty string.
PageRoute RouteGenerator::_errorRoute(const std::optional<QString>& name) {
  return materialPageRoute(QStringLiteral("ErrorRoutePage"), {{QStringLiteral("name"), name.value_or(QString())}});
}

}  // namespace morvik
