#pragma once
// Everything a light or dark look sets apart from the toolkit's defaults. Colours that are
// absent leave the control's own default.

#include "color_scheme.h"

#include <QString>

#include <optional>

namespace morvik {

struct TextStyle {
  double size = 14;
  int weight = 400;
  double letterSpacing = 0;
  std::optional<double> lineHeight;  // a multiple of the size
  color::Argb color = 0;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The Material Design 3 type scale, with the styles the themes change.
struct TextTheme {
  TextStyle displayLarge, displayMedium, displaySmall;
  TextStyle headlineLarge, headlineMedium, headlineSmall;
  TextStyle titleLarge, titleMedium, titleSmall;
  TextStyle bodyLarge, bodyMedium, bodySmall;
  TextStyle labelLarge, labelMedium, labelSmall;
};

enum class PageTransition { zoom };

struct AppTheme {
  ColorScheme colorScheme;
  QString fontFamily;  // empty: the toolkit's default family
  QString fontFamilyFallback = QStringLiteral("Roboto");
  bool material3 = true;

  color::Argb primaryColor = 0;
  // Text and icons in the primary's hue at body size: the primary itself where it reads on the
  // page and the cards, else a tone of it that does.
  color::Argb primaryForeground = 0;
  color::Argb secondaryHeaderColor = 0;
  color::Argb cardColor = 0;
  double cardElevation = 0;
  color::Argb scaffoldBackgroundColor = 0;
  std::optional<color::Argb> iconColor;
  std::optional<color::Argb> navigationBarBackground;

  struct {
    color::Argb background = 0;
    std::optional<color::Argb> foreground;
  } filledButton;
  color::Argb textButtonForeground = 0;
  struct {
    color::Argb foreground = 0;
    color::Argb outline = 0;
    double outlineWidth = 1;
  } outlinedButton;
  color::Argb chipCheckmarkColor = 0;

  // The wave header's figures (the goal's gauge, its percentage and "geschafft"): they stand on
  // the primary and on the waves of the page's colour below it, and read on both.
  struct {
    color::Argb foreground = 0;
    color::Argb track = 0;  // the gauge's ring behind its value
  } waveHeader;

  struct {
    bool filled = false;
    color::Argb fillColor = 0;
    std::optional<color::Argb> hintColor;
    double borderRadius = 8;  // an underline without stroke
    bool floatingLabelAtStart = true;
    bool dense = false;
  } inputDecoration;

  struct {
    double horizontalPadding = 24;
    double verticalPadding = 0;
  } listTile;

  PageTransition pageTransition = PageTransition::zoom;

  struct {
    color::Argb background = 0;
    color::Argb iconColor = 0;
    bool centerTitle = true;
    TextStyle titleStyle;
  } appBar;

  TextStyle dialogTitleStyle;
  TextTheme textTheme;
};

}  // namespace morvik
