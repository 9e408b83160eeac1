/*
 * Builds a colleague's shown name and searches a list by it; the search runs over the joined name,
 * so "na ko" finds "Ana Kovac" across the blank.
 */
#include "employee_name.h"

namespace EmployeeName {

QString name(const Employee& employee) { return employee.firstname + u' ' + employee.surname; }

bool matches(const Employee& employee, QStringView search) {
  return name(employee).toLower().contains(search.toString().toLower());
}

std::vector<const Employee*> filterColleagues(const std::vector<Employee>& colleagues, QStringView search) {
  std::vector<const Employee*> found;
  for (const Employee& colleague : colleagues) {
    if (matches(colleague, search)) found.push_back(&colleague);
  }
  return found;
}

}  // namespace EmployeeName
