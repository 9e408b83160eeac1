/*
 * Turns a school's regular compartments into colours to paint. Each lookup picks a compartment
 * from the list of regularCompartments, whose front serves as red and whose back serves as green,
 * and CompartmentColor::color mixes its light or dark colour with the card colour.
 */
#include "compartment_colors.h"

#include "learning_algorithm_rules.h"

#include "utils/themes/color_parsing.h"

#include <cmath>

namespace morvik {
namespace {

using Argb = color::Argb;

constexpr double kBlend = 0.85;

// Moves 85 percent of the way to the second value: 255 towards 55 gives 255 - 170 = 85. The result
// stays between the two inputs, so it fits its byte and cannot spill into the next channel.
int blendChannel(int from, int to) { return int(std::lround(from + (to - from) * kBlend)); }

color::Argb blend(color::Argb from, color::Argb to) {
  // Alpha is blended like the colour channels.
  const auto channel = [&](int shift) { return Argb(blendChannel((from >> shift) & 0xFF, (to >> shift) & 0xFF)) << shift; };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

std::vector<const V2LearningAlgorithmCompartment*> regularOf(const V2DrivingSchool& school) {
  if (!school.learningAlgorithm) return {};
  return DrivingSchoolColors::regularCompartments(*school.learningAlgorithm);
}

}  // namespace
}  // namespace morvik

using morvik::CardTheme;
using morvik::color::Argb;

namespace CompartmentColor {
Argb color(const V2LearningAlgorithmCompartment& compartment, const CardTheme& theme) {
  return morvik::blend(theme.cardColor, morvik::hexToColor(theme.light ? compartment.colorLight : compartment.colorDark));
}
}  // namespace CompartmentColor

namespace DrivingSchoolColors {

std::vector<Argb> regularCompartmentsColors(const V2LearningAlgorithm& algorithm, const CardTheme& theme) {
  std::vector<Argb> colors;
  const auto regular = regularCompartments(algorithm);
  for (auto it = regular.rbegin(); it != regular.rend(); ++it) colors.push_back(CompartmentColor::color(**it, theme));
  return colors;
}

Argb gradeColor(const V2LearningAlgorithm& algorithm, double percentage, const CardTheme& theme) {
  const auto regular = regularCompartments(algorithm);
  if (regular.empty()) return morvik::kFallbackGreen;
  const double n = double(regular.size());
  for (size_t i = 0; i < regular.size(); ++i)
    if (percentage <= 100.0 / (n - 1) * double(i)) return CompartmentColor::color(*regular[i], theme);
  return CompartmentColor::color(*regular.back(), theme);
}

}  // namespace DrivingSchoolColors

namespace V2DrivingSchoolExtension {

Argb red(const V2DrivingSchool& school, const CardTheme& theme) {
  const auto regular = morvik::regularOf(school);
  return regular.empty() ? morvik::kFallbackRed : CompartmentColor::color(*regular.front(), theme);
}

Argb orange(const V2DrivingSchool& school, const CardTheme& theme) {
  const auto regular = morvik::regularOf(school);
  // The second compartment is orange, so a school with exactly two gets the same colour for orange
  // and green.
  return regular.size() < 2 ? morvik::kFallbackOrange : CompartmentColor::color(*regular[1], theme);
}

Argb green(const V2DrivingSchool& school, const CardTheme& theme) {
  const auto regular = morvik::regularOf(school);
  return regular.empty() ? morvik::kFallbackGreen : CompartmentColor::color(*regular.back(), theme);
}

}  // namespace V2DrivingSchoolExtension
