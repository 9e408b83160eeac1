#pragma once
// Turns a white-label colour scheme (the JSON form of a V2ColorScheme) into a colour scheme.
// No role is generated from a seed; a role whose text can't be read takes the built-in
// scheme's role of that brightness.

#include "color_scheme.h"

#include <nlohmann/json.hpp>

namespace morvik {

struct V2MaterialBridge {
  static ColorScheme toMaterial(const nlohmann::ordered_json& colorScheme, Brightness brightness = Brightness::light);
};

}  // namespace morvik
