#pragma once
// The grade cards as the views list them, in the theme's compartment colours.

#include "grade_cards_figures.h"

#include "provider/learning/compartment_colors.h"

#include <QVariant>

#include <vector>

namespace morvik {

// title, color, percentage, questionCount, regular (false: "Nie beantwortet"), first, last
std::vector<std::vector<QVariant>> gradeCardRows(const std::vector<GradeCardFigures>& cards,
                                                 const V2LearningAlgorithm& algorithm, const CardTheme& theme);

}  // namespace morvik
