#pragma once
// The logbook tab: the filter chips (incomplete, car, companion; all must hold), the count of
// drives missing a signature over all drives, and the drive cards of the drives that pass.
// Rebuilt on every store change and every filter change.

#include "logbook_choices_model.h"
#include "logbook_tab_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class LogbookTabController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // "student is null", "logbook is null", or empty when there is content.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  // The logbook holds drives at all (else the first-steps card is shown).
  Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY changed)
  Q_PROPERTY(bool hasCars READ hasCars NOTIFY changed)
  Q_PROPERTY(bool hasCompanions READ hasCompanions NOTIFY changed)
  Q_PROPERTY(int incompleteCount READ incompleteCount NOTIFY changed)
  Q_PROPERTY(bool incompleteOnly READ incompleteOnly WRITE setIncompleteOnly NOTIFY changed)
  // The chosen car's and companion's ids; empty for "Alle".
  Q_PROPERTY(QString selectedCar READ selectedCar NOTIFY changed)
  Q_PROPERTY(QString selectedCompanion READ selectedCompanion NOTIFY changed)
  // Raised by every filter change.
  Q_PROPERTY(int changeCounter READ changeCounter NOTIFY changed)
  Q_PROPERTY(morvik::LogbookChoicesModel* cars READ cars CONSTANT)
  Q_PROPERTY(morvik::LogbookChoicesModel* companions READ companions CONSTANT)
  Q_PROPERTY(morvik::LogbookTabModel* cards READ cards CONSTANT)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

 public:
  explicit LogbookTabController(QObject* parent = nullptr);
  explicit LogbookTabController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  bool hasEntries() const { return hasEntries_; }
  bool hasCars() const { return cars_.count() > 0; }
  bool hasCompanions() const { return companions_.count() > 0; }
  int incompleteCount() const { return incompleteCount_; }
  bool incompleteOnly() const { return incompleteOnly_; }
  QString selectedCar() const { return selectedCar_; }
  QString selectedCompanion() const { return selectedCompanion_; }
  int changeCounter() const { return changeCounter_; }
  LogbookChoicesModel* cars() { return &cars_; }
  LogbookChoicesModel* companions() { return &companions_; }
  LogbookTabModel* cards() { return &cards_; }
  bool refreshing() const { return refreshing_; }

  void setIncompleteOnly(bool incompleteOnly);
  // An empty id chooses "Alle".
  Q_INVOKABLE void chooseCar(const QString& carId);
  Q_INVOKABLE void chooseCompanion(const QString& companionId);
  // Pull-to-refresh: reads the logbook again; a failure leaves the list as it was.
  Q_INVOKABLE void refresh();

 signals:
  void changed();
  void refreshingChanged();

 private:
  void rebuild();
  void filterChanged();

  ApiProvider& store_;
  QString error_;
  bool hasEntries_ = false;
  int incompleteCount_ = 0;
  bool incompleteOnly_ = false;
  QString selectedCar_;
  QString selectedCompanion_;
  int changeCounter_ = 0;
  bool refreshing_ = false;
  LogbookChoicesModel cars_;
  LogbookChoicesModel companions_;
  LogbookTabModel cards_;
};

}  // namespace morvik
