#pragma once
// Behind a learner's appointments: the learner's details, requested once, and the calendar
// source of the lessons and exams they hold.

#include "calendar_data_source.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morvik {

class TeacherStudentAppointmentsController : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QString studentId READ studentId WRITE setStudentId NOTIFY changed)
  // "loading", "failed", "empty" or "ready".
  Q_PROPERTY(QString state READ state NOTIFY changed)
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(QObject* source READ source NOTIFY changed)

 public:
  using QObject::QObject;

  QString studentId() const { return studentId_; }
  // Once: the details are requested for the first id.
  void setStudentId(const QString& id);
  QString state() const { return state_; }
  QString error() const { return error_; }
  QObject* source() const { return source_.get(); }

 signals:
  void changed();

 private:
  QCoro::Task<> load(QString id);

  QString studentId_;
  QString state_ = u"loading"_qs;
  QString error_;
  std::shared_ptr<NuvraCalendarDataSource> source_;
};

}  // namespace morvik
