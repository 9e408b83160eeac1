/*
 * Sorts questions into equal percentage bands, one per regular compartment, then walks the
 * algorithm's compartments to make a card from each band and one for the unanswered questions.
 */
#include "grade_cards_figures.h"

#include "provider/learning/grades.h"
#include "provider/learning/learning_algorithm_rules.h"

#include <cmath>

namespace morvik {

std::vector<GradeCardFigures> gradeCardsFigures(const std::vector<V2Question*>& questions,
                                                const std::unordered_map<qint64, double>& questionPercentages,
                                                const std::unordered_set<qint64>& answeredQuestionIds,
                                                const V2LearningAlgorithm& algorithm) {
  const auto regular = DrivingSchoolColors::regularCompartments(algorithm);
  const int n = int(regular.size());
  GradesContainer container{size_t(n)};
  std::unordered_set<qint64> taken;
  std::vector<V2Question*> neverAnswered;
  qsizetype graded = 0;
  for (V2Question* question : questions) {
    if (!answeredQuestionIds.contains(question->id))
      neverAnswered.push_back(question);
    // A question listed twice is graded once.
    if (!taken.insert(question->id).second)
      continue;
    const auto found = questionPercentages.find(question->id);
    const double p = found == questionPercentages.end() ? 0 : found->second;
    // Tries the highest band first, and grades[0] is the highest. With five bands, 45 percent
    // fails 80 and 60 but reaches 40, so i is 2 and the question goes to grades[2].
    for (int i = n - 1; i >= 0; --i) {
      if (p >= double(i) / n * 100) {
        container.grades[size_t(n - 1 - i)].questions.push_back(question);
        ++graded;
        break;
      }
    }
  }
  container.updateValues();

  std::vector<GradeCardFigures> cards;
  int k = 0;
  for (const V2LearningAlgorithmCompartment& compartment : algorithm.compartments) {
    if (compartment.type == u"never_answered") {
      // Measured against the graded questions, with a guard against dividing by zero: 1 unanswered
      // to 3 graded gives 33.
      const int share = graded == 0 ? 0 : int(std::round(double(neverAnswered.size()) / double(graded) * 100));
      cards.push_back({&compartment, 0, share, neverAnswered});
    } else if (compartment.type == u"compartment") {
      ++k;
      // Positions count from the lowest band, so of five, k = 1 reads grades[4].
      Grade& grade = container.grades[size_t(n - k)];
      cards.push_back({&compartment, k, int(grade.percentage), grade.questions});
    }
  }
  return cards;
}

// Shares 20, 30, 50 give 20, 50. Comparing i + 1 keeps an empty list from wrapping size() - 1
// round.
std::vector<double> gaugeRunningSums(const std::vector<double>& percentages) {
  std::vector<double> sums;
  double sum = 0;
  for (size_t i = 0; i + 1 < percentages.size(); ++i)
    sums.push_back(sum += percentages[i]);
  return sums;
}

}  // namespace morvik
