#include "models/learning/exam_computer_password.h"

#include <utility>

QString takeAdminPassword(V2ExamComputer& computer) {
  // A null text when the answer held none (absent or null), a non-null one for "" itself: only
  // that means "no password", while a partial answer must leave the station's check as it is.
  std::optional<QString> taken = std::exchange(computer.adminPassword, std::nullopt);
  if (!taken) return QString();
  if (taken->isNull()) taken->reserve(1);
  return *std::move(taken);
}
