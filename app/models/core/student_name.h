#pragma once

#include "models/student.h"

#include <QString>

#include <optional>

// The derived texts of a learner that the staff views show.
namespace StudentName {

// First name, one blank, surname; neither part trimmed or dropped.
QString name(const Student& student);

// The postal address on one line ("street apartment, postal code city"); null when street,
// city and postal code are all null. Only null counts as missing: an empty text is a part.
std::optional<QString> address(const Student& student);

}  // namespace StudentName
