/*
 * Derives a step's state from its two check flags and its title from two designations, without
 * changing the step.
 */
#include "education_path_step_extension.h"

namespace EducationPathStepExtension {

bool isDone(const EducationPathStep& step) { return step.manuallyChecked || step.systemChecked; }

QString shownDesignation(const EducationPathStep& step) {
  return step.designation.value_or(step.extendedDesignation);
}

}  // namespace EducationPathStepExtension
