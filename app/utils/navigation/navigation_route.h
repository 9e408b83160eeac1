#pragma once
// The full-window pages that have a name. A route's name is its text form, for example
// "NavigationRoute.fetcher"; names are compared exactly.

#include <QString>

#include <array>
#include <optional>

namespace morvik {

enum class NavigationRoute {
  fetcher,
  debug,
  intro,
  updateApp,
  feedback,
  introLogin,
  introLicenseSignIn,
  question,
  questionResult,
  homepage,
  homepageOverview,
  goalSettingTab,
  languageSettingTab,
  notificationSettingTab,
  themeSettingsTab,
  myQrCode,
};

inline constexpr std::array kNavigationRoutes{
    NavigationRoute::fetcher,
    NavigationRoute::debug,
    NavigationRoute::intro,
    NavigationRoute::updateApp,
    NavigationRoute::feedback,
    NavigationRoute::introLogin,
    NavigationRoute::introLicenseSignIn,
    NavigationRoute::question,
    NavigationRoute::questionResult,
    NavigationRoute::homepage,
    NavigationRoute::homepageOverview,
    NavigationRoute::goalSettingTab,
    NavigationRoute::languageSettingTab,
    NavigationRoute::notificationSettingTab,
    NavigationRoute::themeSettingsTab,
    NavigationRoute::myQrCode,
};

// "NavigationRoute.<value>".
QString toString(NavigationRoute route);
// The route whose name is exactly `name`.
std::optional<NavigationRoute> navigationRouteNamed(const QString& name);

}  // namespace morvik
