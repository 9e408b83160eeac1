#pragma once
// The "Termine" sub-tab: the appointment list over the store's education view, and the pull to
// refresh that reloads the view and the learner together.

#include "education_calendar_model.h"
#include "education_page_controller.h"

namespace morvik {

class StudentAppointmentsController : public EducationPageController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(morvik::EducationCalendarModel* calendar READ calendar CONSTANT)

 public:
  explicit StudentAppointmentsController(QObject* parent = nullptr);
  explicit StudentAppointmentsController(ApiProvider& store, QObject* parent = nullptr);

  EducationCalendarModel* calendar() { return &calendar_; }

  // Reloads the education view and the learner side by side, `busy` until both have ended; a
  // failure goes to failed().
  void refresh() override;

 private:
  void update() override;

  EducationCalendarModel calendar_;
};

}  // namespace morvik
