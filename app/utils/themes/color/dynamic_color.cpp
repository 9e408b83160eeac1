/*
 * Turns the tone a role prefers into the one it is shown with. A role in a pair is settled
 * together with its partner; any other role has its background resolved first, by recursion, and
 * leaves its own tone only when a contrast or mid-tone rule demands it. Chains of backgrounds must
 * end at a role without one, since a cycle would recurse without end.
 */
#include "dynamic_color.h"

#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace morvik::color {
namespace {

bool tonePrefersLightForeground(double tone) { return std::round(tone) < 60.0; }

// The tone with the ratio against the background, on the side the background favours.
double foregroundTone(double backgroundTone, double ratio) {
  const double lighter = lighterToneUnsafe(backgroundTone, ratio);
  const double darker = darkerToneUnsafe(backgroundTone, ratio);
  // Either option may be the 100 or 0 fallback, so the ratios reached are measured again before
  // choosing.
  const double lighterRatio = ratioOfTones(lighter, backgroundTone);
  const double darkerRatio = ratioOfTones(darker, backgroundTone);
  if (tonePrefersLightForeground(backgroundTone)) {
    const bool negligibleDifference =
        std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
    return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference ? lighter : darker;
  }
  return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

double tonePassing(const DynamicColor& color, const DynamicScheme& scheme, double backgroundTone) {
  const double initial = color.tone(scheme);
  return ratioOfTones(backgroundTone, initial) >= color.contrastRatio
             ? initial
             : foregroundTone(backgroundTone, color.contrastRatio);
}

double pairedTone(const DynamicColor& self, const DynamicScheme& scheme) {
  // Both tones are worked out whichever member asks, so the two answers agree only while the
  // members share a background. That background is called without a null check and must be set on
  // every paired role.
  const ToneDeltaPair& pair = *self.pair;
  const DynamicColor& roleA = pair.roleA(scheme);
  const DynamicColor& roleB = pair.roleB(scheme);
  const double backgroundTone = self.background(scheme).resolvedTone(scheme);
  const bool aIsNearer = pair.polarity == TonePolarity::nearer ||
                         (pair.polarity == TonePolarity::lighter && !scheme.isDark) ||
                         (pair.polarity == TonePolarity::darker && scheme.isDark);
  const DynamicColor& nearer = aIsNearer ? roleA : roleB;
  const DynamicColor& farther = aIsNearer ? roleB : roleA;
  // The farther role is the lighter one in a dark scheme and the darker one in a light scheme;
  // multiplying by direction makes the wanted gap positive in both.
  const double direction = scheme.isDark ? 1.0 : -1.0;
  const double delta = pair.delta;

  double nearTone = tonePassing(nearer, scheme, backgroundTone);
  double farTone = tonePassing(farther, scheme, backgroundTone);
  if ((farTone - nearTone) * direction < delta) {
    // The farther tone gives way first, and the nearer one only if the clamp eats into the gap: in
    // a light scheme with near 5 and delta 10, far becomes 0 and near then becomes 10.
    farTone = std::clamp(nearTone + delta * direction, 0.0, 100.0);
    if ((farTone - nearTone) * direction < delta) nearTone = std::clamp(farTone - delta * direction, 0.0, 100.0);
  }
  // Tones from 50 to 59 contrast poorly with both black and white.
  const auto leaveAwkwardZone = [&] {
    // In a light scheme with delta 10, near 55 and far 45 become 49 and 39.
    nearTone = direction > 0 ? 60.0 : 49.0;
    farTone = direction > 0 ? std::max(farTone, nearTone + delta * direction)
                            : std::min(farTone, nearTone + delta * direction);
  };
  if (nearTone >= 50.0 && nearTone < 60.0) {
    leaveAwkwardZone();
  } else if (farTone >= 50.0 && farTone < 60.0) {
    // Without stayTogether the farther tone moves alone, which can only widen the gap, so the
    // delta still holds.
    if (pair.stayTogether)
      leaveAwkwardZone();
    else
      farTone = direction > 0 ? 60.0 : 49.0;
  }
  // Members are told apart by address, so a copy of the nearer role would be given the farther
  // tone.
  return &self == &nearer ? nearTone : farTone;
}

}  // namespace

double DynamicColor::resolvedTone(const DynamicScheme& scheme) const {
  if (pair) return pairedTone(*this, scheme);
  if (!background) return tone(scheme);

  const double backgroundTone = background(scheme).resolvedTone(scheme);
  double answer = tonePassing(*this, scheme, backgroundTone);
  if (isBackground && answer >= 50.0 && answer < 60.0)
    answer = ratioOfTones(49.0, backgroundTone) >= contrastRatio ? 49.0 : 60.0;
  if (!secondBackground) return answer;

  const double secondTone = secondBackground(scheme).resolvedTone(scheme);
  const double upper = std::max(backgroundTone, secondTone);
  const double lower = std::min(backgroundTone, secondTone);
  if (ratioOfTones(upper, answer) >= contrastRatio && ratioOfTones(lower, answer) >= contrastRatio) return answer;
  // A tone lighter than the upper background by the ratio also clears the lower one, and the
  // reverse holds for dark, so one solve per side is enough.
  const double lightOption = lighterTone(upper, contrastRatio);
  const double darkOption = darkerTone(lower, contrastRatio);
  if (tonePrefersLightForeground(backgroundTone) || tonePrefersLightForeground(secondTone))
    return lightOption < 0 ? 100.0 : lightOption;
  if ((lightOption >= 0) != (darkOption >= 0)) return lightOption >= 0 ? lightOption : darkOption;
  return darkOption < 0 ? 0.0 : darkOption;
}

}  // namespace morvik::color
