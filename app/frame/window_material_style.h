#pragma once
// Popups take their Material colours from their window, not from the item they open over. This
// copies an item's Material settings (theme, primary, accent, foreground, background) to its
// window, so that every dialog, menu and tool tip shows the colours of the view it opens over.

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <vector>

namespace morvik {

class WindowMaterialStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // An item's attached Material object (`item.Material`).
  Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

 public:
  using QObject::QObject;

  QObject* source() const { return source_; }
  void setSource(QObject* source);
  QQuickWindow* window() const { return window_; }
  void setWindow(QQuickWindow* window);

 signals:
  void sourceChanged();
  void windowChanged();

 private:
  void attach();
  Q_INVOKABLE void copy();

  QPointer<QObject> source_;
  QPointer<QQuickWindow> window_;
  QPointer<QObject> target_;
  std::vector<QMetaObject::Connection> connections_;
};

}  // namespace morvik
