#pragma once
// The application's two looks, built from a colour scheme and a font family.

#include "app_theme.h"

#include <optional>

namespace morvik {

inline constexpr color::Argb kBuiltInDarkCardColor = 0xFF291D1B;

// Without a scheme the current kColorSchemeLight() / kColorSchemeDark() is used.
AppTheme buildLightTheme(const std::optional<ColorScheme>& scheme = std::nullopt, const QString& fontFamily = {});
AppTheme buildDarkTheme(const std::optional<ColorScheme>& scheme = std::nullopt, const QString& fontFamily = {},
                        bool oled = false);

// The Material Design 3 type scale in one colour.
TextTheme materialTextTheme(color::Argb color);

}  // namespace morvik
