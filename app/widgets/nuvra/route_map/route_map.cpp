/*
 * Turns either a list of polylines or the rows of a model into the same vector of lines, then
 * derives the markers, the bounds and the last point from it. Both sources end in linesChanged(),
 * which asks for a camera move only when the number of lines changed. Such requests are gathered
 * into one queued moveCamera(), which needs a map with a known size. The user's pan and zoom act
 * on the map directly and leave this state alone.
 */
#include "route_map.h"

#include "models/v2_driving_school.h"
#include "provider/api/api_provider.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

QPointF pointOf(const QVariant& value) {
  // Maps are kept out of this branch so that their fields are read by name; a missing field reads
  // as 0.
  if (value.canConvert<QPointF>() && value.typeId() != QMetaType::QVariantMap) return value.toPointF();
  const QVariantMap fields = value.toMap();
  return {fields.value(u"latitude"_qs).toDouble(), fields.value(u"longitude"_qs).toDouble()};
}

// The learner's driving school, else Vienna.
QPointF schoolOrVienna() {
  const std::optional<V2Student>& student = ApiProvider::instance().student();
  const V2DrivingSchool* school = student ? student->drivingSchool.get() : nullptr;
  if (school && school->lat && school->lng) return {*school->lat, *school->lng};
  return RouteMap::kVienna;
}

}  // namespace

QVariantMap routeLine(const std::vector<QPointF>& points, const QColor& color, double width) {
  QVariantList list;
  list.reserve(qsizetype(points.size()));
  for (const QPointF& point : points) list.append(point);
  return {{u"points"_qs, list}, {u"color"_qs, color}, {u"width"_qs, width}};
}

std::vector<RouteLine> routeLinesOf(const QVariantList& lines) {
  std::vector<RouteLine> read;
  read.reserve(std::size_t(lines.size()));
  for (const QVariant& value : lines) {
    const QVariantMap fields = value.toMap();
    RouteLine line{{}, fields.value(u"color"_qs).value<QColor>(), fields.value(u"width"_qs).toDouble()};
    for (const QVariant& point : fields.value(u"points"_qs).toList()) line.points.push_back(pointOf(point));
    read.push_back(std::move(line));
  }
  return read;
}

// Searches backwards, so empty lines at the end, such as one just opened, are passed over.
std::optional<QPointF> lastRoutePoint(const std::vector<RouteLine>& lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    if (!line->points.empty()) return line->points.back();
  return std::nullopt;
}

std::optional<RouteBounds> routeBounds(const std::vector<RouteLine>& lines) {
  std::optional<RouteBounds> box;
  for (const RouteLine& line : lines) {
    for (const QPointF& point : line.points) {
      // The first point seeds all four sides; starting from zeros would stretch the box to
      // latitude and longitude 0.
      if (!box) box = RouteBounds{point.x(), point.y(), point.x(), point.y()};
      box->minLatitude = std::min(box->minLatitude, point.x());
      box->minLongitude = std::min(box->minLongitude, point.y());
      box->maxLatitude = std::max(box->maxLatitude, point.x());
      box->maxLongitude = std::max(box->maxLongitude, point.y());
    }
  }
  return box;
}

// Members are initialised in the order of their declaration, so defaultCentre_ must stay declared
// before lastPoint_, which copies it.
RouteMap::RouteMap(QObject* parent) : QObject(parent), defaultCentre_(schoolOrVienna()), lastPoint_(defaultCentre_) {}

void RouteMap::setPolylines(const QVariantList& polylines) {
  // Has to be compared before the new list replaces the old one.
  const bool lineCountChanged = polylines.size() != polylines_.size();
  polylines_ = polylines;
  lines_ = routeLinesOf(polylines);
  linesChanged(lineCountChanged);
}

// Expects lines_ to be up to date already, and emits last so that listeners read fresh counts and
// markers.
void RouteMap::linesChanged(bool lineCountChanged) {
  pointCount_ = 0;
  for (const RouteLine& line : lines_) pointCount_ += int(line.points.size());
  markers_.reset();
  const auto first = std::find_if(lines_.begin(), lines_.end(), [](const RouteLine& line) { return !line.points.empty(); });
  // Two points or more guarantee that both searches found something. They may lie in different
  // lines: {A}, {}, {B} starts at A and finishes at B.
  if (pointCount_ >= 2) markers_ = std::pair(first->points.front(), *lastRoutePoint(lines_));
  if (lineCountChanged) {
    lastPoint_ = lastRoutePoint(lines_).value_or(defaultCentre_);
    bounds_ = routeBounds(lines_);
    cameraMayHaveChanged();
  }
  emit polylinesChanged();
}

void RouteMap::setPointsModel(QAbstractItemModel* model) {
  if (model == pointsModel_) return;
  if (pointsModel_) disconnect(pointsModel_, nullptr, this, nullptr);
  pointsModel_ = model;
  if (pointsModel_) {
    // Insertions are appended to what is held, which keeps a growing recording cheap; a reset or a
    // removal reads the whole model again.
    connect(pointsModel_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { modelRowsInserted(first, last); });
    connect(pointsModel_, &QAbstractItemModel::modelReset, this, &RouteMap::readModel);
    connect(pointsModel_, &QAbstractItemModel::rowsRemoved, this, &RouteMap::readModel);
  }
  readModel();
  emit pointsModelChanged();
}

void RouteMap::setLineColor(const QColor& color) {
  if (color == lineColor_) return;
  lineColor_ = color;
  // Only lines read from the model take this colour; those given as polylines carry their own.
  for (RouteLine& line : lines_)
    if (pointsModel_) line.color = color;
  emit lineStyleChanged();
  if (pointsModel_) emit polylinesChanged();
}

void RouteMap::setLineWidth(double width) {
  if (width == lineWidth_) return;
  lineWidth_ = width;
  for (RouteLine& line : lines_)
    if (pointsModel_) line.width = width;
  emit lineStyleChanged();
  if (pointsModel_) emit polylinesChanged();
}

// Rebuilds the lines from nothing, looking the roles up again because the model may be another
// one. Without a model the lines end up empty.
void RouteMap::readModel() {
  const std::size_t before = lines_.size();
  lines_.clear();
  if (pointsModel_) {
    const QHash<int, QByteArray> roles = pointsModel_->roleNames();
    latitudeRole_ = roles.key("latitude", -1);
    longitudeRole_ = roles.key("longitude", -1);
    startRole_ = roles.key("start", -1);
  }
  const int rows = pointsModel_ ? pointsModel_->rowCount() : 0;
  if (rows > 0) appendModelRows(0, rows - 1);
  linesChanged(lines_.size() != before);
}

// Adds the rows behind the points already held, so it relies on them being inserted at the model's
// end. One more point in an open line keeps the count and therefore the camera.
void RouteMap::modelRowsInserted(int first, int last) {
  const std::size_t before = lines_.size();
  appendModelRows(first, last);
  linesChanged(lines_.size() != before);
}

void RouteMap::appendModelRows(int first, int last) {
  // A model that offers its points as they are is read without three QVariants a point.
  const auto* points = dynamic_cast<const RoutePoints*>(pointsModel_.data());
  for (int row = first; row <= last; ++row) {
    const RoutePoint point = points ? points->routePoint(row) : modelRow(row);
    // The first row opens a line even without its start flag: flags false, false, true give one
    // line of two points and one of a single point.
    if (lines_.empty() || point.opensLine) lines_.push_back({{}, lineColor_, lineWidth_});
    lines_.back().points.push_back(point.position);
  }
}

RoutePoint RouteMap::modelRow(int row) const {
  const QModelIndex index = pointsModel_->index(row, 0);
  return {{pointsModel_->data(index, latitudeRole_).toDouble(), pointsModel_->data(index, longitudeRole_).toDouble()},
          pointsModel_->data(index, startRole_).toBool()};
}

void RouteMap::setFitBounds(bool fitBounds) {
  if (fitBounds == fitBounds_) return;
  fitBounds_ = fitBounds;
  // The bounds are kept up to date even while fitting is off, so switching it on needs no new pass
  // over the points.
  cameraMayHaveChanged();
  emit fitBoundsChanged();
}

void RouteMap::setMap(MapPreview* map) {
  if (map == map_) return;
  if (map_) disconnect(map_, nullptr, this, nullptr);
  map_ = map;
  if (map_) {
    // Gives the map a sensible view until its size is known and the first real camera can be
    // worked out.
    if (!cameraPlaced_) {
      map_->setLatitude(defaultCentre_.x());
      map_->setLongitude(defaultCentre_.y());
      map_->setZoom(kPointZoom);
    }
    // The first camera waits for the map's size.
    connect(map_, &MapPreview::viewSizeChanged, this, [this] {
      // Once the camera has been placed, a resize no longer moves it, which preserves the user's
      // view.
      if (!cameraPlaced_) cameraMayHaveChanged();
    });
    cameraMayHaveChanged();
  }
  emit mapChanged();
}

// Without fitting, or with no points to fit, the camera goes to the last point, which is the
// default centre while there are no points.
geodata::Camera RouteMap::camera() const {
  const QSizeF size = map_ ? map_->viewSize() : QSizeF();
  if (fitBounds_ && bounds_)
    return geodata::fitCamera(bounds_->minLatitude, bounds_->minLongitude, bounds_->maxLatitude,
                              bounds_->maxLongitude, size, kPadding, kMaxFitZoom);
  return {lastPoint_.x(), lastPoint_.y(), kPointZoom};
}

void RouteMap::cameraMayHaveChanged() {
  // Several changes before the event loop runs share one move, which reads the state as it is by
  // then.
  if (cameraPending_) return;
  cameraPending_ = true;
  // After the frame being built: the map has its size by then.
  QMetaObject::invokeMethod(this, &RouteMap::moveCamera, Qt::QueuedConnection);
}

void RouteMap::moveCamera() {
  // Cleared before the early return; otherwise a map without a size would block all later
  // requests.
  cameraPending_ = false;
  if (!map_ || map_->viewSize().isEmpty()) return;
  const geodata::Camera target = camera();
  map_->setLatitude(target.latitude);
  map_->setLongitude(target.longitude);
  map_->setZoom(target.zoom);
  cameraPlaced_ = true;
}

void RouteMap::pan(QPointF delta) {
  if (!map_) return;
  const QSizeF size = map_->viewSize();
  // Dragging by (30, 0) in a 400 by 300 view makes the location at (170, 150) the new centre, so
  // the map follows the pointer.
  const QPointF centre = map_->locationAt(QPointF(size.width() / 2, size.height() / 2) - delta);
  map_->setLatitude(centre.x());
  map_->setLongitude(centre.y());
}

void RouteMap::zoomBy(double steps) {
  if (map_) map_->setZoom(std::clamp(map_->zoom() + steps, kMinZoom, kMaxZoom));
}

}  // namespace morvik

#include "moc_route_map.cpp"
