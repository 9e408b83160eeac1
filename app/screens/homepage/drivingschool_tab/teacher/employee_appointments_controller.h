#pragma once
// Behind the employee's "Termine": the signed-in account's employee record and the calendar
// source of that employee's appointments.

#include "calendar_data_source.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class EmployeeAppointmentsController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool hasEmployee READ hasEmployee CONSTANT)
  // The calendar's source; null without an employee.
  Q_PROPERTY(QObject* source READ source CONSTANT)

 public:
  explicit EmployeeAppointmentsController(QObject* parent = nullptr);

  bool hasEmployee() const { return source_ != nullptr; }
  QObject* source() const { return source_.get(); }

 private:
  std::shared_ptr<NuvraCalendarDataSource> source_;
};

// Behind a colleague's calendar: the source of that colleague's appointments.
class ColleagueCalendarController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString employeeId READ employeeId WRITE setEmployeeId NOTIFY sourceChanged)
  Q_PROPERTY(QObject* source READ source NOTIFY sourceChanged)

 public:
  using QObject::QObject;

  QString employeeId() const { return employeeId_; }
  // Once: a later id is ignored.
  void setEmployeeId(const QString& id);
  QObject* source() const { return source_.get(); }

 signals:
  void sourceChanged();

 private:
  QString employeeId_;
  std::shared_ptr<NuvraCalendarDataSource> source_;
};

}  // namespace morvik
