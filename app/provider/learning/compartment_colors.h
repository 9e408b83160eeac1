#pragma once
// The colours of the school's compartments as the views paint them: the compartment's light or
// dark colour blended over the theme's card colour, with red, orange and green where the
// school defines too few compartments. The caller passes the theme's card colour and mode.

#include "utils/themes/color/color_math.h"

#include "models/v2_driving_school.h"
#include "models/v2_learning_algorithm.h"
#include "models/v2_learning_algorithm_compartment.h"

#include <vector>

namespace morvik {

inline constexpr color::Argb kFallbackRed = 0xFFFF3B30;
inline constexpr color::Argb kFallbackOrange = 0xFFFF9500;
inline constexpr color::Argb kFallbackGreen = 0xFF34C759;

struct CardTheme {
  morvik::color::Argb cardColor = 0xFFFFFFFF;
  bool light = true;
};

}  // namespace morvik

namespace CompartmentColor {
morvik::color::Argb color(const V2LearningAlgorithmCompartment& compartment, const morvik::CardTheme& theme);
}  // namespace CompartmentColor

namespace DrivingSchoolColors {
// Top level first, so index g belongs to grade g.
std::vector<morvik::color::Argb> regularCompartmentsColors(const V2LearningAlgorithm& algorithm, const morvik::CardTheme& theme);
// The colour of the compartment whose level band holds the percentage (bands rounded up).
morvik::color::Argb gradeColor(const V2LearningAlgorithm& algorithm, double percentage, const morvik::CardTheme& theme);
}  // namespace DrivingSchoolColors

namespace V2DrivingSchoolExtension {
morvik::color::Argb red(const V2DrivingSchool& school, const morvik::CardTheme& theme);
morvik::color::Argb orange(const V2DrivingSchool& school, const morvik::CardTheme& theme);
morvik::color::Argb green(const V2DrivingSchool& school, const morvik::CardTheme& theme);
}  // namespace V2DrivingSchoolExtension
