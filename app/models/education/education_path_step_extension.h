#pragma once

#include "models/education_path_step.h"

#include <QString>

// What the education overview reads from a step beyond its fields.
namespace EducationPathStepExtension {

// Checked by hand or by the system.
bool isDone(const EducationPathStep& step);

// "designation", or "extended_designation" where the step has none (null, not empty).
QString shownDesignation(const EducationPathStep& step);

}  // namespace EducationPathStepExtension
