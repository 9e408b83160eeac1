#pragma once
// The QML warnings an engine reports while a gallery page runs, each a failure of the page.

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlError>

namespace gallery {

class QmlWarnings {
 public:
  explicit QmlWarnings(QQmlEngine& engine)
      : connection_(QObject::connect(&engine, &QQmlEngine::warnings,
                                     [this](const QList<QQmlError>& warnings) { count_ += int(warnings.size()); })) {}
  ~QmlWarnings() { QObject::disconnect(connection_); }
  QmlWarnings(const QmlWarnings&) = delete;
  QmlWarnings& operator=(const QmlWarnings&) = delete;

  // The engine still prints each one.
  int count() const { return count_; }

 private:
  int count_ = 0;
  QMetaObject::Connection connection_;
};

}  // namespace gallery
