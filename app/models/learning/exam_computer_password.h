#pragma once

#include "models/v2_exam_computer.h"

#include <QString>

// Takes the supervisor's password out of a freshly read exam computer, for its one use (the
// station's password verifier), so the record held afterwards carries no password at all.
// Gives the empty text when the computer has none.
QString takeAdminPassword(V2ExamComputer& computer);
