#pragma once
// The drive's route for the map, one row a point: its latitude, its longitude and whether it
// opens a new stretch, as roles and as the route map reads them. It shows a list that the editor
// keeps (the recording, or the stored route) and grows with it, so that the map adds the new
// points instead of reading the route again.

#include "drive_recorder.h"
#include "route_points.h"

#include <QAbstractListModel>

namespace morvik {

class DriveRouteModel : public QAbstractListModel, public RoutePoints {
  Q_OBJECT

 public:
  enum Role { latitudeRole = Qt::UserRole + 1, longitudeRole, startRole };

  using QAbstractListModel::QAbstractListModel;

  // Shows these points from now on (none: no route); the caller keeps them.
  void show(const LogbookWaypoints* points);
  // The points shown grew at their end.
  void grew();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  // A row below rowCount().
  RoutePoint routePoint(int row) const override;

 private:
  const LogbookWaypoints* points_ = nullptr;
  int rows_ = 0;
};

}  // namespace morvik
