#pragma once
// The icon and description of an exam model on its selection card. Until the exam-model
// information table exists: no icon, and the model's first abbreviation.

#include "models/v2_exam_model.h"

#include <QString>

namespace morvik {

struct ExamModelInfo {
  QString iconPath;
  QString description;
};

ExamModelInfo additionalInfo(const V2ExamModel& examModel);

}  // namespace morvik
