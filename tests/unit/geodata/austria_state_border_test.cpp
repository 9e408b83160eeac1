// The state border: its text format, the quadtrees, the even-odd test with holes, the memoised
// load, and the shipped asset against places on both sides of the border.

#include "austria_state_border.h"
#include "gunzip.h"
#include "gzip_bytes.h"
#include "run_task.h"

#include <QCoroTask>
#include <QFile>
#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvik::geodata {
namespace {

using test::gzip;

template <typename T>
T run(QCoro::Task<T> task) {
  return test::runTask(std::move(task));
}

std::shared_ptr<AustriaStateBorder> loaded(const QByteArray& text) {
  auto border = std::make_shared<AustriaStateBorder>([packed = gzip(text)] { return packed; });
  run(border->load());
  return border;
}

// 46–49 N, 10–17 E, with a hole of 47–48 N, 13–14 E.
const QByteArray kSquareWithHole =
    "square\n1\n  10 46\n  17 46\n  17 49\n  10 49\n  10 46\nEND\n!2\n  13 47\n  14 47\n  14 48\n  13 48\nEND\nEND\n";

TEST(AustriaStateBorder, TestsOuterRingsAndHoles) {
  const auto border = loaded(kSquareWithHole);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double lat, lon;
    bool inside;
  } cases[] = {
      {46.5, 11, true},   {47.5, 13.5, false},  // in the hole
      {47.5, 14.5, true}, {50, 11, false},       {47.5, 9, false},
      {nan, 11, false},   {47.5, nan, false},   {47.5, std::numeric_limits<double>::infinity(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(border->contains(c.lat, c.lon), c.inside) << c.lat << " " << c.lon;
  EXPECT_TRUE(run(border->isPointInAustria(46.5, 11)));
  ASSERT_EQ(border->mainRingPoints().size(), 1u);
  EXPECT_EQ(border->mainRingPoints()[0].size(), 5u);  // as read, closing repeat included
  EXPECT_EQ(border->holeRingPoints().size(), 1u);
  EXPECT_EQ(border->outerRings().size(), 1u);
}

// The even-odd test takes the sides of four vertices at once: rings of every size around that
// step, star-shaped so that rays cross them many times, against the loop over one edge at a time.
TEST(PointInPolyData, AgreesWithTheLoopOverEachEdge) {
  const auto plain = [](const PolyData& ring, double lat, double lon) {
    bool inside = false;
    const std::size_t n = ring.lats.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
      if ((ring.lats[i] > lat) != (ring.lats[j] > lat) &&
          lon < (ring.lons[j] - ring.lons[i]) * (lat - ring.lats[i]) / (ring.lats[j] - ring.lats[i]) + ring.lons[i])
        inside = !inside;
    return inside;
  };
  for (int vertices = 3; vertices <= 13; ++vertices) {
    std::vector<double> lats, lons;
    for (int k = 0; k < vertices; ++k) {
      const double angle = 2 * M_PI * k / vertices;
      const double radius = k % 2 ? 0.4 : 1.0;
      lats.push_back(47 + radius * std::sin(angle));
      lons.push_back(13 + radius * std::cos(angle));
    }
    const PolyData ring = buildPolyData(lats, lons);
    for (int y = 0; y <= 40; ++y)
      for (int x = 0; x <= 40; ++x) {
        const double lat = 46 + y / 20.0, lon = 12 + x / 20.0;
        ASSERT_EQ(pointInPolyData(ring, lat, lon), boxHoldsPoint(ring, lat, lon) && plain(ring, lat, lon))
            << vertices << " vertices at " << lat << " " << lon;
      }
  }
}

TEST(AustriaStateBorder, ReadsTheLinesOfTheFormat) {
  const struct {
    const char* name;
    QByteArray text;
    double lat, lon;
    bool inside;
  } cases[] = {
      {"exponents", "x\n1\n1e1 4.6E1\n1.7e1 46\n17 4.9e1\n10 49\nEND\nEND\n", 47, 12, true},
      // Three numbers make no point: without it the ring is a triangle that leaves 48.9 N, 16.9 E out.
      {"three numbers", "x\n1\n10 46\n17 46\n17 49 0\n10 49\nEND\n", 48.9, 16.9, false},
      {"bad number", "x\n1\n10 46\n17 46\n17 north\n10 49\nEND\n", 48.9, 16.9, false},
      {"no closing END", "x\n1\n10 46\n17 46\n17 49\n10 49\n", 47, 12, true},
      {"closing repeat", "x\n1\n10 46\n17 46\n17 49\n10 49\n10 46\nEND\n", 47, 12, true},
      {"polygon lines and blanks", "x\npolygon\n1\n\n\t10 46\n17\t 46 \n17 49\n10 49\nPOLYGON\nend\nEND\n", 47, 12, true},
      // The name line names the file only: a first ring marked as a hole is a hole.
      {"first ring a hole", "x\n!1\n10 46\n17 46\n17 49\n10 49\nEND\n", 47, 12, false},
      {"no rings", "x\nEND\n", 47, 12, false},
      {"empty", "", 47, 12, false},
  };
  for (const auto& c : cases) EXPECT_EQ(loaded(c.text)->contains(c.lat, c.lon), c.inside) << c.name;
  EXPECT_EQ(loaded("x\n!1\n10 46\n17 46\n17 49\nEND\n")->holeRingPoints().size(), 1u);
}

TEST(AustriaStateBorder, FailsBeforeItsDataIsLoadedAndReadsAgainAfterAFailure) {
  int reads = 0;
  AustriaStateBorder border([&reads] {
    if (++reads == 1) return QByteArray("not gzip");
    return gzip(kSquareWithHole);
  });
  EXPECT_THROW(border.contains(46.5, 11), std::logic_error);
  EXPECT_EQ(border.isPointInAustriaNow(46.5, 11), std::nullopt);
  EXPECT_THROW(run(border.isPointInAustria(46.5, 11)), std::runtime_error);
  EXPECT_THROW(border.contains(46.5, 11), std::logic_error);
  EXPECT_EQ(border.isPointInAustriaNow(46.5, 11), std::nullopt);
  EXPECT_TRUE(run(border.isPointInAustria(46.5, 11)));
  EXPECT_EQ(border.isPointInAustriaNow(46.5, 11), true);
  EXPECT_EQ(border.isPointInAustriaNow(47.5, 13.5), false);  // in the hole
  run(border.load());
  EXPECT_EQ(reads, 2);

  AustriaStateBorder missing([]() -> QByteArray { throw std::runtime_error("no such asset"); });
  EXPECT_THROW(run(missing.load()), std::runtime_error);
  AustriaStateBorder notText([] { return gzip("x\n1\n\xff\xfe 46\n"); });
  EXPECT_THROW(run(notText.load()), std::runtime_error);
}

PolyData square(double lat, double lon, double size) {
  return buildPolyData({lat, lat, lat + size, lat + size}, {lon, lon + size, lon + size, lon});
}

TEST(QuadTree, SplitsIntoQuartersAndQueriesTheQuarterOfThePoint) {
  // Nine rings over 0–4 N and 0–4 E: two in each quarter and one across the middle.
  std::vector<PolyData> rings = {square(0.1, 0.1, 0.5), square(1, 1, 0.5),  square(0.1, 2.5, 0.5),
                                 square(1, 3, 0.5),     square(2.5, 0.1, 0.5), square(3, 1, 0.5),
                                 square(2.5, 2.5, 0.5), square(3.4, 3.4, 0.5), square(1.5, 1.5, 1)};
  const QuadTree tree(rings);
  ASSERT_EQ(tree.root().children.size(), 4u);
  EXPECT_EQ(tree.root().items, std::vector<int>{8});  // across the middle lines
  const std::vector<int> quarters[] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}};
  for (std::size_t q = 0; q < 4; ++q) {
    EXPECT_EQ(tree.root().children[q].items, quarters[q]);
    EXPECT_TRUE(tree.root().children[q].children.empty());
  }
  EXPECT_EQ(tree.query(0.3, 3), (std::vector<int>{8, 2, 3}));  // south-east
  EXPECT_EQ(tree.query(3, 3), (std::vector<int>{8, 6, 7}));    // north-east
  EXPECT_TRUE(tree.query(5, 3).empty());
  // On the middle latitude only the southern quarter is visited.
  const double midLat = (tree.root().minLat + tree.root().maxLat) * 0.5;
  EXPECT_EQ(tree.query(midLat, 0.5), (std::vector<int>{8, 0, 1}));
}

TEST(AustriaStateBorder, TheShippedBorderHoldsAustriasPlacesAndNotItsNeighbours) {
  QFile asset(QStringLiteral(APP_ASSETS_DIR "/austria.poly.gz"));
  ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
  AustriaStateBorder shipped([bytes = asset.readAll()] { return bytes; });
  run(shipped.load());
  const struct {
    const char* name;
    double lat, lon;
    bool inside;
  } places[] = {
      {"Wien", 48.2082, 16.3738, true},       {"Graz", 47.0707, 15.4395, true},
      {"Innsbruck", 47.2692, 11.4041, true},  {"Bregenz", 47.5031, 9.7471, true},
      {"Spielfeld", 46.7094, 15.6347, true},  {"Bad Radkersburg", 46.6886, 15.9883, true},
      {"Gaißau", 47.4667, 9.6, true},         {"Ehrenhausen", 46.7228, 15.5864, true},
      {"München", 48.1374, 11.5755, false},   {"Ljubljana", 46.0569, 14.5058, false},
      {"Budapest", 47.4979, 19.0402, false},  {"Šentilj", 46.6817, 15.6486, false},
  };
  for (const auto& place : places) EXPECT_EQ(shipped.contains(place.lat, place.lon), place.inside) << place.name;

  // Every place of the shipped list, near the border too, lies inside: no false alarm there.
  QFile list(QStringLiteral(APP_ASSETS_DIR "/austria-places.tsv.gz"));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  int listed = 0;
  for (const QByteArray& line : gunzip(list.readAll()).split('\n')) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 3) continue;
    ++listed;
    EXPECT_TRUE(shipped.contains(fields[1].toDouble(), fields[2].toDouble())) << line.constData();
  }
  EXPECT_GT(listed, 2000);
}

}  // namespace
}  // namespace morvik::geodata
