#pragma once
// A route map's lines over its tiles, painted again whenever the map moves or the lines change.

#include "route_map.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class RouteLinesItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(morvik::RouteMap* route READ route WRITE setRoute NOTIFY routeChanged)

 public:
  explicit RouteLinesItem(QQuickItem* parent = nullptr);

  RouteMap* route() const { return route_; }
  void setRoute(RouteMap* route);

  void paint(QPainter* painter) override;

 signals:
  void routeChanged();

 private:
  void followMap();

  QPointer<RouteMap> route_;
  QPointer<MapPreview> map_;
};

}  // namespace morvik
