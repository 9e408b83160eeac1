#pragma once

#include "models/v2_driving_school.h"

#include <QString>

namespace V2DrivingSchoolExtension {

// The name the views show for the school: the white label's "name_in_app" as stored when it
// holds more than white space, else the school's name.
QString displayName(const V2DrivingSchool& school);

}  // namespace V2DrivingSchoolExtension
