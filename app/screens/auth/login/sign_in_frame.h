#pragma once
// The rules of the sign-in frame: when its parts fade in, when a window is wide, which picture
// the banner shows and the editions' slogans.

#include "utils/config/flavor.h"
#include "utils/config/whitelabel.h"

#include <QList>
#include <QString>

namespace morvik {

// Each part i starts after the base delay, + 200 ms for part 0 and + 50 ms for every further one.
QList<int> staggeredFadeInDelays(int parts, int baseDelayMs = 400);
inline constexpr int kStaggeredFadeInDurationMs = 800;

// Wide: the shorter side is more than 599 logical pixels.
bool isWideSignInWindow(double width, double height);

struct AppBannerPicture {
  QString asset;  // "assets/…"
  bool tinted = false;
};
// The logo comes before the banner, SVG before PNG; the product's white logo without either.
AppBannerPicture appBannerPicture(WhitelabelImageMode logo, WhitelabelImageMode banner);

// The confirmation page shows the product's logo when the edition has no white-label school,
// whatever pictures the edition ships.
bool confirmationShowsProductLogo(const WhitelabelState& whitelabel);

// The German source text of the edition's slogan; empty for the editions without one.
QString editionSlogan(Flavor flavor);

}  // namespace morvik
