#pragma once
// The name of the place at a recorded point: the nearest Austrian place within 5 km, from
// "assets/austria-places.tsv.gz" ("name<TAB>latitude<TAB>longitude" a line), read on first use.

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace morvik {

class PlaceNamer {
 public:
  virtual ~PlaceNamer() = default;
  virtual QCoro::Task<std::optional<QString>> nameAt(double latitude, double longitude) = 0;
};

struct NamedPlace {
  QString name;
  double latitude = 0;
  double longitude = 0;
};

// The places of the list's text; lines that are no place are skipped.
std::vector<NamedPlace> parsePlaces(const QString& text);
// The nearest of the places within maxKilometers, else none.
std::optional<QString> nearestPlace(const std::vector<NamedPlace>& places, double latitude, double longitude,
                                    double maxKilometers);

class PlaceListNamer : public PlaceNamer {
 public:
  static constexpr char kAsset[] = "assets/austria-places.tsv.gz";
  static constexpr double kMaxKilometers = 5;

  // The list's gzip bytes; throws when they cannot be read (the name is then none, and the next
  // call reads again).
  explicit PlaceListNamer(std::function<QByteArray()> readAsset);
  QCoro::Task<std::optional<QString>> nameAt(double latitude, double longitude) override;

 private:
  std::function<QByteArray()> readAsset_;
  std::optional<std::vector<NamedPlace>> places_;
};

}  // namespace morvik
