#pragma once
// The exam home: the planned exams of this station, the live channel's refreshes, the
// password-guarded settings and sign-off, the birthday check and the greeting before a start.

#include "action_controller.h"
#include "exam_station_services.h"
#include "planned_exams_model.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QVariantList>

#include <memory>

namespace morvik {

// Whether a picked date is the birthday: year, month and day compared in local time.
bool isBirthday(const DateTime& birthday, QDate picked);

class ExamHomeController : public ActionController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractListModel* exams READ exams CONSTANT)
  Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY examsChanged)
  // The greeting of the exam about to start; -1 while none is shown.
  Q_PROPERTY(int greetingRow READ greetingRow NOTIFY greetingChanged)
  Q_PROPERTY(QString greetingName READ greetingName NOTIFY greetingChanged)
  // [{ label, iconPath }] of the greeting's exam models.
  Q_PROPERTY(QVariantList greetingModels READ greetingModels NOTIFY greetingChanged)

 public:
  explicit ExamHomeController(QObject* parent = nullptr);
  ExamHomeController(std::shared_ptr<ExamStationServices> services, QObject* parent = nullptr);

  QAbstractListModel* exams() { return &exams_; }
  QString logoUrl() const;
  int greetingRow() const { return greetingRow_; }
  QString greetingName() const;
  QVariantList greetingModels() const;

  // Once per screen: the channel, German, the list, the station's current session cleared.
  Q_INVOKABLE void firstShow();
  // A screen above the home was closed.
  Q_INVOKABLE void returned();
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void openSettings();
  Q_INVOKABLE void powerOff();
  Q_INVOKABLE void manualExam();
  // A card: the birthday check when the station asks for it, else the greeting.
  Q_INVOKABLE void openExam(int row);
  Q_INVOKABLE void confirmBirthday(int row, QDate picked);
  // The picker's typed date ("dd.MM.yyyy", from 1 January 1900 to today); invalid: nothing.
  Q_INVOKABLE QDate pickableDate(const QString& typed) const;
  Q_INVOKABLE void closeGreeting();
  Q_INVOKABLE void startExam();

 signals:
  void examsChanged();
  void greetingChanged();
  void birthdayRequested(int row);
  void wrongBirthday();
  void nothingDrawn();

 private:
  void rebuild();
  void greet(int row);
  QCoro::Task<> fetchData();

  std::shared_ptr<ExamStationServices> services_;
  PlannedExamsModel exams_;
  int greetingRow_ = -1;
  bool shown_ = false;
};

}  // namespace morvik
