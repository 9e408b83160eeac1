/*
 * Shows a waypoint list that it neither owns nor copies as the rows of a Qt model. show() sets the
 * list and resets the views, and grew() announces what was appended since. Until then rows_ keeps
 * the count the views know.
 */
#include "drive_route_model.h"

namespace morvik {

void DriveRouteModel::show(const LogbookWaypoints* points) {
  beginResetModel();
  points_ = points;
  rows_ = points_ ? int(points_->size()) : 0;
  endResetModel();
}

void DriveRouteModel::grew() {
  const int rows = points_ ? int(points_->size()) : 0;
  // Only growth is handled here; a list that was emptied or replaced has to go through show().
  if (rows <= rows_) return;
  // From 3 rows to 5 points, rows 3 to 4 are inserted.
  beginInsertRows({}, rows_, rows - 1);
  rows_ = rows;
  endInsertRows();
}

int DriveRouteModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant DriveRouteModel::data(const QModelIndex& index, int role) const {
  if (!points_ || !index.isValid() || index.row() >= rows_) return {};
  const LogbookWaypoint& point = (*points_)[std::size_t(index.row())];
  switch (role) {
    case latitudeRole: return point.latitude;
    case longitudeRole: return point.longitude;
    case startRole: return point.start;
    default: return {};
  }
}

RoutePoint DriveRouteModel::routePoint(int row) const {
  // Unlike data(), this checks nothing: a list must be set and the row within it.
  const LogbookWaypoint& point = (*points_)[std::size_t(row)];
  return {{point.latitude, point.longitude}, point.start};
}

QHash<int, QByteArray> DriveRouteModel::roleNames() const {
  return {{latitudeRole, "latitude"}, {longitudeRole, "longitude"}, {startRole, "start"}};
}

}  // namespace morvik

#include "moc_drive_route_model.cpp"
