/*
 * Pure functions that map counts, sizes, picture modes and the edition to what the sign-in frame
 * shows.
 */
#include "sign_in_frame.h"

#include <algorithm>

namespace morvik {

// The delay accumulates: three parts on a base of 400 give 600, 650 and 700. Zero parts give an
// empty list.
QList<int> staggeredFadeInDelays(int parts, int baseDelayMs) {
  QList<int> delays;
  int delay = baseDelayMs;
  for (int i = 0; i < parts; ++i) {
    delay += i == 0 ? 200 : 50;
    delays << delay;
  }
  return delays;
}

// The comparison is strict: 800 by 599 is not wide, 800 by 600 is.
bool isWideSignInWindow(double width, double height) { return std::min(width, height) > 599; }

AppBannerPicture appBannerPicture(WhitelabelImageMode logo, WhitelabelImageMode banner) {
  if (logo == WhitelabelImageMode::svg) return {u"assets/flavor/Logo.svg"_qs, true};
  if (logo == WhitelabelImageMode::png) return {u"assets/flavor/Logo.png"_qs, false};
  if (banner == WhitelabelImageMode::svg) return {u"assets/flavor/Banner.svg"_qs, true};
  if (banner == WhitelabelImageMode::png) return {u"assets/flavor/Banner.png"_qs, false};
  // Also an SVG, yet not tinted: only the edition's own SVGs are.
  return {u"assets/logo_white.svg"_qs, false};
}

bool confirmationShowsProductLogo(const WhitelabelState& whitelabel) { return !whitelabel.drivingSchool; }

QString editionSlogan(Flavor flavor) {
  switch (flavor) {
    case Flavor::nuvra:
      return u"Dein Weg zum Führerschein"_qs;
    case Flavor::vallomir:
      return u"Sicher ans Steuer"_qs;
    case Flavor::doskel:
      return u"Lernen, fahren, bestehen"_qs;
    default:
      return {};
  }
}

}  // namespace morvik
