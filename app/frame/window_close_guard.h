#pragma once
// The window's close (its caption's button, the window manager, the desktop's session) asks the
// routes of the navigator first, as every other way out of a page does: while one of them refuses,
// the window stays open.

#include "navigator.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class WindowCloseGuard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(morvik::Navigator* navigator MEMBER navigator_ NOTIFY navigatorChanged)

 public:
  using QObject::QObject;

  QWindow* window() const { return window_; }
  void setWindow(QWindow* window);

 signals:
  void windowChanged();
  void navigatorChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static QCoro::Task<> askThenClose(QPointer<WindowCloseGuard> self);

  QPointer<QWindow> window_;
  QPointer<Navigator> navigator_;
  // The routes let the window go: the next close passes.
  bool allowed_ = false;
};

}  // namespace morvik
