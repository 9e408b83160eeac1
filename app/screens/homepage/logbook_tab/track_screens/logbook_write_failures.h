#pragma once
// Failures of logbook writes whose page has already closed (a deletion is sent after the editor
// closed); the root view hands them to the error dialog.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class LogbookWriteFailures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static LogbookWriteFailures& instance();
  static LogbookWriteFailures* create(QQmlEngine*, QJSEngine*);

 signals:
  void failed(const QVariantMap& failure);

 private:
  using QObject::QObject;
};

}  // namespace morvik
