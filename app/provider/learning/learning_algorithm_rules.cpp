/*
 * Reads the ladder of levels and its forgetting periods out of an algorithm; the other two
 * functions build on regularCompartments, whose pointers refer into the algorithm passed in.
 */
#include "learning_algorithm_rules.h"

namespace DrivingSchoolColors {

std::vector<const V2LearningAlgorithmCompartment*> regularCompartments(const V2LearningAlgorithm& algorithm) {
  std::vector<const V2LearningAlgorithmCompartment*> regular;
  for (const V2LearningAlgorithmCompartment& compartment : algorithm.compartments)
    if (compartment.type == u"compartment") regular.push_back(&compartment);
  return regular;
}

QList<qint64> forgettingList(const V2LearningAlgorithm& algorithm) {
  QList<qint64> days;
  for (const V2LearningAlgorithmCompartment* compartment : regularCompartments(algorithm))
    if (compartment->forgettingDays) days.append(*compartment->forgettingDays);
  return days;
}

qint64 forgetAnswersAfterDays(const V2LearningAlgorithm& algorithm) {
  // Periods of 7, 14 and 30 days give 10 + 51 = 61.
  qint64 sum = 10;
  for (qint64 days : forgettingList(algorithm)) sum += days;
  return sum;
}

}  // namespace DrivingSchoolColors
