// The route map's maths: the fit of a box and of one point, the last point and the bounds that
// follow the number of lines, the markers, the lines of a growing points model, and the camera
// on the map.

#include "route_map.h"
#include "web_mercator.h"

#include <QAbstractListModel>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace morvik {
namespace {

TEST(FitCamera, ShowsTheBoxWithItsPaddingAndOnePointAtTheMostZoom) {
  const QSizeF view(400, 200);
  // Graz to Vienna: wider than high in the view, so the width decides.
  const geodata::Camera fit = geodata::fitCamera(47.07, 15.44, 48.21, 16.37, view, 20, 18);
  const QPointF southWest = geodata::viewPoint(47.07, 15.44, fit.latitude, fit.longitude, fit.zoom, view);
  const QPointF northEast = geodata::viewPoint(48.21, 16.37, fit.latitude, fit.longitude, fit.zoom, view);
  EXPECT_NEAR(southWest.y(), 180, 1e-6);
  EXPECT_NEAR(northEast.y(), 20, 1e-6);
  EXPECT_GE(southWest.x(), 20);
  EXPECT_LE(northEast.x(), 380);
  EXPECT_NEAR(southWest.x() + northEast.x(), 400, 1e-6);  // centred

  const geodata::Camera point = geodata::fitCamera(47.07, 15.44, 47.07, 15.44, view, 20, 18);
  EXPECT_DOUBLE_EQ(point.zoom, 18);
  EXPECT_NEAR(point.latitude, 47.07, 1e-9);
  EXPECT_NEAR(point.longitude, 15.44, 1e-9);
  // Near enough for a street: the most zoom holds.
  EXPECT_DOUBLE_EQ(geodata::fitCamera(47.07, 15.44, 47.0701, 15.4401, view, 20, 18).zoom, 18);
}

QVariantList lines(std::initializer_list<std::vector<QPointF>> points) {
  QVariantList list;
  for (const auto& line : points) list.append(routeLine(line, Qt::red, 5));
  return list;
}

TEST(RouteMap, LastPointAndBoundsFollowTheNumberOfLines) {
  RouteMap route;
  EXPECT_EQ(route.lastPoint(), RouteMap::kVienna);  // no learner loaded
  EXPECT_FALSE(route.bounds());

  route.setPolylines(lines({{{47.0, 15.0}, {47.1, 15.2}}, {}}));
  EXPECT_EQ(route.lastPoint(), QPointF(47.1, 15.2));  // the empty second line has none
  ASSERT_TRUE(route.bounds());
  EXPECT_DOUBLE_EQ(route.bounds()->minLatitude, 47.0);
  EXPECT_DOUBLE_EQ(route.bounds()->maxLongitude, 15.2);
  EXPECT_TRUE(route.hasMarkers());
  EXPECT_EQ(route.start(), QPointF(47.0, 15.0));
  EXPECT_EQ(route.finish(), QPointF(47.1, 15.2));

  // A recording grows its line: the markers follow, the camera's points do not.
  route.setPolylines(lines({{{47.0, 15.0}, {47.1, 15.2}, {47.3, 15.5}}, {}}));
  EXPECT_EQ(route.lastPoint(), QPointF(47.1, 15.2));
  EXPECT_DOUBLE_EQ(route.bounds()->maxLatitude, 47.1);
  EXPECT_EQ(route.finish(), QPointF(47.3, 15.5));

  route.setPolylines(lines({{{47.0, 15.0}, {47.1, 15.2}, {47.3, 15.5}}, {}, {{46.9, 15.6}}}));
  EXPECT_EQ(route.lastPoint(), QPointF(46.9, 15.6));
  EXPECT_DOUBLE_EQ(route.bounds()->minLatitude, 46.9);

  route.setPolylines(lines({{{47.0, 15.0}}}));
  EXPECT_FALSE(route.hasMarkers());  // one point marks nothing
  route.setPolylines({});
  EXPECT_EQ(route.lastPoint(), RouteMap::kVienna);
  EXPECT_FALSE(route.bounds());
}

// Rows with the roles "latitude", "longitude" and "start".
class RolePoints : public QAbstractListModel {
 public:
  void append(const std::vector<RoutePoint>& rows) {
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    endInsertRows();
  }
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    const RoutePoint& row = rows_[std::size_t(index.row())];
    if (role == Qt::UserRole) return row.position.x();
    if (role == Qt::UserRole + 1) return row.position.y();
    if (role == Qt::UserRole + 2) return row.opensLine;
    return {};
  }
  QHash<int, QByteArray> roleNames() const override {
    return {{Qt::UserRole, "latitude"}, {Qt::UserRole + 1, "longitude"}, {Qt::UserRole + 2, "start"}};
  }

 protected:
  std::vector<RoutePoint> rows_;
};

// The same rows offered as they are.
class TypedPoints : public RolePoints, public RoutePoints {
 public:
  RoutePoint routePoint(int row) const override { return rows_[std::size_t(row)]; }
};

TEST(RouteMap, FollowsAGrowingPointsModelByItsRolesOrItsPoints) {
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "roles");
    std::unique_ptr<RolePoints> model = typed ? std::make_unique<TypedPoints>() : std::make_unique<RolePoints>();
    model->append({{{47.0, 15.0}, false}});
    RouteMap route;
    route.setPointsModel(model.get());
    EXPECT_EQ(route.pointCount(), 1);

    // The first row opens the first line even without its start; a start opens the next.
    model->append({{{47.1, 15.2}, false}, {{47.2, 15.3}, true}, {{47.3, 15.4}, false}});
    ASSERT_EQ(route.lineCount(), 2);
    EXPECT_EQ(route.lines()[0].points, (std::deque<QPointF>{{47.0, 15.0}, {47.1, 15.2}}));
    EXPECT_EQ(route.lines()[1].points, (std::deque<QPointF>{{47.2, 15.3}, {47.3, 15.4}}));
    EXPECT_EQ(route.pointCount(), 4);
    EXPECT_EQ(route.finish(), QPointF(47.3, 15.4));
  }
}

TEST(RouteMap, MovesTheCameraOnceTheMapHasItsSize) {
  MapPreview map;
  RouteMap route;
  route.setPolylines(lines({{{47.0, 15.0}, {47.1, 15.2}}}));
  route.setMap(&map);
  EXPECT_DOUBLE_EQ(map.zoom(), 13);  // the default position until the first frame
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(map.latitude(), RouteMap::kVienna.x());

  map.setViewSize({400, 200});
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(map.latitude(), 47.1);  // not fitted: the last point at 13
  EXPECT_DOUBLE_EQ(map.longitude(), 15.2);
  EXPECT_DOUBLE_EQ(map.zoom(), 13);

  route.setFitBounds(true);
  QCoreApplication::processEvents();
  const geodata::Camera fit = geodata::fitCamera(47.0, 15.0, 47.1, 15.2, {400, 200}, 20, 18);
  EXPECT_DOUBLE_EQ(map.zoom(), fit.zoom);
  EXPECT_DOUBLE_EQ(map.latitude(), fit.latitude);

  // A user's move stays while the lines only grow.
  route.zoomBy(2);
  const double zoomed = map.zoom();
  route.setPolylines(lines({{{47.0, 15.0}, {47.1, 15.2}, {47.2, 15.3}}}));
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(map.zoom(), zoomed);
}

}  // namespace
}  // namespace morvik
