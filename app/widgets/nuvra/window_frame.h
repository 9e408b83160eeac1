#pragma once
// The app half of the window-frame kit: the host's function table, looked up by name in the
// main program. Without a host (tests, tools) every call does nothing.

#include <QtQml/qqmlregistration.h>
#include <QObject>

struct WindowFrameFunctions;

namespace morvik {

class WindowFrame : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool available READ available CONSTANT)

 public:
  explicit WindowFrame(QObject* parent = nullptr);
  // Tests hand in a table of their own.
  explicit WindowFrame(WindowFrameFunctions* functions, QObject* parent = nullptr);

  bool available() const { return functions_ != nullptr; }

  Q_INVOKABLE bool isMaximized() const;
  Q_INVOKABLE void minimize();
  Q_INVOKABLE void maximize();
  Q_INVOKABLE void restore();
  Q_INVOKABLE void close();
  // Moves the window with the pointer while the button is held.
  Q_INVOKABLE void startDrag();

 private:
  WindowFrameFunctions* functions_;
};

}  // namespace morvik
