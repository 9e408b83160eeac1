/*
 * Keeps compiled patterns with their handlers in registration order and hands a path, cut into
 * segments, to the first that matches.
 */
#include "route_handler.h"

#include <QLoggingCategory>

#include <algorithm>

namespace morvik {

Q_LOGGING_CATEGORY(lcRouteHandler, "morvik.navigation.routes")

void RouteHandler::registerRoute(const QString& pattern, Handler handler) {
  QRegularExpression expression(pattern);
  if (!expression.isValid()) {
    qCWarning(lcRouteHandler) << "invalid route pattern" << pattern << expression.errorString();
    return;
  }
  const auto same = std::find_if(routes.begin(), routes.end(), [&](const auto& route) { return route.first.pattern() == pattern; });
  if (same != routes.end())
    same->second = std::move(handler);
  else
    routes.emplace_back(std::move(expression), std::move(handler));
}

std::optional<PageRoute> RouteHandler::handleRoute(const QString& path) const {
  // match() searches anywhere in the path, so a pattern needs its own ^ and $ to cover the whole
  // of it. A handler that answers nothing still ends the search.
  for (const auto& [pattern, handler] : routes)
    if (pattern.match(path).hasMatch()) return handler(segmentsOf(path));
  return std::nullopt;
}

QStringList RouteHandler::segmentsOf(const QString& path) { return path.split(u'/', Qt::SkipEmptyParts); }

}  // namespace morvik
