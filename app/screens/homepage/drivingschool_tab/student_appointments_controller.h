#pragma once
// The "Termine" sub-tab: the appointment list over the store's education view, and the pull to
// refresh that reloads the view and the learner together.

#include "education_calendar_model.h"
#include "widgets/nuvra/action_controller.h"

#include <QtQml/qqmlregistration.h>

namespace morvik {

class StudentAppointmentsController : public ActionController {
  Q_OBJECT
  QML_ELEMENT

  // The error page's message instead of the list; empty with a list.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  Q_PROPERTY(morvik::EducationCalendarModel* calendar READ calendar CONSTANT)

 public:
  explicit StudentAppointmentsController(QObject* parent = nullptr);
  explicit StudentAppointmentsController(ApiProvider& store, QObject* parent = nullptr);

  QString error() const { return error_; }
  EducationCalendarModel* calendar() { return &calendar_; }

  // Reloads the education view and the learner side by side, `busy` until both have ended; a
  // failure goes to failed().
  Q_INVOKABLE void refresh();

 signals:
  void changed();

 private:
  void update();

  ApiProvider& store_;
  EducationCalendarModel calendar_;
  QString error_;
};

// The message of the learner pages' error screen: "student is null", "education is null", or
// empty when both are there.
QString learnerPageError(const ApiProvider& store);
// Reloads the store's education view: the pull to refresh of the other sub-tabs.
QCoro::Task<> reloadEducation(ApiProvider* store);

}  // namespace morvik
