/*
 * Works out how questions spread over the grades, both as whole percentages and as one weighted
 * mean. Percentages stay at their old value until updateValues runs, so it has to follow any
 * change to the question lists.
 */
#include "grades.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace morvik {

void GradesContainer::updateValues() {
  qsizetype total = 0;
  for (const Grade& grade : grades) total += qsizetype(grade.questions.size());
  // Without questions there is nothing to share out, and the division below would be by zero.
  if (total == 0) {
    for (Grade& grade : grades) grade.percentage = 0;
    return;
  }
  std::vector<qint64> floors(grades.size());
  std::vector<double> fractions(grades.size());
  qint64 sum = 0;
  for (size_t i = 0; i < grades.size(); ++i) {
    const double raw = double(grades[i].questions.size()) * 100.0 / double(total);
    floors[i] = qint64(std::floor(raw));
    fractions[i] = raw - double(floors[i]);
    sum += floors[i];
  }
  std::vector<size_t> order(grades.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal fractions favour the grade listed first.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return fractions[a] > fractions[b]; });
  // Three grades of one question each have floors of 33 and a sum of 99; the first gets the
  // missing point, giving 34, 33, 33.
  for (qint64 k = 0; k < 100 - sum && k < qint64(order.size()); ++k) ++floors[order[k]];
  for (size_t i = 0; i < grades.size(); ++i) grades[i].percentage = double(floors[i]);
}

namespace ListGrade {

QList<double> percentages(const std::vector<Grade>& grades) {
  QList<double> values;
  for (const Grade& grade : grades) values.append(grade.percentage);
  return values;
}

qsizetype questionsCount(const std::vector<Grade>& grades) {
  qsizetype count = 0;
  for (const Grade& grade : grades) count += qsizetype(grade.questions.size());
  return count;
}

double totalPercentage(const std::vector<Grade>& grades) {
  const size_t n = grades.size();
  const qsizetype count = questionsCount(grades);
  if (n == 0 || count == 0) return 0;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    // Five grades weigh 1, 0.75, 0.5, 0.25 and 0.
    const double weight = n > 1 ? double(n - 1 - i) / double(n - 1) : 0.0;
    sum += weight * double(grades[i].questions.size());
  }
  return sum / double(count) * 100.0;
}

}  // namespace ListGrade
}  // namespace morvik
