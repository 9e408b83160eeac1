/*
 * Builds page routes, each a page name with properties, a kind and a curve. The named builders and
 * the text-driven one end in a single helper, so these fields are set in one place.
 */
#include "page_route.h"

#include <QLoggingCategory>

namespace morvik {

// For noForwardAnimation the first call returns 0 and sets forwardSkipped; later calls return
// kStandardTransitionMs, so the way back is animated. Calling it just to look uses up that first
// zero.
int PageRoute::transitionDuration() {
  if (kind == RouteKind::noForwardAnimation && !forwardSkipped) {
    forwardSkipped = true;
    return 0;
  }
  return kStandardTransitionMs;
}

namespace {

PageRoute pageRoute(QString page, QVariantMap properties, RouteKind kind, RouteCurve curve = RouteCurve::easeInOut) {
  PageRoute route;
  route.page = std::move(page);
  route.properties = std::move(properties);
  route.kind = kind;
  route.curve = curve;
  return route;
}

}  // namespace

PageRoute fadePageRoute(QString page, QVariantMap properties, RouteCurve curve) {
  return pageRoute(std::move(page), std::move(properties), RouteKind::fade, curve);
}

PageRoute materialPageRoute(QString page, QVariantMap properties) {
  return pageRoute(std::move(page), std::move(properties), RouteKind::page);
}

PageRoute noForwardAnimationMaterialPageRoute(QString page, QVariantMap properties) {
  return pageRoute(std::move(page), std::move(properties), RouteKind::noForwardAnimation);
}

PageRoute pageRouteOfKind(QString page, QVariantMap properties, const QString& kind) {
  if (kind == QLatin1String("fade")) return fadePageRoute(std::move(page), std::move(properties));
  if (kind == QLatin1String("noForwardAnimation"))
    return noForwardAnimationMaterialPageRoute(std::move(page), std::move(properties));
  if (kind == QLatin1String("fullscreenDialog"))
    return pageRoute(std::move(page), std::move(properties), RouteKind::fullscreenDialog);
  if (kind == QLatin1String("openContainer"))
    return pageRoute(std::move(page), std::move(properties), RouteKind::openContainer);
  // An unknown kind is logged and still opens as a standard page. The message reads page before
  // the next line moves it away.
  if (kind != QLatin1String("page")) qWarning() << "unknown route kind" << kind << "for" << page;
  return materialPageRoute(std::move(page), std::move(properties));
}

}  // namespace morvik
