#pragma once
// Behind a route map: the lines to draw, the start and finish markers, and where the camera
// goes. The last point and the box around the points follow the number of lines, not of points,
// so a recording that grows its line leaves the camera where the user put it.

#include "map_preview.h"
#include "route_points.h"
#include "web_mercator.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <optional>
#include <vector>

namespace morvik {

struct RouteLine {
  // x latitude, y longitude; a recording's line grows without copying what it holds.
  std::deque<QPointF> points;
  QColor color;
  double width = 0;
};

// A line for QML and for C++ callers alike: {points: [Qt.point(latitude, longitude), …], color, width}.
QVariantMap routeLine(const std::vector<QPointF>& points, const QColor& color, double width);
std::vector<RouteLine> routeLinesOf(const QVariantList& lines);

struct RouteBounds {
  double minLatitude, minLongitude, maxLatitude, maxLongitude;
};

// The last point of the last line that has one.
std::optional<QPointF> lastRoutePoint(const std::vector<RouteLine>& lines);
std::optional<RouteBounds> routeBounds(const std::vector<RouteLine>& lines);

// The lines come as `polylines`, or from `pointsModel` (rows with the roles "latitude",
// "longitude" and "start", a start opening a new line, or the rows of its RoutePoints) drawn in
// `lineColor` and `lineWidth`: a model that grows adds its new points to the lines.
class RouteMap : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList polylines READ polylines WRITE setPolylines NOTIFY polylinesChanged)
  Q_PROPERTY(QAbstractItemModel* pointsModel READ pointsModel WRITE setPointsModel NOTIFY pointsModelChanged)
  Q_PROPERTY(QColor lineColor MEMBER lineColor_ WRITE setLineColor NOTIFY lineStyleChanged)
  Q_PROPERTY(double lineWidth MEMBER lineWidth_ WRITE setLineWidth NOTIFY lineStyleChanged)
  Q_PROPERTY(int lineCount READ lineCount NOTIFY polylinesChanged)
  Q_PROPERTY(int pointCount READ pointCount NOTIFY polylinesChanged)
  Q_PROPERTY(bool fitBounds READ fitBounds WRITE setFitBounds NOTIFY fitBoundsChanged)
  // The map the camera moves; its view size decides the fit.
  Q_PROPERTY(morvik::MapPreview* map READ map WRITE setMap NOTIFY mapChanged)
  Q_PROPERTY(bool hasMarkers READ hasMarkers NOTIFY polylinesChanged)
  Q_PROPERTY(QPointF start READ start NOTIFY polylinesChanged)
  Q_PROPERTY(QPointF finish READ finish NOTIFY polylinesChanged)

 public:
  static constexpr double kPadding = 20;
  static constexpr double kMaxFitZoom = 18;
  static constexpr double kPointZoom = 13;
  static constexpr double kMinZoom = 2;
  static constexpr double kMaxZoom = 19;
  static inline const QPointF kVienna{48.2082, 16.3738};

  explicit RouteMap(QObject* parent = nullptr);

  QVariantList polylines() const { return polylines_; }
  void setPolylines(const QVariantList& polylines);
  QAbstractItemModel* pointsModel() const { return pointsModel_; }
  void setPointsModel(QAbstractItemModel* model);
  void setLineColor(const QColor& color);
  void setLineWidth(double width);
  int lineCount() const { return int(lines_.size()); }
  int pointCount() const { return pointCount_; }
  bool fitBounds() const { return fitBounds_; }
  void setFitBounds(bool fitBounds);
  MapPreview* map() const { return map_; }
  void setMap(MapPreview* map);
  bool hasMarkers() const { return markers_.has_value(); }
  QPointF start() const { return markers_ ? markers_->first : QPointF(); }
  QPointF finish() const { return markers_ ? markers_->second : QPointF(); }

  const std::vector<RouteLine>& lines() const { return lines_; }
  QPointF defaultCentre() const { return defaultCentre_; }
  QPointF lastPoint() const { return lastPoint_; }
  const std::optional<RouteBounds>& bounds() const { return bounds_; }
  // Where the camera goes: the fit of the bounds, or the last point at zoom 13.
  geodata::Camera camera() const;

  // Moves the map to camera(); the map's size must be known.
  Q_INVOKABLE void moveCamera();
  // The user's moves: the map by a drag of `delta` pixels, the zoom by steps around the centre.
  Q_INVOKABLE void pan(QPointF delta);
  Q_INVOKABLE void zoomBy(double steps);

 signals:
  // The lines changed, or grew.
  void polylinesChanged();
  void pointsModelChanged();
  void lineStyleChanged();
  void fitBoundsChanged();
  void mapChanged();

 private:
  void cameraMayHaveChanged();
  // The markers follow every change, the last point and the bounds a change of the lines' count.
  void linesChanged(bool lineCountChanged);
  void readModel();
  void modelRowsInserted(int first, int last);
  void appendModelRows(int first, int last);
  RoutePoint modelRow(int row) const;

  QVariantList polylines_;
  QPointer<QAbstractItemModel> pointsModel_;
  QColor lineColor_;
  double lineWidth_ = 5;
  int latitudeRole_ = -1, longitudeRole_ = -1, startRole_ = -1;
  std::vector<RouteLine> lines_;
  int pointCount_ = 0;
  bool fitBounds_ = false;
  QPointer<MapPreview> map_;
  QPointF defaultCentre_;
  QPointF lastPoint_;
  std::optional<RouteBounds> bounds_;
  std::optional<std::pair<QPointF, QPointF>> markers_;
  bool cameraPending_ = false;
  bool cameraPlaced_ = false;
};

}  // namespace morvik
