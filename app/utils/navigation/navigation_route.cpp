/*
 * Maps route values to their text names and back. toString puts the prefix before the bare name,
 * and the reverse lookup builds the same text for each listed value, so the two directions cannot
 * disagree.
 */
#include "navigation_route.h"

namespace morvik {

namespace {

const char* valueName(NavigationRoute route) {
  switch (route) {
    case NavigationRoute::fetcher:
      return "fetcher";
    case NavigationRoute::debug:
      return "debug";
    case NavigationRoute::intro:
      return "intro";
    case NavigationRoute::updateApp:
      return "updateApp";
    case NavigationRoute::feedback:
      return "feedback";
    case NavigationRoute::introLogin:
      return "introLogin";
    case NavigationRoute::introLicenseSignIn:
      return "introLicenseSignIn";
    case NavigationRoute::question:
      return "question";
    case NavigationRoute::questionResult:
      return "questionResult";
    case NavigationRoute::homepage:
      return "homepage";
    case NavigationRoute::homepageOverview:
      return "homepageOverview";
    case NavigationRoute::goalSettingTab:
      return "goalSettingTab";
    case NavigationRoute::languageSettingTab:
      return "languageSettingTab";
    case NavigationRoute::notificationSettingTab:
      return "notificationSettingTab";
    case NavigationRoute::themeSettingsTab:
      return "themeSettingsTab";
    case NavigationRoute::myQrCode:
      return "myQrCode";
  }
  // Reached only by a value outside the enumeration, as the switch returns for every enumerator.
  return "";
}

}  // namespace

QString toString(NavigationRoute route) { return QStringLiteral("NavigationRoute.") + QLatin1String(valueName(route)); }

// A value missing from kNavigationRoutes would not be found here. Text without the prefix, such as
// "fetcher", or a path such as "/" gives nullopt.
std::optional<NavigationRoute> navigationRouteNamed(const QString& name) {
  for (NavigationRoute route : kNavigationRoutes)
    if (toString(route) == name) return route;
  return std::nullopt;
}

}  // namespace morvik
