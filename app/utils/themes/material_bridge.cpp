/*
 * Looks up each role's text in the JSON scheme, parses it to a colour and fills the gaps from the
 * built-in scheme of the same brightness, so the result has a colour for every role however
 * incomplete the input is.
 */
#include "material_bridge.h"

#include "built_in_color_schemes.h"
#include "color_parsing.h"

#include <QLoggingCategory>
#include <QStringList>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcBridge, "morvik.theme")

QString fieldText(const nlohmann::ordered_json& scheme, std::string_view key) {
  // A scheme that isn't an object, a missing key and a value that isn't a string all end as an
  // empty string.
  if (!scheme.is_object()) return {};
  const auto it = scheme.find(key);
  if (it == scheme.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

ColorScheme V2MaterialBridge::toMaterial(const nlohmann::ordered_json& colorScheme, Brightness brightness) {
  const ColorScheme fallback = brightness == Brightness::dark ? builtInDarkScheme() : builtInLightScheme();
  ColorScheme result;
  result.brightness = brightness;
  // Gathered over the loop so that a bad scheme logs one warning, not one per role.
  QStringList unreadable;
  for (const ColorRole& role : kColorRoles) {
    const std::optional<color::Argb> parsed = parseColor(fieldText(colorScheme, role.jsonKey));
    if (!parsed) unreadable.append(QLatin1String(role.jsonKey.data(), role.jsonKey.size()));
    result.*role.member = parsed.value_or(fallback.*role.member);
  }
  if (!unreadable.isEmpty())
    qCWarning(lcBridge) << "White-label colours not readable, built-in ones used for:" << unreadable.join(u", ");
  return result;
}

}  // namespace morvik
