#pragma once
// The root navigator, its route observer and the navigator operations as QML sees them.

#include "desktop_navigator_provider.h"
#include "navigator.h"
#include "route_observer.h"

#include <QtQml/qqml.h>
#include <QObject>
#include <QVariant>

class QQmlEngine;
class QJSEngine;

namespace morvik {

struct RootNavigatorForeign {
  Q_GADGET
  QML_FOREIGN(morvik::Navigator)
  QML_NAMED_ELEMENT(RootNavigator)
  QML_SINGLETON

 public:
  static Navigator* create(QQmlEngine*, QJSEngine*);
};

struct RouteObserverForeign {
  Q_GADGET
  QML_FOREIGN(morvik::RouteObserver)
  QML_NAMED_ELEMENT(RouteObserver)
  QML_SINGLETON

 public:
  static RouteObserver* create(QQmlEngine*, QJSEngine*);
};

struct DesktopNavigatorProviderStateForeign {
  Q_GADGET
  QML_FOREIGN(morvik::DesktopNavigatorProviderState)
  QML_NAMED_ELEMENT(DesktopNavigatorProviderState)
};

// AppNavigator for views: routes are given by name ("NavigationRoute.fetcher").
class AppNavigatorQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppNavigator)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE void pushNamed(const QString& route, const QVariant& args = {});
  Q_INVOKABLE void replaceRouteNamed(const QString& route, const QVariant& args = {});
  Q_INVOKABLE void clearAllAndNavigateNamed(const QString& route);

  // Pages that screens open themselves, by the name the root view registers them under; `kind`
  // is "fade", "page", "fullscreenDialog", "noForwardAnimation" or "openContainer".
  Q_INVOKABLE void push(const QString& page, const QVariantMap& properties = {}, const QString& kind = "page");
  Q_INVOKABLE void clearUntilFirstAndNavigate(const QString& page, const QVariantMap& properties = {},
                                              const QString& kind = "page");
  // Puts the page in place of the top one: going back returns to the page below it.
  Q_INVOKABLE void pushReplacement(const QString& page, const QVariantMap& properties = {},
                                   const QString& kind = "page");
};

}  // namespace morvik
