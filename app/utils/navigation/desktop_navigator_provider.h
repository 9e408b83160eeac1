#pragma once
// The home page's nested navigator: the pages of a drawer destination and every page opened
// inside it, beside the drawer. Its factory knows only "/", the home page's first page (the tab
// stack); everything else comes in as a page route. `canPop` follows the stack one event-loop
// turn after each change, as the view has drawn the change by then.

#include "app_navigator.h"
#include "navigator.h"

#include <QObject>

#include <functional>

namespace morvik {

class DesktopNavigatorProviderState : public QObject {
  Q_OBJECT
  Q_PROPERTY(morvik::Navigator* navigator READ navigator CONSTANT)
  Q_PROPERTY(bool canPop READ canPop NOTIFY canPopChanged)
  // For the page app bars inside, which read `depth` and call `pop()` on their navigator.
  Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

 public:
  // The page name of the first route.
  static inline const QString kFirstPage = QStringLiteral("/");

  explicit DesktopNavigatorProviderState(QObject* parent = nullptr);

  Navigator* navigator() { return &navigator_; }
  bool canPop() const { return canPop_; }
  int depth() const { return navigator_.depth(); }

  // Pushes the route and removes the routes below it, top down, until `keep` answers true for
  // one (given its id), once the routes that go allowed it. Does nothing while the navigator has
  // not been started by its view.
  void pushAndRemoveUntil(PageRoute route, std::function<bool(int routeId)> keep,
                          Navigator::Removal mode = Navigator::Removal::asked);
  // Goes back one page when there is one; false otherwise.
  Q_INVOKABLE bool pop();
  // For pages inside a destination: opens a page (by its registered name) in place.
  Q_INVOKABLE void push(const QString& page, const QVariantMap& properties = {});

 signals:
  void canPopChanged();
  void depthChanged();

 private:
  void scheduleCanPopUpdate();

  Navigator navigator_;
  bool canPop_ = false;
};

struct HomePageScreen {
  // The state of the nested navigator of the home page that is shown (the latest one built); the
  // question screen puts an exam's result page there.
  static GlobalKey<DesktopNavigatorProviderState>& desktopNavigatorProviderKey();
};

// The route factory of the nested navigator: "/" only; any other name is a programming error
// (std::invalid_argument).
PageRoute desktopNavigatorRoute(const RouteRequest& request);

}  // namespace morvik
