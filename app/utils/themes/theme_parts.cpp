/*
 * Copies the plain values of a colour scheme and a text theme into the QObject properties that QML
 * binds to. ThemeColors and ThemeTextStyle overwrite their own fields and emit changed() last, so
 * the objects stay the same and bindings on them stay attached. ThemeTextTheme emits nothing
 * itself: it passes each entry to the matching child style, and that child announces the change.
 */
#include "theme_parts.h"

namespace morvik {

// Each role has its own line, and one left out would keep its old colour when the scheme changes.
// fromRgba() takes the alpha from the top byte, where QColor's constructor from a QRgb would make
// the colour opaque: 0x80291D1B becomes red 41, green 29, blue 27 with alpha 128.
void ThemeColors::apply(const ColorScheme& scheme) {
  primary_ = QColor::fromRgba(scheme.primary);
  onPrimary_ = QColor::fromRgba(scheme.onPrimary);
  primaryContainer_ = QColor::fromRgba(scheme.primaryContainer);
  onPrimaryContainer_ = QColor::fromRgba(scheme.onPrimaryContainer);
  primaryFixed_ = QColor::fromRgba(scheme.primaryFixed);
  primaryFixedDim_ = QColor::fromRgba(scheme.primaryFixedDim);
  onPrimaryFixed_ = QColor::fromRgba(scheme.onPrimaryFixed);
  onPrimaryFixedVariant_ = QColor::fromRgba(scheme.onPrimaryFixedVariant);
  secondary_ = QColor::fromRgba(scheme.secondary);
  onSecondary_ = QColor::fromRgba(scheme.onSecondary);
  secondaryContainer_ = QColor::fromRgba(scheme.secondaryContainer);
  onSecondaryContainer_ = QColor::fromRgba(scheme.onSecondaryContainer);
  secondaryFixed_ = QColor::fromRgba(scheme.secondaryFixed);
  secondaryFixedDim_ = QColor::fromRgba(scheme.secondaryFixedDim);
  onSecondaryFixed_ = QColor::fromRgba(scheme.onSecondaryFixed);
  onSecondaryFixedVariant_ = QColor::fromRgba(scheme.onSecondaryFixedVariant);
  tertiary_ = QColor::fromRgba(scheme.tertiary);
  onTertiary_ = QColor::fromRgba(scheme.onTertiary);
  tertiaryContainer_ = QColor::fromRgba(scheme.tertiaryContainer);
  onTertiaryContainer_ = QColor::fromRgba(scheme.onTertiaryContainer);
  tertiaryFixed_ = QColor::fromRgba(scheme.tertiaryFixed);
  tertiaryFixedDim_ = QColor::fromRgba(scheme.tertiaryFixedDim);
  onTertiaryFixed_ = QColor::fromRgba(scheme.onTertiaryFixed);
  onTertiaryFixedVariant_ = QColor::fromRgba(scheme.onTertiaryFixedVariant);
  error_ = QColor::fromRgba(scheme.error);
  onError_ = QColor::fromRgba(scheme.onError);
  errorContainer_ = QColor::fromRgba(scheme.errorContainer);
  onErrorContainer_ = QColor::fromRgba(scheme.onErrorContainer);
  surface_ = QColor::fromRgba(scheme.surface);
  onSurface_ = QColor::fromRgba(scheme.onSurface);
  surfaceDim_ = QColor::fromRgba(scheme.surfaceDim);
  surfaceBright_ = QColor::fromRgba(scheme.surfaceBright);
  surfaceContainerLowest_ = QColor::fromRgba(scheme.surfaceContainerLowest);
  surfaceContainerLow_ = QColor::fromRgba(scheme.surfaceContainerLow);
  surfaceContainer_ = QColor::fromRgba(scheme.surfaceContainer);
  surfaceContainerHigh_ = QColor::fromRgba(scheme.surfaceContainerHigh);
  surfaceContainerHighest_ = QColor::fromRgba(scheme.surfaceContainerHighest);
  onSurfaceVariant_ = QColor::fromRgba(scheme.onSurfaceVariant);
  outline_ = QColor::fromRgba(scheme.outline);
  outlineVariant_ = QColor::fromRgba(scheme.outlineVariant);
  shadow_ = QColor::fromRgba(scheme.shadow);
  scrim_ = QColor::fromRgba(scheme.scrim);
  inverseSurface_ = QColor::fromRgba(scheme.inverseSurface);
  onInverseSurface_ = QColor::fromRgba(scheme.onInverseSurface);
  inversePrimary_ = QColor::fromRgba(scheme.inversePrimary);
  surfaceTint_ = QColor::fromRgba(scheme.surfaceTint);
  // One signal serves all roles, so it waits until the last one is set; a binding that combines
  // two roles then doesn't meet one old and one new. It is sent even if the scheme is the same as
  // before.
  emit changed();
}

void ThemeTextStyle::apply(const TextStyle& style, const QStringList& families) {
  // Starts from a fresh font, so that no attribute of the old one lives on.
  font_ = QFont();
  font_.setFamilies(families);
  // QFont takes whole pixels only: 14.4 becomes 14 and 14.5 becomes 15.
  font_.setPixelSize(qRound(style.size));
  font_.setWeight(static_cast<QFont::Weight>(style.weight));
  // Absolute spacing adds this many pixels between letters; the percentage mode would read the
  // same number as a share of the normal spacing.
  font_.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
  color_ = QColor::fromRgba(style.color);
  // A style without a line height gets the factor 1.0, which leaves the spacing as it is.
  lineHeight_ = style.lineHeight.value_or(1.0);
  emit changed();
}

// The styles are made once, as children of this object, which deletes them with itself. The
// pointers aren't reassigned afterwards, as their CONSTANT properties require.
ThemeTextTheme::ThemeTextTheme(QObject* parent)
    : QObject(parent),
      displayLarge_(new ThemeTextStyle(this)),
      displayMedium_(new ThemeTextStyle(this)),
      displaySmall_(new ThemeTextStyle(this)),
      headlineLarge_(new ThemeTextStyle(this)),
      headlineMedium_(new ThemeTextStyle(this)),
      headlineSmall_(new ThemeTextStyle(this)),
      titleLarge_(new ThemeTextStyle(this)),
      titleMedium_(new ThemeTextStyle(this)),
      titleSmall_(new ThemeTextStyle(this)),
      bodyLarge_(new ThemeTextStyle(this)),
      bodyMedium_(new ThemeTextStyle(this)),
      bodySmall_(new ThemeTextStyle(this)),
      labelLarge_(new ThemeTextStyle(this)),
      labelMedium_(new ThemeTextStyle(this)),
      labelSmall_(new ThemeTextStyle(this)) {}

// Each style signals as soon as it is filled, so a handler run by displayLarge's signal still
// finds the old labelSmall.
void ThemeTextTheme::apply(const TextTheme& text, const QStringList& families) {
  displayLarge_->apply(text.displayLarge, families);
  displayMedium_->apply(text.displayMedium, families);
  displaySmall_->apply(text.displaySmall, families);
  headlineLarge_->apply(text.headlineLarge, families);
  headlineMedium_->apply(text.headlineMedium, families);
  headlineSmall_->apply(text.headlineSmall, families);
  titleLarge_->apply(text.titleLarge, families);
  titleMedium_->apply(text.titleMedium, families);
  titleSmall_->apply(text.titleSmall, families);
  bodyLarge_->apply(text.bodyLarge, families);
  bodyMedium_->apply(text.bodyMedium, families);
  bodySmall_->apply(text.bodySmall, families);
  labelLarge_->apply(text.labelLarge, families);
  labelMedium_->apply(text.labelMedium, families);
  labelSmall_->apply(text.labelSmall, families);
}

}  // namespace morvik

#include "moc_theme_parts.cpp"
