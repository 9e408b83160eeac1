#pragma once
// What a points model may offer the route map beside its roles: its rows as they are, read
// without a QVariant a value.

#include <QPointF>

namespace morvik {

struct RoutePoint {
  QPointF position;  // x latitude, y longitude
  bool opensLine = false;
};

class RoutePoints {
 public:
  virtual ~RoutePoints() = default;
  virtual RoutePoint routePoint(int row) const = 0;
};

}  // namespace morvik
