#pragma once
// The root navigator's route factory: a requested name (and argument) becomes a page route.

#include "page_route.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace morvik {

struct RouteRequest {
  std::optional<QString> name;
  QVariant argument;
};

class RouteGenerator {
 public:
  // Never fails for an unknown name: that gives the error page. `question` without a list of
  // questions, or `questionResult` with another argument than result data, throws
  // std::invalid_argument (no caller does that).
  static PageRoute generateRoute(const RouteRequest& request);

 private:
  static PageRoute _errorRoute(const std::optional<QString>& name);
};

}  // namespace morvik
