#include "models/learning/exam_computer_password.h"

#include <utility>

QString takeAdminPassword(V2ExamComputer& computer) {
  return std::exchange(computer.adminPassword, std::nullopt).value_or(QString());
}
