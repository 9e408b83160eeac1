#pragma once
// The border's outer rings over the map, filled in blue at 30 %; painted again whenever the map
// moves or the rings arrive.

#include "border_check_map_controller.h"
#include "map_preview.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class BorderPolygonsItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(morvik::BorderCheckMapController* controller READ controller WRITE setController NOTIFY controllerChanged)
  Q_PROPERTY(morvik::MapPreview* map READ map WRITE setMap NOTIFY mapChanged)

 public:
  explicit BorderPolygonsItem(QQuickItem* parent = nullptr);

  BorderCheckMapController* controller() const { return controller_; }
  void setController(BorderCheckMapController* controller);
  MapPreview* map() const { return map_; }
  void setMap(MapPreview* map);

  void paint(QPainter* painter) override;

 signals:
  void controllerChanged();
  void mapChanged();

 private:
  QPointer<BorderCheckMapController> controller_;
  QPointer<MapPreview> map_;
};

}  // namespace morvik
