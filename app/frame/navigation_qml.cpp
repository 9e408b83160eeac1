/*
 * Gives QML its access to the app's navigators. The singleton factories hand out objects that C++
 * already owns, while the operations that take a route name look it up, turn script values into
 * plain variants and call AppNavigator. A string that names no route, or an argument refused with
 * std::invalid_argument, ends in a log line and no navigation. The operations that take a page
 * name skip the lookup and pass the page, its properties and its kind on.
 */
#include "navigation_qml.h"

#include "app_navigator.h"
#include "navigation_route.h"
#include "root_navigator.h"

#include <QJSEngine>
#include <QJSValue>
#include <QLoggingCategory>

#include <stdexcept>

namespace morvik {

Q_LOGGING_CATEGORY(lcNavigationQml, "morvik.navigation")

namespace {

template <typename T>
T* processWide(T& object) {
  // The engine would otherwise own what a singleton's create() returns and delete it when the
  // engine goes, although C++ code still uses the object.
  QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
  return &object;
}

std::optional<NavigationRoute> named(const QString& route) {
  const std::optional<NavigationRoute> value = navigationRouteNamed(route);
  if (!value) qCWarning(lcNavigationQml) << "no route named" << route;
  return value;
}

// Arrays and objects from QML arrive as script values.
QVariant plain(const QVariant& args) {
  // An array such as [1, 2] becomes a QVariantList and an object a QVariantMap; a string or number
  // from QML is no QJSValue and passes unchanged.
  return args.metaType() == QMetaType::fromType<QJSValue>() ? args.value<QJSValue>().toVariant() : args;
}

// A wrong argument is a programming error; in a view it is logged rather than ending the process.
template <typename Operation>
void guarded(const QString& route, Operation operation) {
  const std::optional<NavigationRoute> value = named(route);
  if (!value) return;
  try {
    // Runs inside the try block, so an std::invalid_argument thrown while the arguments are
    // converted is caught as well; other exception types pass through.
    operation(*value);
  } catch (const std::invalid_argument& error) {
    qCWarning(lcNavigationQml) << route << "not opened:" << error.what();
  }
}

}  // namespace

Navigator* RootNavigatorForeign::create(QQmlEngine*, QJSEngine*) { return processWide(rootNavigator()); }

RouteObserver* RouteObserverForeign::create(QQmlEngine*, QJSEngine*) { return processWide(routeObserver()); }

void AppNavigatorQml::pushNamed(const QString& route, const QVariant& args) {
  guarded(route, [&](NavigationRoute value) { AppNavigator::pushNamed(value, plain(args)); });
}

void AppNavigatorQml::replaceRouteNamed(const QString& route, const QVariant& args) {
  guarded(route, [&](NavigationRoute value) { AppNavigator::replaceRouteNamed(value, plain(args)); });
}

void AppNavigatorQml::clearAllAndNavigateNamed(const QString& route) {
  guarded(route, [&](NavigationRoute value) { AppNavigator::clearAllAndNavigateNamed(value); });
}

void AppNavigatorQml::push(const QString& page, const QVariantMap& properties, const QString& kind) {
  NuvraApp::context().push(page, properties, kind);
}

void AppNavigatorQml::pushReplacement(const QString& page, const QVariantMap& properties, const QString& kind) {
  NuvraApp::context().pushReplacement(page, properties, kind);
}

void AppNavigatorQml::clearUntilFirstAndNavigate(const QString& page, const QVariantMap& properties,
                                                 const QString& kind) {
  AppNavigator::clearUntilFirstAndNavigate(pageRouteOfKind(page, properties, kind));
}

}  // namespace morvik

#include "moc_navigation_qml.cpp"
