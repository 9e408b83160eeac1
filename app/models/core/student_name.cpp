/*
 * Builds display texts from a learner's stored fields, joining only the address parts that are not
 * null.
 */
#include "student_name.h"

#include <QStringList>

namespace StudentName {

QString name(const Student& student) { return student.firstname + u' ' + student.surname; }

std::optional<QString> address(const Student& student) {
  if (!student.street && !student.city && !student.postalCode) return std::nullopt;
  QStringList parts;
  // An apartment number counts only beside a street: street "Elm 5", apartment "3" and city "Bonn"
  // give "Elm 5 3, Bonn".
  if (student.street)
    parts.append(student.apartmentNumber ? *student.street + u' ' + *student.apartmentNumber : *student.street);
  if (student.city || student.postalCode) {
    QStringList place;
    if (student.postalCode) place.append(*student.postalCode);
    if (student.city) place.append(*student.city);
    parts.append(place.join(u' '));
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace StudentName
