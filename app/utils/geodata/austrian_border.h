#pragma once
// The Austrian state border as the logbook and the debug map test points against it: loaded
// once per process, drawn by its outer rings, tested against the rings and their holes. The
// process-wide border is a stand-in without data until the start-up installs the shipped one.

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace morvik::geodata {

struct GeoPoint {
  double latitude = 0;
  double longitude = 0;
};
using GeoRing = std::vector<GeoPoint>;

class AustrianBorder {
 public:
  virtual ~AustrianBorder() = default;

  // False when there is no border to test against; the other calls then find nothing.
  virtual bool hasData() const = 0;
  // Loads the border once; later calls wait for the same loading.
  virtual QCoro::Task<> load() = 0;
  // After load(): the outer rings; the holes are kept apart.
  virtual std::vector<GeoRing> outerRings() const = 0;
  // Waits for load(), then: inside an outer ring and in none of the holes.
  virtual QCoro::Task<bool> isPointInAustria(double latitude, double longitude) = 0;
  // The same answer without waiting, once the border is in memory; nothing while it still has
  // to be loaded (or cannot answer at once), so that the caller awaits isPointInAustria. Never throws.
  virtual std::optional<bool> isPointInAustriaNow(double latitude, double longitude) const;

  // The process-wide border, read each time it is used.
  static std::shared_ptr<AustrianBorder> current();
  static void use(std::shared_ptr<AustrianBorder> border);
};

// A border from rings at hand: nothing to load.
class RingBorder : public AustrianBorder {
 public:
  RingBorder(std::vector<GeoRing> outerRings, std::vector<GeoRing> holes);

  bool hasData() const override { return true; }
  QCoro::Task<> load() override;
  std::vector<GeoRing> outerRings() const override { return outerRings_; }
  QCoro::Task<bool> isPointInAustria(double latitude, double longitude) override;
  std::optional<bool> isPointInAustriaNow(double latitude, double longitude) const override;
  bool contains(double latitude, double longitude) const;

 private:
  std::vector<GeoRing> outerRings_;
  std::vector<GeoRing> holes_;
};

}  // namespace morvik::geodata
