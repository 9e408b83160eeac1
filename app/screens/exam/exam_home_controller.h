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
  // The planned session greeted before its start, by id (a refresh rebuilds the list); empty
  // while no greeting is shown.
  Q_PROPERTY(QString greetingSession READ greetingSession NOTIFY greetingChanged)
  Q_PROPERTY(QString greetingName READ greetingName NOTIFY greetingChanged)
  // [{ label, iconPath }] of the greeting's exam models.
  Q_PROPERTY(QVariantList greetingModels READ greetingModels NOTIFY greetingChanged)

 public:
  explicit ExamHomeController(QObject* parent = nullptr);
  ExamHomeController(std::shared_ptr<ExamStationServices> services, QObject* parent = nullptr);

  QAbstractListModel* exams() { return &exams_; }
  QString logoUrl() const;
  QString greetingSession() const { return greetingSession_; }
  QString greetingName() const;
  QVariantList greetingModels() const;

  // Once per screen: the channel, German, the list, the station's current session cleared.
  Q_INVOKABLE void firstShow();
  // A screen above the home was closed: the greeting too.
  Q_INVOKABLE void returned();
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void openSettings();
  Q_INVOKABLE void powerOff();
  Q_INVOKABLE void manualExam();
  // A card: the birthday check when the station asks for it, else the greeting.
  Q_INVOKABLE void openExam(int row);
  Q_INVOKABLE void confirmBirthday(const QString& sessionId, QDate picked);
  // The picker's typed date ("dd.MM.yyyy", from 1 January 1900 to today); invalid: nothing.
  Q_INVOKABLE QDate pickableDate(const QString& typed) const;
  Q_INVOKABLE void closeGreeting();
  Q_INVOKABLE void startExam();

 signals:
  void examsChanged();
  void greetingChanged();
  // The greeting page is to be shown; and the greeted exam has left the list: it is to close.
  void greetingOpened();
  void greetedExamGone();
  void birthdayRequested(const QString& sessionId);
  void wrongBirthday();
  void nothingDrawn();

 private:
  void rebuild();
  void greet(const PlannedExam& exam);
  const PlannedExam* planned(const QString& sessionId) const;
  QCoro::Task<> fetchData();

  std::shared_ptr<ExamStationServices> services_;
  PlannedExamsModel exams_;
  QString greetingSession_;
  bool shown_ = false;
};

}  // namespace morvik
