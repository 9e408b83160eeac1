#pragma once
// How a list of questions spreads over the school's compartments: one card per compartment of
// the learning algorithm in list order ("Nie beantwortet" and "k. Fach"), with its questions and
// whole percentage.

#include "models/v2_learning_algorithm.h"
#include "models/v2_question.h"

#include <QString>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace morvik {

struct GradeCardFigures {
  const V2LearningAlgorithmCompartment* compartment = nullptr;  // whose colour the card wears
  int regularPosition = 0;  // k of "k. Fach" (1 = lowest); 0 for the never-answered card
  int percentage = 0;
  std::vector<V2Question*> questions;
};

std::vector<GradeCardFigures> gradeCardsFigures(const std::vector<V2Question*>& questions,
                                                const std::unordered_map<qint64, double>& questionPercentages,
                                                const std::unordered_set<qint64>& answeredQuestionIds,
                                                const V2LearningAlgorithm& algorithm);

// The ring of the module gauge: the running sums of the shares without the last one.
std::vector<double> gaugeRunningSums(const std::vector<double>& percentages);

}  // namespace morvik
