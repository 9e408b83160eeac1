#pragma once

#include "models/v2_learning_algorithm.h"

// The rules the app works with until the learner's driving school has been loaded: every limit
// and day count 1, every flag off, no compartments.
V2LearningAlgorithm placeholderLearningAlgorithm();
