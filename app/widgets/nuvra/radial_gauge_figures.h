#pragma once
// What RadialGauge.qml draws: the stroke and arc radius for its size, and one arc per value in
// paint order with its full sweep (the view multiplies it by the animation's progress). New
// figures ask for a restart of the sweep only when they differ from the old element by element.

#include "radial_gauge_geometry.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class RadialGaugeFigures : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY arcsChanged)
  Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY arcsChanged)
  Q_PROPERTY(qreal side READ side WRITE setSide NOTIFY geometryChanged)
  Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY geometryChanged)
  Q_PROPERTY(qreal strokeWidth READ strokeWidth NOTIFY geometryChanged)
  Q_PROPERTY(qreal arcRadius READ arcRadius NOTIFY geometryChanged)
  Q_PROPERTY(qreal center READ center NOTIFY geometryChanged)
  // Each {color, sweep}.
  Q_PROPERTY(QVariantList arcs READ arcs NOTIFY arcsChanged)

 public:
  using QObject::QObject;

  QList<qreal> values() const { return values_; }
  void setValues(const QList<qreal>& values);
  QVariantList colors() const;
  void setColors(const QVariantList& colors);
  qreal side() const { return side_; }
  void setSide(qreal side);
  qreal thickness() const { return thickness_; }
  void setThickness(qreal thickness);
  qreal strokeWidth() const { return geometry().strokeWidth; }
  qreal arcRadius() const { return geometry().arcRadius; }
  qreal center() const { return geometry().center; }
  QVariantList arcs() const;

 signals:
  void arcsChanged();
  void geometryChanged();
  // The values or colours changed: the sweep starts again from 0.
  void restartRequested();

 private:
  RadialGaugeGeometry geometry() const { return radialGaugeGeometry(side_, thickness_, values_, 1); }
  void figuresSet(const QList<qreal>& values, const QList<QColor>& colors);

  QList<qreal> values_;
  QList<QColor> colors_;
  qreal side_ = 0;
  qreal thickness_ = 0.2;
};

}  // namespace morvik
