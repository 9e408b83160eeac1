/*
 * Offers the map tiles around a location as a flat list model, one row per tile with its place,
 * size and picture address. Location, zoom, view size and tile address are the inputs; a change to
 * one of them recomputes the tiles through relayout and then signals the change. The same inputs
 * serve to convert between locations and points of the view and to build the search link.
 */
#include "map_preview.h"

#include "external_url.h"
#include "image_cache_manager.h"
#include "learner_caches.h"
#include "maps_url.h"
#include "network_image_provider.h"
#include "utils/config/env.h"

#include <QUrl>

namespace morvik {

images::ImageCacheManager& tileCache() {
  using namespace std::chrono_literals;
  // Built on the first call and never deleted, so the returned reference and the pointer captured
  // by the clearing callback stay valid until the process ends.
  static auto* const cache = [] {
    auto* created = new images::ImageCacheManager(
        {.key = QStringLiteral("tileCache"), .parentFolder = images::ImageCacheManager::cacheRoot(),
         .stalePeriod = 30 * 24h, .maxFiles = 2000, .maxDownloads = 10,
         .userAgent = [] { return Env::instance().mapTileUserAgent(); }},
        images::ImageCacheManager::apiOrigin);
    net::registerLearnerCache(created->settings().key, [created] { return created->clearAll(); });
    return created;
  }();
  return *cache;
}

MapPreview::MapPreview(QObject* parent) : QAbstractListModel(parent), tileUrlTemplate_(Env::instance().mapTileUrl()) {}

void MapPreview::setLatitude(double latitude) {
  // Setting the same value again neither resets the model nor signals, which keeps bindings from
  // triggering each other.
  if (latitude == latitude_) return;
  latitude_ = latitude;
  // The tiles are renewed before the signal, so whoever reacts to it already sees the new layout.
  relayout();
  emit locationChanged();
}

void MapPreview::setLongitude(double longitude) {
  if (longitude == longitude_) return;
  longitude_ = longitude;
  relayout();
  emit locationChanged();
}

void MapPreview::setViewSize(QSizeF size) {
  if (size == viewSize_) return;
  viewSize_ = size;
  relayout();
  emit viewSizeChanged();
}

void MapPreview::setZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  relayout();
  emit zoomChanged();
}

// Uses the current centre, zoom and view size. QML does not track these through a method call, so
// a binding on the result must also read the properties it depends on.
QPointF MapPreview::pointAt(double latitude, double longitude) const {
  return geodata::viewPoint(latitude, longitude, latitude_, longitude_, zoom_, viewSize_);
}

QPointF MapPreview::locationAt(QPointF point) const {
  const auto [latitude, longitude] = geodata::locationAt(point, latitude_, longitude_, zoom_, viewSize_);
  return {latitude, longitude};
}

void MapPreview::setTileUrlTemplate(const QString& urlTemplate) {
  if (urlTemplate == tileUrlTemplate_) return;
  tileUrlTemplate_ = urlTemplate;
  // The tiles keep their places, but their source addresses change, and the reset makes views read
  // them again.
  relayout();
  emit tileUrlTemplateChanged();
}

QString MapPreview::attribution() const { return Env::instance().mapTileAttribution(); }

void MapPreview::relayout() {
  // tiles_ may only change between these two calls, as attached views rely on them to drop their
  // old rows. A view without width or height gets no tiles.
  beginResetModel();
  tiles_ = viewSize_.isEmpty() ? std::vector<geodata::PlacedTile>{}
                               : geodata::tilesCovering(latitude_, longitude_, zoom_, viewSize_);
  endResetModel();
}

int MapPreview::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(tiles_.size()); }

QVariant MapPreview::data(const QModelIndex& index, int role) const {
  // Also rejects rows outside the list, so the access below stays within tiles_.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const geodata::PlacedTile& tile = tiles_[std::size_t(index.row())];
  switch (role) {
    case SourceRole:
      // Without a tile service the tile stays a placeholder.
      if (tileUrlTemplate_.isEmpty()) return QUrl();
      // Qt Quick picks the image provider by "tile" and passes it the rest as the id, so the whole
      // tile address is encoded into that part.
      return QUrl(QStringLiteral("image://tile/") +
                  NetworkImageProvider::encodeId(geodata::tileUrl(tileUrlTemplate_, tile.id)));
    case XRole:
      return tile.topLeft.x();
    case YRole:
      return tile.topLeft.y();
    case SizeRole:
      return tile.size;
    default:
      return {};
  }
}

QHash<int, QByteArray> MapPreview::roleNames() const {
  // tileX and tileY keep the roles apart from the x and y that a delegate item has itself.
  return {{SourceRole, "source"}, {XRole, "tileX"}, {YRole, "tileY"}, {SizeRole, "tileSize"}};
}

QString MapPreview::searchUrl() const {
  return geodata::buildUniversalMapsUrl(latitude_, longitude_, Env::instance().mapSearchHost());
}

QString MapPreview::open(const QString& link) const {
  const ExternalLaunch launch = launchExternalUrl(link.isEmpty() ? searchUrl() : link);
  // No failure gives an empty text, which tells the caller that there is nothing to show.
  return launch.failure.value_or(QString());
}

}  // namespace morvik

#include "moc_map_preview.cpp"
