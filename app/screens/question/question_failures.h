#pragma once
// Where the question pages' late failures go (a finish or an answer sent after its page went):
// the root view hands them to the central error dialog.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class QuestionFailures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  static QuestionFailures& instance();
  static QuestionFailures* create(QQmlEngine*, QJSEngine*);

 signals:
  void failed(const QVariantMap& failure);

 private:
  using QObject::QObject;
};

}  // namespace morvik
