#pragma once
// The page of one car or one companion: found again in the store's logbook by its id on every
// change, with the figures of the drives that name it, newest first. Deleting is refused while
// any drive (invalid ones too) names the record.

#include "logbook_detail_statistics.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class CarCompanionOverviewController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The record shown: a car when carId is set, else a companion.
  Q_PROPERTY(QString carId READ carId WRITE setCarId NOTIFY changed)
  Q_PROPERTY(QString companionId READ companionId WRITE setCompanionId NOTIFY changed)
  // "logbook is null", or empty.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  // False once the record is no longer in the logbook.
  Q_PROPERTY(bool found READ found NOTIFY changed)
  Q_PROPERTY(bool isCar READ isCar NOTIFY changed)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY changed)
  Q_PROPERTY(QString firstDrive READ firstDrive NOTIFY changed)
  Q_PROPERTY(QString totalDistance READ totalDistance NOTIFY changed)
  Q_PROPERTY(QString averageDistance READ averageDistance NOTIFY changed)

 public:
  explicit CarCompanionOverviewController(QObject* parent = nullptr);
  explicit CarCompanionOverviewController(ApiProvider& store, QObject* parent = nullptr);

  QString carId() const { return carId_; }
  void setCarId(const QString& id);
  QString companionId() const { return companionId_; }
  void setCompanionId(const QString& id);
  QString error() const { return error_; }
  bool found() const { return found_; }
  bool isCar() const { return isCar_; }
  QString title() const { return title_; }
  bool hasEntries() const { return !statistics_.empty; }
  QString firstDrive() const { return statistics_.firstDrive; }
  QString totalDistance() const { return statistics_.totalDistance; }
  QString averageDistance() const { return statistics_.averageDistance; }

  // The delete button: refused while drives name the record, else the question comes first.
  Q_INVOKABLE void requestDelete();

 signals:
  void changed();
  void deleteRefused(const QString& message);
  void deleteConfirmationRequested();

 private:
  void rebuild();

  ApiProvider& store_;
  QString carId_;
  QString companionId_;
  QString error_;
  bool found_ = false;
  bool isCar_ = false;
  QString title_;
  LogbookStatistics statistics_;
};

}  // namespace morvik
