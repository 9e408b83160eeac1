#pragma once

#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_learning_algorithm_compartment.h"
#include "models/v2_student.h"

#include <QString>

// The days after which a question falls back a compartment: the forgetting days of the last
// compartment of the learner's school, as a decimal number; empty without a learner (null),
// without compartments or without days on the last one.
QString learningAlgoTimeText(const V2Student* student);
