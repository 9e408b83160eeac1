#pragma once
// The body that stores the learner's goal as the goal settings hold it.

#include "models/v2_goal.h"
#include "models/v2_student_goal_patch.h"

// Days with reminders on and exam models in the goal, each named once, in the goal's order.
V2StudentGoalPatch goalPatchFrom(const V2Goal& goal);
