/*
 * Turns gzipped polygon text into rings, indexes them by their boxes and answers whether a point
 * lies inside the border. load() runs loadBorderData(), which unpacks, decodes and parses the
 * text, passes each closed ring through buildPolyData() and fills one quadtree with outer rings
 * and one with holes. contains() rejects by the overall box first; containsInBounds() then asks a
 * tree for candidates and settles them with pointInPolyData(). A set index_ marks the border as
 * loaded.
 */
#include "austria_state_border.h"

#include "gunzip.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringConverter>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

Q_LOGGING_CATEGORY(lcBorder, "morvik.geodata.border", QtInfoMsg)

namespace morvik::geodata {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The root box is widened so that rings on its edges are inside it.
constexpr double kRootMargin = 1e-9;

template <typename Outer, typename Inner>
bool boxHolds(const Outer& outer, const Inner& inner) {
  return outer.minLat <= inner.minLat && inner.maxLat <= outer.maxLat && outer.minLon <= inner.minLon &&
         inner.maxLon <= outer.maxLon;
}

GeoBox boundsOf(const std::vector<PolyData>& rings) {
  GeoBox box;
  for (const PolyData& ring : rings) {
    box.minLat = std::min(box.minLat, ring.minLat);
    box.maxLat = std::max(box.maxLat, ring.maxLat);
    box.minLon = std::min(box.minLon, ring.minLon);
    box.maxLon = std::max(box.maxLon, ring.maxLon);
  }
  return box;
}

void subdivide(QuadTree::Node& node) {
  const double midLat = (node.minLat + node.maxLat) * 0.5;
  const double midLon = (node.minLon + node.maxLon) * 0.5;
  node.children = {{node.minLat, midLat, node.minLon, midLon, {}, {}},
                   {node.minLat, midLat, midLon, node.maxLon, {}, {}},
                   {midLat, node.maxLat, node.minLon, midLon, {}, {}},
                   {midLat, node.maxLat, midLon, node.maxLon, {}, {}}};
}

std::vector<QStringView> splitAtWhiteSpace(QStringView line) {
  std::vector<QStringView> pieces;
  qsizetype start = -1;
  for (qsizetype i = 0; i <= line.size(); ++i) {
    // The loop runs one step past the end to close a piece that reaches it; the size test comes
    // first so that line[i] is not read there.
    const bool space = i == line.size() || line[i].isSpace();
    if (space && start >= 0) {
      pieces.push_back(line.sliced(start, i - start));
      start = -1;
    } else if (!space && start < 0) {
      start = i;
    }
  }
  return pieces;
}

void queryNode(const QuadTree::Node& node, double lat, double lon, std::vector<int>& found) {
  if (!boxHoldsPoint(node, lat, lon)) return;
  // A ring that straddles a midline stays in the upper node, so the items of each node on the path
  // are candidates, not only the leaf's.
  found.insert(found.end(), node.items.begin(), node.items.end());
  for (const QuadTree::Node& child : node.children) {
    if (boxHoldsPoint(child, lat, lon)) {
      queryNode(child, lat, lon, found);
      return;
    }
  }
}

}  // namespace

PolyData buildPolyData(std::vector<double> lats, std::vector<double> lons) {
  // pointInPolyData() joins the last vertex to the first by itself, so the repeat is not needed;
  // the size test keeps a lone point.
  if (lats.size() > 1 && lats.front() == lats.back() && lons.front() == lons.back()) {
    lats.pop_back();
    lons.pop_back();
  }
  PolyData ring{std::move(lats), std::move(lons), kInfinity, -kInfinity, kInfinity, -kInfinity};
  for (std::size_t i = 0; i < ring.lats.size(); ++i) {
    ring.minLat = std::min(ring.minLat, ring.lats[i]);
    ring.maxLat = std::max(ring.maxLat, ring.lats[i]);
    ring.minLon = std::min(ring.minLon, ring.lons[i]);
    ring.maxLon = std::max(ring.maxLon, ring.lons[i]);
  }
  return ring;
}

bool pointInPolyData(const PolyData& ring, double lat, double lon) {
  // Also the guard for an empty ring: its box is inverted, so the function returns before lats[n -
  // 1] would read out of range.
  if (!boxHoldsPoint(ring, lat, lon)) return false;
  const double* lats = ring.lats.data();
  const double* lons = ring.lons.data();
  const std::size_t n = ring.lats.size();
  bool inside = false;
  // Edge (j, i) crosses the point's latitude where its ends lie on either side of it; only then
  // is the ray's crossing worked out. The sides of four vertices are taken at once, so that a run
  // of edges on one side costs no branch per edge.
  const auto cross = [&](std::size_t i) {
    const std::size_t j = i == 0 ? n - 1 : i - 1;
    // The divisor is not zero, as the two ends lie on different sides of lat. From (lat 0, lon 0)
    // to (lat 10, lon 10), lat 4 is crossed at lon 4: a point at lon 3 flips inside, one at lon 5
    // does not.
    if (lon < (lons[j] - lons[i]) * (lat - lats[i]) / (lats[j] - lats[i]) + lons[i]) inside = !inside;
  };
  // Starts with the last vertex, for the edge that closes the ring. A vertex exactly at lat counts
  // as not above; both loops must keep that rule, or a ray through a vertex is miscounted.
  unsigned previousAbove = lats[n - 1] > lat;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128d target = _mm_set1_pd(lat);
  for (; i + 4 <= n; i += 4) {
    const unsigned above = unsigned(_mm_movemask_pd(_mm_cmpgt_pd(_mm_loadu_pd(lats + i), target))) |
                           unsigned(_mm_movemask_pd(_mm_cmpgt_pd(_mm_loadu_pd(lats + i + 2), target))) << 2;
    // Compares each vertex's bit with that of the vertex before it. With above = 0110 and
    // previousAbove = 0 the shifted value is 1100 and the XOR 1010: the edges ending at i + 1 and
    // i + 3 cross. The mask drops the fifth bit, and edges &= edges - 1 clears the lowest set one.
    for (unsigned edges = (above ^ ((above << 1) | previousAbove)) & 0xF; edges; edges &= edges - 1)
      cross(i + std::size_t(std::countr_zero(edges)));
    previousAbove = above >> 3;
  }
#endif
  for (; i < n; ++i) {
    const unsigned above = lats[i] > lat;
    if (above != previousAbove) cross(i);
    previousAbove = above;
  }
  return inside;
}

// The nodes hold positions in rings, which is kept by reference: the list must outlive the tree
// and keep its order.
QuadTree::QuadTree(const std::vector<PolyData>& rings) : rings_(rings) {
  const GeoBox box = boundsOf(rings);
  root_ = {box.minLat - kRootMargin, box.maxLat + kRootMargin, box.minLon - kRootMargin, box.maxLon + kRootMargin,
           {}, {}};
  for (int index = 0; index < int(rings.size()); ++index) insert(root_, index, 0);
}

void QuadTree::insert(Node& node, int index, int depth) {
  if (!node.children.empty()) {
    if (!distributeToChild(node, index, depth)) node.items.push_back(index);
    return;
  }
  node.items.push_back(index);
  // The ninth ring triggers the split. The depth limit ends the recursion for rings that keep
  // landing in the same quarter; a node that deep may hold more than 8.
  if (node.items.size() <= kCapacity || depth >= kMaxDepth) return;
  subdivide(node);
  std::vector<int> stayed;
  // std::exchange empties node.items first, so the loop walks the old list while the rings move
  // down.
  for (int item : std::exchange(node.items, {}))
    if (!distributeToChild(node, item, depth)) stayed.push_back(item);
  node.items = std::move(stayed);
}

bool QuadTree::distributeToChild(Node& node, int index, int depth) {
  for (Node& child : node.children) {
    if (boxHolds(child, rings_[std::size_t(index)])) {
      insert(child, index, depth + 1);
      return true;
    }
  }
  return false;
}

std::vector<int> QuadTree::query(double lat, double lon) const {
  std::vector<int> found;
  queryNode(root_, lat, lon, found);
  return found;
}

// The trees refer to the ring lists beside them, so the index stays where it was built.
struct AustriaStateBorder::Index {
  std::vector<PolyData> mainPolys;
  std::vector<PolyData> holePolys;
  std::optional<QuadTree> mainTree;
  std::optional<QuadTree> holeTree;
};

AustriaStateBorder::AustriaStateBorder(ReadAsset readAsset) : readAsset_(std::move(readAsset)) {}

// Defined here because the unique_ptr can delete Index only where that type is complete.
AustriaStateBorder::~AustriaStateBorder() = default;

QCoro::Task<> AustriaStateBorder::load() {
  // Nothing in here suspends, so on one thread a second caller cannot meet a half-finished load.
  if (index_) co_return;
  try {
    loadBorderData();
  } catch (const std::exception& error) {
    qCDebug(lcBorder).noquote() << "Failed to load Austrian border data: " << error.what();
    throw;
  }
  qCDebug(lcBorder) << "Austrian border data loaded & indexed successfully.";
}

QCoro::Task<bool> AustriaStateBorder::isPointInAustria(double latitude, double longitude) {
  co_await load();
  co_return contains(latitude, longitude);
}

// Builds everything in locals and fills the members last, so a throw on the way leaves the border
// unloaded and the next load() starts afresh.
void AustriaStateBorder::loadBorderData() {
  std::vector<GeoRing> mainRingPoints, holeRingPoints;
  auto index = std::make_unique<Index>();

  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = utf8.decode(gunzip(readAsset_()));
  // Asked after the conversion to QString, which is when the decoding happens. Stateless makes a
  // sequence cut off at the end an error as well.
  if (utf8.hasError()) throw std::runtime_error("the border data is not UTF-8");

  struct OpenRing {
    bool hole = false;
    GeoRing points;
  };
  // Empty between rings; this decides whether a line is read as a header or as a coordinate pair.
  std::optional<OpenRing> ring;
  const auto closeRing = [&] {
    // Lets a second END, such as one that closes the whole file, pass without effect.
    if (!ring) return;
    std::vector<double> lats, lons;
    for (const GeoPoint& point : ring->points) {
      lats.push_back(point.latitude);
      lons.push_back(point.longitude);
    }
    (ring->hole ? index->holePolys : index->mainPolys).push_back(buildPolyData(std::move(lats), std::move(lons)));
    (ring->hole ? holeRingPoints : mainRingPoints).push_back(std::move(ring->points));
    ring.reset();
  };

  const QList<QStringView> lines = QStringView(text).split(u'\n');
  // The first line names the file.
  for (qsizetype number = 1; number < lines.size(); ++number) {
    const QStringView line = lines[number].trimmed();
    if (line.isEmpty() || line.compare(u"polygon", Qt::CaseInsensitive) == 0) continue;
    if (line.compare(u"end", Qt::CaseInsensitive) == 0) {
      closeRing();
    } else if (!ring) {
      ring = OpenRing{line.startsWith(u'!'), {}};
    } else {
      const std::vector<QStringView> numbers = splitAtWhiteSpace(line);
      if (numbers.size() != 2) continue;
      bool lonRead = false, latRead = false;
      const double longitude = numbers[0].toDouble(&lonRead);
      const double latitude = numbers[1].toDouble(&latRead);
      if (lonRead && latRead)
        ring->points.push_back({latitude, longitude});
      else
        qCDebug(lcBorder).noquote() << "Warning: Could not parse coordinate line: " << line;
    }
  }
  closeRing();

  const GeoBox bounds = boundsOf(index->mainPolys);
  // Built on the ring lists' final address: Index lives on the heap, so moving the unique_ptr
  // below leaves the trees' references valid.
  index->mainTree.emplace(index->mainPolys);
  if (!index->holePolys.empty()) index->holeTree.emplace(index->holePolys);
  mainRingPoints_ = std::move(mainRingPoints);
  holeRingPoints_ = std::move(holeRingPoints);
  index_ = std::move(index);
  bounds_ = bounds;
}

void AustriaStateBorder::throwNotLoaded() {
  throw std::logic_error("AustrianBorder.contains() called before load() completed.");
}

// Needs index_ to be set, which contains() has checked. The holes are asked only for a point that
// an outer ring holds.
bool AustriaStateBorder::containsInBounds(double latitude, double longitude) const {
  const auto inAny = [&](const QuadTree& tree, const std::vector<PolyData>& rings) {
    const std::vector<int> candidates = tree.query(latitude, longitude);
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](int i) { return pointInPolyData(rings[std::size_t(i)], latitude, longitude); });
  };
  if (!inAny(*index_->mainTree, index_->mainPolys)) return false;
  return !index_->holeTree || !inAny(*index_->holeTree, index_->holePolys);
}

}  // namespace morvik::geodata
