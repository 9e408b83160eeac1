/*
 * Checks how the numbers of questions per level become whole percentages and one overall
 * percentage. gradesOf fills each grade with pointers into a deque owned by the test, which must
 * outlive the grades.
 */
#include "provider/learning/grades.h"

#include <gtest/gtest.h>

#include <deque>

namespace morvik {
namespace {

// Grades holding these numbers of (distinct, otherwise unused) questions.
std::vector<Grade> gradesOf(const std::vector<int>& sizes, std::deque<V2Question>& storage) {
  std::vector<Grade> grades(sizes.size());
  // A deque keeps the addresses of its elements when it grows at the end; in a vector the stored
  // pointers would dangle.
  for (size_t g = 0; g < sizes.size(); ++g)
    for (int i = 0; i < sizes[g]; ++i) grades[g].questions.push_back(&storage.emplace_back());
  return grades;
}

struct RoundingCase {
  std::vector<int> sizes;
  QList<double> percentages;
};

class GradeRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(GradeRounding, AddsUpToOneHundredByLargestRemainder) {
  std::deque<V2Question> storage;
  GradesContainer container(0);
  container.grades = gradesOf(GetParam().sizes, storage);
  container.updateValues();
  EXPECT_EQ(ListGrade::percentages(container.grades), GetParam().percentages);
}

// Shares are rounded down and the missing points go to the largest remainders, earlier grades
// first on a tie. Seven equal grades get 14 each, 98 in all, so the first two become 15. Without
// questions all stay 0.
INSTANTIATE_TEST_SUITE_P(Grades, GradeRounding,
                         ::testing::Values(RoundingCase{{1, 1, 1}, {34, 33, 33}},
                                           RoundingCase{{2, 1, 0, 0}, {67, 33, 0, 0}},
                                           RoundingCase{{1, 1}, {50, 50}},
                                           RoundingCase{{0, 0, 0}, {0, 0, 0}},
                                           RoundingCase{{1, 2, 3, 4}, {10, 20, 30, 40}},
                                           RoundingCase{{1, 1, 1, 1, 1, 1, 1}, {15, 15, 14, 14, 14, 14, 14}}));

TEST(ListGrade, TotalPercentageIsTheMeanLevel) {
  std::deque<V2Question> storage;
  // The first grade is the top level: 3 questions at level 3 and 1 at level 0 give 9 of 12
  // possible steps, 75 %. A single grade has no steps and gives 0.
  EXPECT_DOUBLE_EQ(ListGrade::totalPercentage(gradesOf({3, 0, 0, 1}, storage)), 75);
  EXPECT_DOUBLE_EQ(ListGrade::totalPercentage(gradesOf({5}, storage)), 0);
  EXPECT_DOUBLE_EQ(ListGrade::totalPercentage(gradesOf({}, storage)), 0);
  EXPECT_EQ(ListGrade::questionsCount(gradesOf({3, 0, 0, 1}, storage)), 4);
}

}  // namespace
}  // namespace morvik
