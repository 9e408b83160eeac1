#pragma once
// Austria's state border from "assets/austria.poly.gz" (gzip text in the polygon-filter format:
// a name line, then rings of "longitude latitude" lines, each opened by a header line, "!" for a
// hole, and closed by "END"). Loaded once, on first use (again after a failed load); outer rings
// and holes each go into a quadtree by their boxes, so that a test runs the even-odd loop only on
// the rings whose boxes hold the point.

#include "austrian_border.h"

#include <QByteArray>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace morvik::geodata {

// One ring ready for testing: its points without the closing repeat, and its box.
struct PolyData {
  std::vector<double> lats;
  std::vector<double> lons;
  double minLat, maxLat, minLon, maxLon;
};

PolyData buildPolyData(std::vector<double> lats, std::vector<double> lons);
// Even-odd, with the ray towards growing longitude; false outside the ring's box.
bool pointInPolyData(const PolyData& ring, double lat, double lon);

// Rings indexed by their boxes: a node holds up to 8 rings before it splits into four quarters
// (south-west, south-east, north-west, north-east), to a depth of 10; a ring that fits no
// quarter stays where it is.
class QuadTree {
 public:
  struct Node {
    double minLat, maxLat, minLon, maxLon;
    std::vector<int> items;
    std::vector<Node> children;  // none or four
  };

  static constexpr std::size_t kCapacity = 8;
  static constexpr int kMaxDepth = 10;

  explicit QuadTree(const std::vector<PolyData>& rings);

  // The rings whose boxes may hold the point: every node's on the way down, into the first
  // quarter that holds the point.
  std::vector<int> query(double lat, double lon) const;
  const Node& root() const { return root_; }

 private:
  void insert(Node& node, int index, int depth);
  bool distributeToChild(Node& node, int index, int depth);

  const std::vector<PolyData>& rings_;
  Node root_;
};

// Box of rings or points; empty until something is put in.
struct GeoBox {
  double minLat = std::numeric_limits<double>::infinity();
  double maxLat = -std::numeric_limits<double>::infinity();
  double minLon = std::numeric_limits<double>::infinity();
  double maxLon = -std::numeric_limits<double>::infinity();
};

// Bounds included; written so that a coordinate that is no number is outside.
template <typename Box>
bool boxHoldsPoint(const Box& box, double lat, double lon) {
  return lat >= box.minLat && lat <= box.maxLat && lon >= box.minLon && lon <= box.maxLon;
}

class AustriaStateBorder : public AustrianBorder {
 public:
  static constexpr char kAsset[] = "assets/austria.poly.gz";

  // The asset's bytes; throws when they cannot be read.
  using ReadAsset = std::function<QByteArray()>;
  explicit AustriaStateBorder(ReadAsset readAsset);
  ~AustriaStateBorder() override;

  bool hasData() const override { return true; }
  // Reads and indexes the rings unless that has been done; a failure is thrown to every caller
  // and the next call reads again.
  QCoro::Task<> load() override;
  std::vector<GeoRing> outerRings() const override { return mainRingPoints_; }
  QCoro::Task<bool> isPointInAustria(double latitude, double longitude) override;
  // Nothing until a load() has succeeded.
  std::optional<bool> isPointInAustriaNow(double latitude, double longitude) const override {
    if (!index_) return std::nullopt;
    return contains(latitude, longitude);
  }

  // After load(): in an outer ring and in no hole; a coordinate that is no number is outside.
  // Throws std::logic_error before. Inline, so that the many points outside the box cost
  // little more than the box test.
  bool contains(double latitude, double longitude) const {
    if (!index_) throwNotLoaded();
    if (!boxHoldsPoint(bounds_, latitude, longitude)) return false;
    return containsInBounds(latitude, longitude);
  }
  // The rings as read, closing repeat included.
  const std::vector<GeoRing>& mainRingPoints() const { return mainRingPoints_; }
  const std::vector<GeoRing>& holeRingPoints() const { return holeRingPoints_; }

 private:
  struct Index;
  void loadBorderData();
  [[noreturn]] static void throwNotLoaded();
  bool containsInBounds(double latitude, double longitude) const;

  ReadAsset readAsset_;
  std::vector<GeoRing> mainRingPoints_;
  std::vector<GeoRing> holeRingPoints_;
  std::unique_ptr<Index> index_;
  // Around the outer rings; set with the index.
  GeoBox bounds_;
};

}  // namespace morvik::geodata
