/*
 * Reduces a goal's settings lists to the short lists of the patch body and copies percentage and
 * target date unchanged.
 */
#include "models/learning/goal_patch.h"

#include "models/v2_goal_exam_model_setting.h"
#include "models/v2_weekday.h"

V2StudentGoalPatch goalPatchFrom(const V2Goal& goal) {
  V2StudentGoalPatch patch;
  patch.percentage = goal.percentage;
  patch.targetDate = goal.targetDate;
  for (const auto& day : goal.notificationWeekdays) {
    if (day.selected && !patch.selectedNotificationWeekdays.contains(day.weekday)) {
      patch.selectedNotificationWeekdays.append(day.weekday);
    }
  }
  for (const auto& setting : goal.examModelSettings) {
    // The contains check keeps the first of equal entries: studied models 7, 4, 7 give 7, 4.
    if (setting.currentlyStudying && !patch.currentlyStudyingExamModelIDs.contains(setting.examModelID)) {
      patch.currentlyStudyingExamModelIDs.append(setting.examModelID);
    }
  }
  return patch;
}
