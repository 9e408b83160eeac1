#pragma once
// The map around one location: the tiles that cover the view at the zoom (16.8 for the fixed
// preview, drawn from zoom-17 tiles, loaded through the tile cache), the tile service's credit
// line, the link a tap opens, and where a location lies in the view.

#include <QAbstractListModel>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include "web_mercator.h"

namespace morvik {

namespace images {
class ImageCacheManager;
}

// Map tiles, kept apart from the pictures so that they never push a question picture out.
images::ImageCacheManager& tileCache();

class MapPreview : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double latitude READ latitude WRITE setLatitude NOTIFY locationChanged)
  Q_PROPERTY(double longitude READ longitude WRITE setLongitude NOTIFY locationChanged)
  Q_PROPERTY(QSizeF viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
  Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
  Q_PROPERTY(QString attribution READ attribution CONSTANT)
  // The tile service's address, from the settings unless set.
  Q_PROPERTY(QString tileUrlTemplate READ tileUrlTemplate WRITE setTileUrlTemplate NOTIFY tileUrlTemplateChanged)

 public:
  enum Role { SourceRole = Qt::UserRole + 1, XRole, YRole, SizeRole };

  static constexpr double kZoom = 16.8;

  explicit MapPreview(QObject* parent = nullptr);

  double latitude() const { return latitude_; }
  double longitude() const { return longitude_; }
  void setLatitude(double latitude);
  void setLongitude(double longitude);
  QSizeF viewSize() const { return viewSize_; }
  void setViewSize(QSizeF size);
  double zoom() const { return zoom_; }
  void setZoom(double zoom);
  QString attribution() const;
  QString tileUrlTemplate() const { return tileUrlTemplate_; }
  void setTileUrlTemplate(const QString& urlTemplate);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // The point of the view where a location lies, and the location under a point of the view.
  Q_INVOKABLE QPointF pointAt(double latitude, double longitude) const;
  Q_INVOKABLE QPointF locationAt(QPointF point) const;  // x: latitude, y: longitude

  // The map-search link of the location.
  Q_INVOKABLE QString searchUrl() const;
  // Opens the link (the search link when empty) outside the app; the message to show when
  // the system could not, else empty.
  Q_INVOKABLE QString open(const QString& link) const;

 signals:
  void locationChanged();
  void viewSizeChanged();
  void zoomChanged();
  void tileUrlTemplateChanged();

 private:
  void relayout();

  double latitude_ = 0;
  double longitude_ = 0;
  double zoom_ = kZoom;
  QSizeF viewSize_;
  QString tileUrlTemplate_;
  std::vector<geodata::PlacedTile> tiles_;
};

}  // namespace morvik
