/*
 * Follows the learner's data to the last compartment and returns an empty text at the first
 * missing link.
 */
#include "learning_algo_time.h"

QString learningAlgoTimeText(const V2Student* student) {
  if (!student || !student->drivingSchool || !student->drivingSchool->learningAlgorithm) return {};
  const auto& compartments = student->drivingSchool->learningAlgorithm->compartments;
  if (compartments.empty() || !compartments.back().forgettingDays) return {};
  return QString::number(*compartments.back().forgettingDays);
}
