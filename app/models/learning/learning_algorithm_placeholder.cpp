/*
 * Writes out the rules field by field, so that the values set here do not depend on the model's
 * own defaults. The compartments and the grade lists are empty, so code that reads their first
 * element must check for that while these rules are in use.
 */
#include "models/learning/learning_algorithm_placeholder.h"

#include "models/v2_learning_algorithm_compartment.h"

V2LearningAlgorithm placeholderLearningAlgorithm() {
  V2LearningAlgorithm rules;
  rules.name = QString();
  rules.maxLevelUpAmount = 1;
  rules.maxLevelUpDurationDays = 1;
  rules.penaltyAmount = 1;
  rules.penaltyLockDays = 1;
  rules.linkAdditionalQuestions = false;
  rules.compartments.clear();
  rules.legacyForgetAnswersAfterDays = 1;
  rules.legacyGradesAmount = 1;
  rules.legacyGradesColorsLight.clear();
  rules.legacyGradesColorsDark.clear();
  rules.legacyGradesColorsLerp = 0.0;
  rules.legacyPenaltyLockLevelDown = false;
  rules.legacyGradesTimePenalty.clear();
  rules.legacyTimeDecay = false;
  rules.legacyTimeDecayDurationDays = 1;
  rules.legacyTimeDecayStackDuration = false;
  return rules;
}
