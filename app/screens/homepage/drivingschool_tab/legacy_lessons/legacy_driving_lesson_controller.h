/*
 * Declares the object that QML binds to for one driving lesson, with C++ accessors to its record,
 * store and selection. Most properties are computed from appointment_ and the store when read, so
 * a change to either must be followed by the notify signals. The employee rows are a stored copy
 * instead, which showEmployees() has to refill.
 */
#pragma once
// The driving lesson page: its details from the lesson a calendar handed over, one signature per
// teacher and per learner (one of them at a time on the pad), and the learners' views.

#include "course_lesson_rows.h"
#include "lesson_appointment.h"
#include "lesson_page_rules.h"
#include "lesson_page_store.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace morvik::lessons {

class LegacyDrivingLessonController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant appointment READ appointment WRITE setAppointment NOTIFY appointmentChanged)
  // "Lesson is null", or empty when the page shows.
  Q_PROPERTY(QString errorText READ errorText NOTIFY detailsChanged)
  Q_PROPERTY(QString dateText READ dateText NOTIFY detailsChanged)
  Q_PROPERTY(QString timeText READ timeText NOTIFY detailsChanged)
  // Empty when the plates are not shown.
  Q_PROPERTY(QString plates READ plates NOTIFY detailsChanged)
  Q_PROPERTY(bool showLocation READ showLocation NOTIFY detailsChanged)
  Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY detailsChanged)
  Q_PROPERTY(QString locationName READ locationName NOTIFY detailsChanged)
  Q_PROPERTY(bool employeeView READ employeeView NOTIFY detailsChanged)
  Q_PROPERTY(QString employeeInfo READ employeeInfo NOTIFY detailsChanged)
  Q_PROPERTY(bool hasEmployeeInfo READ hasEmployeeInfo NOTIFY detailsChanged)
  Q_PROPERTY(QVariantList images READ images NOTIFY detailsChanged)
  Q_PROPERTY(QAbstractItemModel* employees READ employees CONSTANT)
  // { studentId, name } of each learner of the lesson.
  Q_PROPERTY(QVariantList students READ students NOTIFY appointmentChanged)

 public:
  explicit LegacyDrivingLessonController(QObject* parent = nullptr);
  // Keeps a reference, so the store must live longer than the controller.
  explicit LegacyDrivingLessonController(LessonPageStore& store, QObject* parent = nullptr);

  // The returned copy shares the lesson record, so signatures saved later show through it too.
  QVariant appointment() const { return QVariant::fromValue(appointment_); }
  void setAppointment(const QVariant& appointment);
  void setAppointment(LessonAppointment appointment);

  QString errorText() const { return lesson() ? QString() : QStringLiteral("Lesson is null"); }
  QString dateText() const;
  QString timeText() const;
  QString plates() const;
  bool showLocation() const;
  bool hasPlace() const { return position().has_value(); }
  QString locationName() const;
  bool employeeView() const { return store_.employeeView(); }
  QString employeeInfo() const;
  // Tests presence only: a stored empty text still counts as info.
  bool hasEmployeeInfo() const { return lesson() && lesson()->employeeInfo.has_value(); }
  QVariantList images() const;
  // The pointer stays the same for the controller's life, hence CONSTANT; only the rows change.
  QAbstractItemModel* employees() { return &employeeModel_; }
  QVariantList students() const;

  Q_INVOKABLE void select(const QString& signerIdOrCancel);
  Q_INVOKABLE void saveEmployeeSignature(const QString& employeeId, const QByteArray& drawing);
  Q_INVOKABLE void openMaps();

  std::optional<PlacePosition> position() const;
  // Null without a lesson. The pointer owns nothing, so don't hold it past a new appointment.
  DrivingLesson* lesson() const { return appointment_.drivingLesson.get(); }
  // A reference to the member: copy it to keep the record across a co_await, as runSignature()
  // does.
  const std::shared_ptr<DrivingLesson>& sharedLesson() const { return appointment_.drivingLesson; }
  LessonPageStore& store() const { return store_; }
  // An unknown id counts as not selected.
  bool selected(const QString& signerId) const { return selection_.value(signerId, false); }

 signals:
  void appointmentChanged();
  void detailsChanged();
  void selectionChanged();
  void failed(const QVariantMap& failure);

 private:
  void showEmployees();
  // Static with a QPointer, so the running coroutine does not rely on a live this.
  static QCoro::Task<> runSignature(QPointer<LegacyDrivingLessonController> self, QString employeeId,
                                    QByteArray drawing);

  LessonPageStore& store_;
  LessonAppointment appointment_;
  // Holds teachers and learners together, so one signer at most is selected across both.
  SignerSelection selection_;
  SignerModel employeeModel_;
};

}  // namespace morvik::lessons
