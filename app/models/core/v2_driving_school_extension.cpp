/*
 * Chooses between two stored names, testing for the white label first so that a missing one is
 * never dereferenced.
 */
#include "v2_driving_school_extension.h"

#include "models/v2_white_label.h"

namespace V2DrivingSchoolExtension {

QString displayName(const V2DrivingSchool& school) {
  if (school.whiteLabel && !school.whiteLabel->nameInApp.toString().trimmed().isEmpty()) return school.whiteLabel->nameInApp;
  return school.name;
}

}  // namespace V2DrivingSchoolExtension
