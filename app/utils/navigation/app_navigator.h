#pragma once
// Changes the page stack of the whole window from anywhere, through the root navigator's key.
// Only valid once the root view has its navigator.

#include "navigation_route.h"
#include "page_route.h"

#include <QVariant>

namespace morvik {

class Navigator;

// The key of the root navigator: whoever must reach it without a view asks the key.
class NavigatorKey {
 public:
  Navigator* currentState() const { return navigator_; }
  void attach(Navigator* navigator) { navigator_ = navigator; }
  void detach(Navigator* navigator) {
    if (navigator_ == navigator) navigator_ = nullptr;
  }

 private:
  Navigator* navigator_ = nullptr;
};

struct NuvraApp {
  static NavigatorKey& navigatorKey();
  // The root navigator; throws std::logic_error before the root view has built it.
  static Navigator& context();
};

struct AppNavigator {
  // Pushing the start route while it is on top does nothing, so that parallel callers push it once.
  static void pushNamed(NavigationRoute route, const QVariant& args = {});
  // Pushes the route and removes the one that was on top.
  static void replaceRouteNamed(NavigationRoute route, const QVariant& args = {});
  // The route becomes the only one on the stack.
  static void clearAllAndNavigateNamed(NavigationRoute route);
  // The stack becomes its first route and the given one.
  static void clearUntilFirstAndNavigate(PageRoute route);
};

}  // namespace morvik
