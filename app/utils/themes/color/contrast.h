#pragma once
// WCAG contrast ratios between L* tones, and the tones that reach a given ratio.

namespace morvik::color {

double ratioOfTones(double toneA, double toneB);
// The lightest or darkest tone that has at least the ratio against the tone; -1 when none can.
double lighterTone(double tone, double ratio);
double darkerTone(double tone, double ratio);
// The same, falling back to 100 and 0.
double lighterToneUnsafe(double tone, double ratio);
double darkerToneUnsafe(double tone, double ratio);

}  // namespace morvik::color
