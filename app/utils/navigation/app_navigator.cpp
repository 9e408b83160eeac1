/*
 * Turns whole-window page changes into pushes on the root navigator, most with a rule that says
 * how many routes go. Each AppNavigator call looks the navigator up through the key, so it throws
 * until one is attached.
 */
#include "app_navigator.h"

#include "navigator.h"

#include <stdexcept>

namespace morvik {

NavigatorKey& NuvraApp::navigatorKey() {
  static NavigatorKey key;
  return key;
}

Navigator& NuvraApp::context() {
  Navigator* navigator = navigatorKey().currentState();
  if (!navigator) throw std::logic_error("the root navigator is used before the root view has built it");
  return *navigator;
}

Navigator& NuvraApp::context(Navigator* nearest) { return nearest ? *nearest : context(); }

void AppNavigator::pushNamed(NavigationRoute route, const QVariant& args) {
  Navigator& navigator = NuvraApp::context();
  if (route == NavigationRoute::fetcher && navigator.topRouteName() == NavigationRoute::fetcher) return;
  navigator.pushNamed(route, args);
}

// The rule gives 0 on an empty stack and 1 otherwise.
void AppNavigator::replaceRouteNamed(NavigationRoute route, const QVariant& args, Navigator::Removal mode) {
  NuvraApp::context().pushNamed(route, args, [](int depthBefore) { return std::min(depthBefore, 1); }, mode);
}

void AppNavigator::clearAllAndNavigateNamed(NavigationRoute route, Navigator::Removal mode) {
  NuvraApp::context().pushNamed(route, {}, [](int depthBefore) { return depthBefore; }, mode);
}

// From depth 3 two routes go and the first stays; at depth 1 none goes.
void AppNavigator::clearUntilFirstAndNavigate(PageRoute route) {
  NuvraApp::context().push(std::move(route), [](int depthBefore) { return std::max(depthBefore - 1, 0); });
}

}  // namespace morvik
