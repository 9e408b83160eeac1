#pragma once
// The edition and the white label of the build, fixed once at start-up: the school record of
// "assets/flavor/driving-school.json" (its colour schemes replace the built-in ones) and the
// banner and logo pictures of the edition.

#include "asset_bundle.h"
#include "flavor.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace morvik {

enum class WhitelabelImageMode { nuvra, png, svg };

QString whitelabelImageModeToString(WhitelabelImageMode mode);  // "WhitelabelImageMode.svg"

struct WhitelabelState {
  // The school record as read from the asset; absent in a plain edition.
  std::optional<nlohmann::ordered_json> drivingSchool;
  WhitelabelImageMode bannerMode = WhitelabelImageMode::nuvra;
  WhitelabelImageMode logoMode = WhitelabelImageMode::nuvra;
};

// Chooses the edition, reads the school asset and replaces the built-in colour schemes with
// its own. A broken asset is printed and leaves the built-in values; a plain edition has none.
WhitelabelState loadWhitelabel(const AssetBundle& assets, FlavorHolder& flavorHolder, const QString& edition);

// The process-wide state; loadWhitelabel() fills it from the app's assets.
void loadWhitelabel();
const WhitelabelState& whitelabel();

inline constexpr char kWhitelabelSchoolAsset[] = "assets/flavor/driving-school.json";

}  // namespace morvik
