/*
 * Requests a learner's details once and wraps them in a calendar source. The first id starts
 * load(), which ends in "failed", "empty" or "ready" and announces that with changed().
 */
#include "teacher_student_appointments_controller.h"

#include "provider/api/api_provider.h"

#include "models/student.h"

#include <QLoggingCategory>
#include <QPointer>

namespace morvik {

Q_LOGGING_CATEGORY(lcStudentAppointments, "morvik.student_appointments")

void TeacherStudentAppointmentsController::setStudentId(const QString& id) {
  // An empty id does not use up the single request; once an id is set, others are ignored, even
  // after a failure.
  if (!studentId_.isEmpty() || id.isEmpty()) return;
  studentId_ = id;
  emit changed();
  load(id);
}

QCoro::Task<> TeacherStudentAppointmentsController::load(QString id) {
  QPointer<TeacherStudentAppointmentsController> self(this);
  std::shared_ptr<Student> details;
  try {
    details = std::make_shared<Student>(co_await ApiProvider::instance().getEmployeeStudentDetails(id));
  } catch (const std::exception& failure) {
    qCWarning(lcStudentAppointments) << "loading the student's details failed:" << failure.what();
    if (!self) co_return;
    self->state_ = u"failed"_qs;
    self->error_ = QString::fromUtf8(failure.what());
    emit self->changed();
    co_return;
  }
  if (!self) co_return;
  if (details->id.isEmpty()) {
    self->state_ = u"empty"_qs;
  } else {
    // The id is checked above because details is null after this move. The source is set before
    // changed(), so whoever sees "ready" finds it.
    self->source_ = std::make_shared<StudentCalendarDataSource>(std::move(details));
    self->state_ = u"ready"_qs;
  }
  emit self->changed();
}

}  // namespace morvik

#include "moc_teacher_student_appointments_controller.cpp"
