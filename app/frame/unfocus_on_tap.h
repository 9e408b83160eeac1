#pragma once
// Watches the window's taps without taking them: a tap outside the item that has the keyboard
// focus moves the focus to `focusTarget`, so a focused field loses it.

#include <QtQml/qqml.h>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace morvik {

class UnfocusOnTap : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* focusTarget MEMBER focusTarget_ NOTIFY focusTargetChanged)

 public:
  explicit UnfocusOnTap(QQuickItem* parent = nullptr);

 signals:
  void focusTargetChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QQuickWindow> window_;
  QPointer<QQuickItem> focusTarget_;
  QPointF pressedAt_;
};

}  // namespace morvik
