#pragma once
// The icon and short description of an exam model, from a built-in table keyed by the model's
// first abbreviation (as received). Descriptions follow the current language at each call.

#include "models/v2_exam_model.h"

#include <QString>

namespace morvik {

enum class ExamModelIcon {
  graduationCap,
  motorcycle,
  car,
  vehicleWithTrailer,
  lorry,
  bus,
  tractor,
  moped,
  forklift,
  robotArm,
  openBook,
  slideShow,
  shield,
  plusSign,
  calendarPage,
  gavel,
  bookmark,
  upwardArrow,
  briefcase,
  info,
  unknown,
};

struct ExamModelInfo {
  ExamModelIcon icon = ExamModelIcon::unknown;
  QString iconPath;  // path data on a 24 x 24 grid, as PathIcon draws it
  QString description;
  // The description before the text lookup, for views that look it up as the language changes;
  // not translatable: shown as it is (a model outside the table shows its abbreviation).
  QString descriptionSource;
  bool translatable = true;
};

QString examModelIconPath(ExamModelIcon icon);
ExamModelInfo additionalInfo(const V2ExamModel& examModel);
// The table's symbol for a model or licence-class abbreviation; empty when it is not listed.
QString examModelIconPathFor(const QString& abbreviation);

}  // namespace morvik
