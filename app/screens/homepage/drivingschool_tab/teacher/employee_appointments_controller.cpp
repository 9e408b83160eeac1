/*
 * Picks whose appointments a calendar shows, the signed-in employee's at construction or a
 * colleague's once an id arrives.
 */
#include "employee_appointments_controller.h"

#include "provider/api/api_provider.h"

#include "models/employee.h"
#include "models/user.h"

namespace morvik {

EmployeeAppointmentsController::EmployeeAppointmentsController(QObject* parent) : QObject(parent) {
  const auto& user = ApiProvider::instance().user();
  if (user && user->edges.employee) source_ = EmployeeCalendarDataSource::fromStore(user->edges.employee->id);
}

void ColleagueCalendarController::setEmployeeId(const QString& id) {
  // An empty id does not use up the single assignment, so a binding may start empty and fill
  // later.
  if (source_ || id.isEmpty()) return;
  employeeId_ = id;
  source_ = EmployeeCalendarDataSource::fromStore(id);
  emit sourceChanged();
}

}  // namespace morvik

#include "moc_employee_appointments_controller.cpp"
