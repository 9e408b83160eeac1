/*
 * Keeps the one border that the whole process shares, and implements a border over rings held in
 * memory. current() and use() read and replace the same slot, which starts with an object that has
 * no data. RingBorder answers at once, waiting or not, through the same ring test as the loaded
 * border.
 */
#include "austrian_border.h"

#include "austria_state_border.h"

#include <algorithm>

namespace morvik::geodata {

namespace {

// No border data is shipped yet.
class NoBorderData : public AustrianBorder {
 public:
  bool hasData() const override { return false; }
  QCoro::Task<> load() override { co_return; }
  std::vector<GeoRing> outerRings() const override { return {}; }
  QCoro::Task<bool> isPointInAustria(double, double) override { co_return false; }
};

// Returns a reference to the slot itself, so that use() can assign through it; the first call
// creates the empty border.
std::shared_ptr<AustrianBorder>& processBorder() {
  static std::shared_ptr<AustrianBorder> border = std::make_shared<NoBorderData>();
  return border;
}

}  // namespace

std::optional<bool> AustrianBorder::isPointInAustriaNow(double, double) const { return std::nullopt; }

// Handing out a shared_ptr keeps a border alive for a caller that still holds it when use()
// installs another.
std::shared_ptr<AustrianBorder> AustrianBorder::current() { return processBorder(); }

void AustrianBorder::use(std::shared_ptr<AustrianBorder> border) { processBorder() = std::move(border); }

RingBorder::RingBorder(std::vector<GeoRing> outerRings, std::vector<GeoRing> holes)
    : outerRings_(std::move(outerRings)), holes_(std::move(holes)) {}

QCoro::Task<> RingBorder::load() { co_return; }

QCoro::Task<bool> RingBorder::isPointInAustria(double latitude, double longitude) {
  co_return contains(latitude, longitude);
}

std::optional<bool> RingBorder::isPointInAustriaNow(double latitude, double longitude) const {
  return contains(latitude, longitude);
}

// Rebuilds each ring it tests on every call, so the cost grows with the number of points; there is
// no index here. Without outer rings the answer is false.
bool RingBorder::contains(double latitude, double longitude) const {
  const auto holds = [&](const GeoRing& ring) {
    std::vector<double> lats, lons;
    for (const GeoPoint& point : ring) {
      lats.push_back(point.latitude);
      lons.push_back(point.longitude);
    }
    return pointInPolyData(buildPolyData(std::move(lats), std::move(lons)), latitude, longitude);
  };
  return std::any_of(outerRings_.begin(), outerRings_.end(), holds) && std::none_of(holes_.begin(), holes_.end(), holds);
}

}  // namespace morvik::geodata
