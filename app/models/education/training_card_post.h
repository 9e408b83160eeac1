#pragma once

#include "models/employee_student_training_card_post.h"

#include <QtGlobal>

// A teacher's new value of a training-card topic; the training card sends no note.
EmployeeStudentTrainingCardPost trainingCardPost(qint64 amount);
