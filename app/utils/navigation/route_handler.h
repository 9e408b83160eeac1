#pragma once
// An ordered table of path patterns: the first pattern that matches a path decides its page.

#include "page_route.h"

#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace morvik {

class RouteHandler {
 public:
  // Takes the path's segments; nothing when the segments name no page.
  using Handler = std::function<std::optional<PageRoute>(const QStringList& segments)>;

  // Compiles the pattern case-sensitive, with "." not matching line breaks and \d meaning the
  // ASCII digits. A pattern registered again keeps its place and takes the new handler.
  void registerRoute(const QString& pattern, Handler handler);
  // What the first matching pattern's handler answers; nothing when no pattern matches.
  std::optional<PageRoute> handleRoute(const QString& path) const;

  // The pieces between runs of "/", without empty ones.
  static QStringList segmentsOf(const QString& path);

 private:
  std::vector<std::pair<QRegularExpression, Handler>> routes;
};

}  // namespace morvik
