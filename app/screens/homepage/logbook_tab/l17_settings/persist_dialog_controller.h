#pragma once
// The car and the companion dialog: two fields read once from the record when the dialog opens,
// validated when saving as they stand (no trimming), one save at a time; the saved record's id
// goes to the opener before the dialog closes, a failure to the error dialog with the input kept.
// A save the offline queue keeps closes the dialog like one the server took (the record stands
// in under its pending id) and goes on to the error dialog, which says it is saved for later.

#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqmlregistration.h>

namespace morvik {

class ApiProvider;

class PersistDialogController : public ActionController {
  Q_OBJECT
  QML_ELEMENT
  // A car (licence plate, display name) or a companion (first name, surname).
  Q_PROPERTY(bool car READ car NOTIFY changed)
  Q_PROPERTY(bool editing READ editing NOTIFY changed)
  Q_PROPERTY(QString first READ first WRITE setFirst NOTIFY changed)
  Q_PROPERTY(QString second READ second WRITE setSecond NOTIFY changed)
  Q_PROPERTY(QString firstError READ firstError NOTIFY changed)
  Q_PROPERTY(QString secondError READ secondError NOTIFY changed)
  Q_PROPERTY(bool saving READ saving NOTIFY changed)

 public:
  static constexpr int kMinPlateLength = 4;

  explicit PersistDialogController(QObject* parent = nullptr);
  explicit PersistDialogController(ApiProvider& store, QObject* parent = nullptr);

  // Reads the record with that id (empty: a new one) into the fields.
  Q_INVOKABLE void openCar(const QString& carId);
  Q_INVOKABLE void openCompanion(const QString& companionId);

  bool car() const { return car_; }
  bool editing() const { return !recordId_.isEmpty(); }
  QString first() const { return first_; }
  void setFirst(const QString& text);
  QString second() const { return second_; }
  void setSecond(const QString& text);
  QString firstError() const { return firstError_; }
  QString secondError() const { return secondError_; }
  bool saving() const { return saving_; }

  // Upper-cases a typed plate, character by character; the cursor stays.
  Q_INVOKABLE QString upperCased(const QString& text) const;
  // Validates, then sends unless a save is under way.
  Q_INVOKABLE void save();

 signals:
  void changed();
  // The server's record; then the dialog closes.
  void persisted(const QString& recordId);
  void closeRequested();

 private:
  bool validate();
  static QCoro::Task<> send(QPointer<PersistDialogController> self, ApiProvider& store, bool car, QString recordId,
                            QString first, QString second);

  ApiProvider& store_;
  bool car_ = true;
  QString recordId_;
  QString first_;
  QString second_;
  QString firstError_;
  QString secondError_;
  bool saving_ = false;
};

}  // namespace morvik
