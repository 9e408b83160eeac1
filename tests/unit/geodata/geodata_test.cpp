// Tile numbers, the tiles of a fractional-zoom view, and the map-search link.

#include "austrian_border.h"
#include "maps_url.h"
#include "web_mercator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvik::geodata {
namespace {

TEST(WebMercator, NumbersTheTilesOfALocation) {
  EXPECT_EQ(tileAt(47.0707, 15.4312, 17), (TileId{17, 71154, 46063}));  // Graz
  EXPECT_EQ(tileAt(0, 0, 1), (TileId{1, 1, 1}));
  EXPECT_EQ(tileAt(89.9, -180, 3), (TileId{3, 0, 0}));  // beyond Mercator's edge: the last row
  EXPECT_EQ(tileAt(-89.9, 179.999, 3), (TileId{3, 7, 7}));
  EXPECT_EQ(tileUrl("http://127.0.0.1:8080/tiles/{z}/{x}/{y}.png", {17, 71154, 46063}),
            "http://127.0.0.1:8080/tiles/17/71154/46063.png");
}

TEST(WebMercator, CoversAFractionalZoomWithScaledWholeZoomTiles) {
  const QSizeF view(600, 400);
  const auto tiles = tilesCovering(47.0707, 15.4312, 16.8, view);
  ASSERT_FALSE(tiles.empty());
  const double size = 256 * std::exp2(-0.2);
  bool centreCovered = false;
  for (const PlacedTile& tile : tiles) {
    EXPECT_EQ(tile.id.zoom, 17);
    EXPECT_DOUBLE_EQ(tile.size, size);
    // Every tile reaches into the view.
    EXPECT_LT(tile.topLeft.x(), view.width());
    EXPECT_GT(tile.topLeft.x() + size, 0);
    EXPECT_LT(tile.topLeft.y(), view.height());
    EXPECT_GT(tile.topLeft.y() + size, 0);
    if (tile.id == TileId{17, 71154, 46063}) {
      // The location's fraction within its tile lands on the view's centre.
      EXPECT_NEAR(tile.topLeft.x() + 0.32846222 * size, 300, 1e-3);
      EXPECT_NEAR(tile.topLeft.y() + 0.69092967 * size, 200, 1e-3);
      centreCovered = true;
    }
  }
  EXPECT_TRUE(centreCovered);
  EXPECT_EQ(tiles.size(), 4u * 3u);  // 600 x 400 at 215 px a tile

  // Across the date line the columns wrap.
  for (const PlacedTile& tile : tilesCovering(0, 179.9999, 2, {600, 100})) {
    EXPECT_GE(tile.id.x, 0);
    EXPECT_LT(tile.id.x, 4);
  }
}

TEST(WebMercator, AViewPointAndItsLocationAreInverses) {
  const QSizeF view(800, 600);
  EXPECT_EQ(viewPoint(47.5, 13.3, 47.5, 13.3, 6.5, view), QPointF(400, 300));
  // One whole-world width at zoom 0 is 256 pixels: 360 degrees east.
  EXPECT_NEAR(viewPoint(47.5, 13.3 + 90, 47.5, 13.3, 0, view).x(), 400 + 64, 1e-9);
  EXPECT_GT(viewPoint(48.2, 16.4, 47.5, 13.3, 6.5, view).y(), -1e9);
  for (const QPointF point : {QPointF(0, 0), QPointF(123.5, 456.25), QPointF(800, 600)}) {
    const auto [latitude, longitude] = locationAt(point, 47.5, 13.3, 6.5, view);
    const QPointF back = viewPoint(latitude, longitude, 47.5, 13.3, 6.5, view);
    EXPECT_NEAR(back.x(), point.x(), 1e-6);
    EXPECT_NEAR(back.y(), point.y(), 1e-6);
  }
  EXPECT_LT(locationAt(QPointF(400, 0), 47.5, 13.3, 6.5, view).first, 85.06);  // north is up
  EXPECT_GT(locationAt(QPointF(400, 0), 47.5, 13.3, 6.5, view).first, 47.5);
}

TEST(RingBorder, APointInAHoleIsOutsideAlthoughItsOuterRingHoldsIt) {
  // A square from 46 to 49 north and 10 to 17 east with a square hole around 47.5 / 13.5.
  const GeoRing square{{46, 10}, {46, 17}, {49, 17}, {49, 10}};
  const GeoRing hole{{47, 13}, {47, 14}, {48, 14}, {48, 13}};
  RingBorder border({square}, {hole});
  const auto inside = [&](double latitude, double longitude) { return border.contains(latitude, longitude); };
  EXPECT_TRUE(inside(46.5, 11));
  EXPECT_FALSE(inside(47.5, 13.5));  // in the hole
  EXPECT_TRUE(inside(47.5, 14.5));   // beside the hole
  EXPECT_FALSE(inside(50, 11));
  EXPECT_FALSE(inside(47.5, 9));
  EXPECT_EQ(border.outerRings().size(), 1u);
  EXPECT_FALSE(RingBorder({GeoRing{}}, {}).contains(47, 13));
}

TEST(MapsUrl, WritesTheShortestPlainDecimals) {
  const std::pair<double, const char*> numbers[] = {
      {48, "48.0"}, {16.5, "16.5"}, {47.0707, "47.0707"}, {-0.1, "-0.1"}, {1e-7, "0.0000001"},
      {0, "0.0"}, {123456789012.0, "123456789012.0"}, {0.1 + 0.2, "0.30000000000000004"},
  };
  for (const auto& [value, text] : numbers) EXPECT_EQ(shortestDecimal(value), text) << value;
  EXPECT_EQ(buildUniversalMapsUrl(48, 16.5, "www.google.com"),
            "https://www.google.com/maps/search/?api=1&query=48.0,16.5");
}

}  // namespace
}  // namespace morvik::geodata
