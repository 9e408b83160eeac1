#pragma once

#include "models/employee.h"

#include <QString>
#include <QStringView>

#include <vector>

// How the staff views show and find a colleague.
namespace EmployeeName {

// First name, one blank, surname; neither part trimmed or dropped.
QString name(const Employee& employee);

// Whether the shown name, in lower case, contains the search text in lower case. An empty
// search matches everyone.
bool matches(const Employee& employee, QStringView search);

// The colleagues that match the search, in the list's order; the pointers are into `colleagues`.
std::vector<const Employee*> filterColleagues(const std::vector<Employee>& colleagues, QStringView search);

}  // namespace EmployeeName
