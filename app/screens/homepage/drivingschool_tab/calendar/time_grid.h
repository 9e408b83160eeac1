#pragma once
// The time-slot grid under a day or week page: a line per slot, a line between days, and the
// non-working days shaded.

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class TimeGrid : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int slotCount MEMBER slotCount_ NOTIFY changed)
  Q_PROPERTY(int days MEMBER days_ NOTIFY changed)
  // One flag per day.
  Q_PROPERTY(QVariantList nonWorking MEMBER nonWorking_ NOTIFY changed)
  Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY changed)
  Q_PROPERTY(QColor nonWorkingColor MEMBER nonWorkingColor_ NOTIFY changed)

 public:
  explicit TimeGrid(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  int slotCount_ = 48;
  int days_ = 1;
  QVariantList nonWorking_;
  QColor lineColor_ = Qt::lightGray;
  QColor nonWorkingColor_ = Qt::transparent;
};

}  // namespace morvik
