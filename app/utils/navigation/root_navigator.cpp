/*
 * Creates the root navigator on the first call, joins it to the route generator and observer, and
 * attaches it to NuvraApp's key.
 */
#include "root_navigator.h"

#include "app_navigator.h"
#include "navigator.h"
#include "route_observer.h"

namespace morvik {

Navigator& rootNavigator() {
  static Navigator* navigator = [] {
    auto* created = new Navigator(&RouteGenerator::generateRoute, &routeObserver());  // lives until the process ends
    NuvraApp::navigatorKey().attach(created);
    return created;
  }();
  return *navigator;
}

}  // namespace morvik
