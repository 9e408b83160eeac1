#pragma once
// One wave layer: filled from its wave line down to the bottom. The line sits at heightFactor of
// the item's height, runs through `frequency` cycles over lineWidth (the item's width when 0) and
// moves through one cycle as progress runs from 0 to 1. An item one period wider than the view,
// moved left by up to one period, shows the moving wave without being painted again.

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace morvik {

// The QML tooling of Qt 6.4 does not know the base; without it a wave has no item properties.
struct QuickPaintedItemForeign {
  Q_GADGET
  QML_FOREIGN(QQuickPaintedItem)
  QML_ANONYMOUS
};

class WaveItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY shapeChanged)
  Q_PROPERTY(double heightFactor MEMBER heightFactor_ NOTIFY shapeChanged)
  Q_PROPERTY(double amplitude MEMBER amplitude_ NOTIFY shapeChanged)
  Q_PROPERTY(double phase MEMBER phase_ NOTIFY shapeChanged)
  Q_PROPERTY(double frequency MEMBER frequency_ NOTIFY shapeChanged)
  Q_PROPERTY(double progress MEMBER progress_ NOTIFY shapeChanged)
  Q_PROPERTY(double lineWidth MEMBER lineWidth_ NOTIFY shapeChanged)
  // The length of one cycle over lineWidth in pixels; 0 while lineWidth is 0.
  Q_PROPERTY(double period READ period NOTIFY shapeChanged)

 public:
  explicit WaveItem(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  double period() const;

  // The wave line's height at x for an item of that size.
  static double lineAt(double x, QSizeF size, double heightFactor, double amplitude, double phase, double frequency,
                       double progress);

 signals:
  void shapeChanged();

 private:
  QColor color_;
  double heightFactor_ = 0.7;
  double amplitude_ = 0;
  double phase_ = 0;
  double frequency_ = 1.6;
  double progress_ = 0;
  double lineWidth_ = 0;
};

}  // namespace morvik
