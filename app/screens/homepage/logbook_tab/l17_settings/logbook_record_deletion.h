#pragma once
// Deletes a car or a companion after its page has closed: the deletion outlives the page, so its
// failure goes out through LogbookWriteFailures, which the root view shows.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace morvik {

class ApiProvider;

class LogbookRecordDeletion : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit LogbookRecordDeletion(ApiProvider& store, QObject* parent = nullptr);
  static LogbookRecordDeletion* create(QQmlEngine*, QJSEngine*);

  Q_INVOKABLE void deleteCar(const QString& carId);
  Q_INVOKABLE void deleteCompanion(const QString& companionId);

 private:
  ApiProvider& store_;
};

}  // namespace morvik
