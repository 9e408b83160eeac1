/*
 * Sets the edition, then looks for a school record among the assets. With one, its colour schemes
 * replace the built-in ones, and the picture files present decide the banner and logo modes. The
 * overload without arguments keeps the result in a process-wide state that whitelabel() hands out;
 * until then that state holds the defaults.
 */
#include "whitelabel.h"

#include "utils/themes/built_in_color_schemes.h"
#include "utils/themes/material_bridge.h"

#include <QLoggingCategory>

#include <cstdio>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcWhitelabel, "morvik.whitelabel")

WhitelabelState& state() {
  static WhitelabelState whitelabelState;
  return whitelabelState;
}

// Gives null for a missing key or a value that isn't an object. The pointer goes into the given
// JSON, so it lasts only as long as that does.
const nlohmann::ordered_json* objectAt(const nlohmann::ordered_json& json, const char* key) {
  if (!json.is_object()) return nullptr;
  const auto it = json.find(key);
  return it != json.end() && it->is_object() ? &*it : nullptr;
}

void readSchool(const AssetBundle& assets, WhitelabelState& result) {
  const QByteArray text = assets.read(QLatin1String(kWhitelabelSchoolAsset));
  nlohmann::ordered_json school = nlohmann::ordered_json::parse(text.constData(), text.constData() + text.size());
  if (!school.is_object()) throw std::runtime_error("driving-school.json: not a driving school record");
  // Stored before the colours are read: if a scheme throws, the school stays set, and so does a
  // light scheme already replaced.
  result.drivingSchool = school;
  const nlohmann::ordered_json* whiteLabel = objectAt(*result.drivingSchool, "white_label");
  if (!whiteLabel) return;
  if (const auto* light = objectAt(*whiteLabel, "light_color_scheme"))
    replaceColorSchemeLight(V2MaterialBridge::toMaterial(*light, Brightness::light));
  if (const auto* dark = objectAt(*whiteLabel, "dark_color_scheme"))
    replaceColorSchemeDark(V2MaterialBridge::toMaterial(*dark, Brightness::dark));
}

// The SVG wins when both files are there; with neither, the built-in picture is used.
WhitelabelImageMode imageMode(const AssetBundle& assets, const QString& name) {
  if (assets.exists(QStringLiteral("assets/flavor/%1.svg").arg(name))) return WhitelabelImageMode::svg;
  if (assets.exists(QStringLiteral("assets/flavor/%1.png").arg(name))) return WhitelabelImageMode::png;
  return WhitelabelImageMode::nuvra;
}

}  // namespace

QString whitelabelImageModeToString(WhitelabelImageMode mode) {
  switch (mode) {
    case WhitelabelImageMode::nuvra:
      return QStringLiteral("WhitelabelImageMode.nuvra");
    case WhitelabelImageMode::png:
      return QStringLiteral("WhitelabelImageMode.png");
    case WhitelabelImageMode::svg:
      return QStringLiteral("WhitelabelImageMode.svg");
  }
  return {};
}

WhitelabelState loadWhitelabel(const AssetBundle& assets, FlavorHolder& flavorHolder, const QString& edition) {
  // Done outside the try block, so a second load in the same process ends in FlavorAlreadySet
  // instead of being printed and passed over.
  flavorHolder.setAppFlavor(flavorFromName(edition));
  WhitelabelState result;
  if (!assets.exists(QLatin1String(kWhitelabelSchoolAsset))) {
    // A plain edition has no school asset: nothing is wrong.
    qCDebug(lcWhitelabel) << kWhitelabelSchoolAsset << "is not there: the edition has no white-label school";
    return result;
  }
  try {
    readSchool(assets, result);
  } catch (const std::exception& error) {
    // Start-up goes on with the built-in look.
    std::fprintf(stderr, "%s\n", error.what());
  }
  // Also true when the record was read but one of its schemes failed, so the school's pictures
  // still apply.
  if (result.drivingSchool) {
    result.bannerMode = imageMode(assets, QStringLiteral("Banner"));
    result.logoMode = imageMode(assets, QStringLiteral("Logo"));
  }
  return result;
}

void loadWhitelabel() { state() = loadWhitelabel(AssetBundle::app(), F::holder(), flavor()); }

const WhitelabelState& whitelabel() { return state(); }

}  // namespace morvik
