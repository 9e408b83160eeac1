#pragma once
// One compartment's share of an exam model's questions, and the figures over a list of them.
// Grades are listed top level first: grade g holds the questions of level maxLevel - g.

#include "models/v2_question.h"

#include <QList>

#include <vector>

namespace morvik {

struct Grade {
  double percentage = 0;  // whole percent after updateValues
  std::vector<V2Question*> questions;  // each question once, in the order added
};

struct GradesContainer {
  std::vector<Grade> grades;

  explicit GradesContainer(size_t count) : grades(count) {}
  // Largest-remainder rounding, so the percentages add up to exactly 100.
  void updateValues();
};

namespace ListGrade {

QList<double> percentages(const std::vector<Grade>& grades);
qsizetype questionsCount(const std::vector<Grade>& grades);
// The mean of the questions' level percentages (0..100); 0 for a single grade.
double totalPercentage(const std::vector<Grade>& grades);

}  // namespace ListGrade
}  // namespace morvik
