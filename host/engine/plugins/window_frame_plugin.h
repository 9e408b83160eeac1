#pragma once
// The window-frame kit's method channel: its one method moves the window with the pointer.

#include <QObject>

class WindowFramePlugin : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  Q_INVOKABLE void dragAppWindow();
};
