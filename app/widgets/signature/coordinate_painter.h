#pragma once
// The mirror of a signature being written on the pad: its points, scaled so that the pad's
// horizontal resolution fills the item's width.

#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvik::signature {

class CoordinatePainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<QPointF> points READ points WRITE setPoints NOTIFY pointsChanged)
  Q_PROPERTY(qreal xResolution READ xResolution WRITE setXResolution NOTIFY xResolutionChanged)
  Q_PROPERTY(qreal maxGap MEMBER maxGap_ NOTIFY maxGapChanged)

 public:
  explicit CoordinatePainter(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

  const QList<QPointF>& points() const { return points_; }
  void setPoints(const QList<QPointF>& points);
  qreal xResolution() const { return xResolution_; }
  void setXResolution(qreal resolution);

  void paint(QPainter* painter) override;

 signals:
  void pointsChanged();
  void xResolutionChanged();
  void maxGapChanged();

 private:
  QList<QPointF> points_;
  qreal xResolution_ = 320;
  qreal maxGap_ = 20;
};

}  // namespace morvik::signature
