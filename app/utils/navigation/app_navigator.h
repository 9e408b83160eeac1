#pragma once
// Changes the page stack of the whole window from anywhere, through the root navigator's key.
// Only valid once the root view has its navigator.

#include "navigation_route.h"
#include "navigator.h"
#include "page_route.h"

#include <QVariant>

namespace morvik {

class Navigator;

// A process-wide handle on the one live state of its kind: whoever must reach it without a view
// asks the key. A state attaches itself while it lives.
template <class State>
class GlobalKey {
 public:
  State* currentState() const { return state_; }
  void attach(State* state) { state_ = state; }
  void detach(State* state) {
    if (state_ == state) state_ = nullptr;
  }

 private:
  State* state_ = nullptr;
};

// The key of the root navigator.
using NavigatorKey = GlobalKey<Navigator>;

struct NuvraApp {
  static NavigatorKey& navigatorKey();
  // The root navigator; throws std::logic_error before the root view has built it.
  static Navigator& context();
  // The page's nearest navigator where its view gave one, else the root navigator.
  static Navigator& context(Navigator* nearest);
};

struct AppNavigator {
  // Pushing the start route while it is on top does nothing, so that parallel callers push it once.
  static void pushNamed(NavigationRoute route, const QVariant& args = {});
  // Pushes the route and removes the one that was on top.
  static void replaceRouteNamed(NavigationRoute route, const QVariant& args = {},
                                Navigator::Removal mode = Navigator::Removal::asked);
  // The route becomes the only one on the stack.
  static void clearAllAndNavigateNamed(NavigationRoute route, Navigator::Removal mode = Navigator::Removal::asked);
  // The stack becomes its first route and the given one.
  static void clearUntilFirstAndNavigate(PageRoute route);
};

}  // namespace morvik
