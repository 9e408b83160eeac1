#pragma once
// What the level maths read of the school's learning algorithm: the regular compartments (the
// ladder of levels) and their forgetting periods.

#include "models/v2_learning_algorithm.h"
#include "models/v2_learning_algorithm_compartment.h"

#include <QList>

#include <vector>

namespace DrivingSchoolColors {

// The compartments of type "compartment", in the school's order (level 0 first).
std::vector<const V2LearningAlgorithmCompartment*> regularCompartments(const V2LearningAlgorithm& algorithm);
// The regular compartments' forgetting days in list order, those without a value left out.
// The entry at position maxLevel - L applies at level L.
QList<qint64> forgettingList(const V2LearningAlgorithm& algorithm);
// How far back answers count: the forgetting days of all regular compartments plus 10.
qint64 forgetAnswersAfterDays(const V2LearningAlgorithm& algorithm);

}  // namespace DrivingSchoolColors
