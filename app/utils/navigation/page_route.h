#pragma once
// A page route: which page to build, with what, and how it comes in and goes out.

#include <QString>
#include <QVariantMap>

#include <functional>

namespace morvik {

// How long the toolkit's standard page route animates, in both directions.
inline constexpr int kStandardTransitionMs = 300;

enum class RouteCurve { easeInOut, easeInOutCirc };

enum class RouteKind {
  fade,                // FadePageRoute: fades in along its curve; stays still when covered
  page,                // the standard page route
  fullscreenDialog,    // the standard page route, presented as a full-screen dialog
  noForwardAnimation,  // NoForwardAnimationMaterialPageRoute
  openContainer,       // a container transform: the page draws the morph from its card itself
};

struct PageRoute {
  QString page;            // the name the page is registered under
  QVariantMap properties;  // the page's construction parameters
  RouteKind kind = RouteKind::page;
  RouteCurve curve = RouteCurve::easeInOut;
  std::function<void()> onComplete;  // run when the page reports that it is done
  bool forwardSkipped = false;       // noForwardAnimation: the zero forward duration was handed out

  // The forward animation is made from the first answer, the reverse one from a later answer.
  int transitionDuration();
};

PageRoute fadePageRoute(QString page, QVariantMap properties = {}, RouteCurve curve = RouteCurve::easeInOut);
PageRoute materialPageRoute(QString page, QVariantMap properties = {});
PageRoute noForwardAnimationMaterialPageRoute(QString page, QVariantMap properties = {});
// A route by the name of its kind, as views give it: "fade", "page", "fullscreenDialog",
// "noForwardAnimation" or "openContainer"; an unknown name gives a standard page route.
PageRoute pageRouteOfKind(QString page, QVariantMap properties, const QString& kind);

}  // namespace morvik
