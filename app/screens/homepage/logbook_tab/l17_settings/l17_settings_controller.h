#pragma once
// The L17 settings page: the logbook's cars and companions, in the logbook's order, rebuilt on
// every store change (an edited record moves to the end, as the store re-appends it).

#include "logbook_records_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class L17SettingsController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(morvik::LogbookRecordsModel* cars READ cars CONSTANT)
  Q_PROPERTY(morvik::LogbookRecordsModel* companions READ companions CONSTANT)

 public:
  explicit L17SettingsController(QObject* parent = nullptr);
  explicit L17SettingsController(ApiProvider& store, QObject* parent = nullptr);

  LogbookRecordsModel* cars() { return &cars_; }
  LogbookRecordsModel* companions() { return &companions_; }

 private:
  void rebuild();

  ApiProvider& store_;
  LogbookRecordsModel cars_;
  LogbookRecordsModel companions_;
};

}  // namespace morvik
