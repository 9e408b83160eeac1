/*
 * Holds the live values behind the theme's QML bindings, with two ways of notifying. ThemeColors
 * and ThemeTextStyle keep their values in members, and one changed() signal covers all properties
 * of the object. ThemeTextTheme hands out fixed pointers to styles it owns, so a binding on a font
 * follows the signal of that style. The apply() methods copy from the plain structs and write
 * nothing back to them. Before the first apply() the colours are invalid QColors and the fonts are
 * default ones.
 */
#pragma once
// The parts of the Theme singleton: its colour roles and its text styles, as QML objects with
// typed properties. Theme fills them; they change together with it.

#include "app_theme.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>

namespace morvik {

// QML can read this type through a property but can't create it by name. A MEMBER property without
// READ or WRITE is writable too, so a colour assigned from QML would hold only until the next
// apply(). A new role needs a property, a field and a line in apply(); without the last it would
// stay an invalid colour.
class ThemeColors : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

  Q_PROPERTY(QColor primary MEMBER primary_ NOTIFY changed)
  Q_PROPERTY(QColor onPrimary MEMBER onPrimary_ NOTIFY changed)
  Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer_ NOTIFY changed)
  Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer_ NOTIFY changed)
  Q_PROPERTY(QColor primaryFixed MEMBER primaryFixed_ NOTIFY changed)
  Q_PROPERTY(QColor primaryFixedDim MEMBER primaryFixedDim_ NOTIFY changed)
  Q_PROPERTY(QColor onPrimaryFixed MEMBER onPrimaryFixed_ NOTIFY changed)
  Q_PROPERTY(QColor onPrimaryFixedVariant MEMBER onPrimaryFixedVariant_ NOTIFY changed)
  Q_PROPERTY(QColor secondary MEMBER secondary_ NOTIFY changed)
  Q_PROPERTY(QColor onSecondary MEMBER onSecondary_ NOTIFY changed)
  Q_PROPERTY(QColor secondaryContainer MEMBER secondaryContainer_ NOTIFY changed)
  Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer_ NOTIFY changed)
  Q_PROPERTY(QColor secondaryFixed MEMBER secondaryFixed_ NOTIFY changed)
  Q_PROPERTY(QColor secondaryFixedDim MEMBER secondaryFixedDim_ NOTIFY changed)
  Q_PROPERTY(QColor onSecondaryFixed MEMBER onSecondaryFixed_ NOTIFY changed)
  Q_PROPERTY(QColor onSecondaryFixedVariant MEMBER onSecondaryFixedVariant_ NOTIFY changed)
  Q_PROPERTY(QColor tertiary MEMBER tertiary_ NOTIFY changed)
  Q_PROPERTY(QColor onTertiary MEMBER onTertiary_ NOTIFY changed)
  Q_PROPERTY(QColor tertiaryContainer MEMBER tertiaryContainer_ NOTIFY changed)
  Q_PROPERTY(QColor onTertiaryContainer MEMBER onTertiaryContainer_ NOTIFY changed)
  Q_PROPERTY(QColor tertiaryFixed MEMBER tertiaryFixed_ NOTIFY changed)
  Q_PROPERTY(QColor tertiaryFixedDim MEMBER tertiaryFixedDim_ NOTIFY changed)
  Q_PROPERTY(QColor onTertiaryFixed MEMBER onTertiaryFixed_ NOTIFY changed)
  Q_PROPERTY(QColor onTertiaryFixedVariant MEMBER onTertiaryFixedVariant_ NOTIFY changed)
  Q_PROPERTY(QColor error MEMBER error_ NOTIFY changed)
  Q_PROPERTY(QColor onError MEMBER onError_ NOTIFY changed)
  Q_PROPERTY(QColor errorContainer MEMBER errorContainer_ NOTIFY changed)
  Q_PROPERTY(QColor onErrorContainer MEMBER onErrorContainer_ NOTIFY changed)
  Q_PROPERTY(QColor surface MEMBER surface_ NOTIFY changed)
  Q_PROPERTY(QColor onSurface MEMBER onSurface_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceDim MEMBER surfaceDim_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceBright MEMBER surfaceBright_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceContainerLowest MEMBER surfaceContainerLowest_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceContainerLow MEMBER surfaceContainerLow_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest_ NOTIFY changed)
  Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant_ NOTIFY changed)
  Q_PROPERTY(QColor outline MEMBER outline_ NOTIFY changed)
  Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant_ NOTIFY changed)
  Q_PROPERTY(QColor shadow MEMBER shadow_ NOTIFY changed)
  Q_PROPERTY(QColor scrim MEMBER scrim_ NOTIFY changed)
  Q_PROPERTY(QColor inverseSurface MEMBER inverseSurface_ NOTIFY changed)
  Q_PROPERTY(QColor onInverseSurface MEMBER onInverseSurface_ NOTIFY changed)
  Q_PROPERTY(QColor inversePrimary MEMBER inversePrimary_ NOTIFY changed)
  Q_PROPERTY(QColor surfaceTint MEMBER surfaceTint_ NOTIFY changed)

 public:
  using QObject::QObject;
  // Takes over the whole scheme at once and keeps no reference to it, so a later change to the
  // struct shows only after another call.
  void apply(const ColorScheme& scheme);

 signals:
  // Shared by all the colour properties: one emission makes the engine evaluate the bindings on
  // any of them again, even where the colour is the same.
  void changed();

 private:
  // The fields follow the order of the properties and of apply(), which makes a missing role easy
  // to spot. A name with "on" is the colour for text and icons drawn on the role it names, so
  // onPrimary_ goes on primary_.
  QColor primary_;
  QColor onPrimary_;
  QColor primaryContainer_;
  QColor onPrimaryContainer_;
  // Material Design 3 means the fixed roles to be the same in light and dark looks. Here they are
  // copied like the others, so keeping them equal is up to the scheme.
  QColor primaryFixed_;
  QColor primaryFixedDim_;
  QColor onPrimaryFixed_;
  QColor onPrimaryFixedVariant_;
  QColor secondary_;
  QColor onSecondary_;
  QColor secondaryContainer_;
  QColor onSecondaryContainer_;
  QColor secondaryFixed_;
  QColor secondaryFixedDim_;
  QColor onSecondaryFixed_;
  QColor onSecondaryFixedVariant_;
  QColor tertiary_;
  QColor onTertiary_;
  QColor tertiaryContainer_;
  QColor onTertiaryContainer_;
  QColor tertiaryFixed_;
  QColor tertiaryFixedDim_;
  QColor onTertiaryFixed_;
  QColor onTertiaryFixedVariant_;
  QColor error_;
  QColor onError_;
  QColor errorContainer_;
  QColor onErrorContainer_;
  QColor surface_;
  QColor onSurface_;
  QColor surfaceDim_;
  QColor surfaceBright_;
  // The five container tones run from least to most emphasis; nothing here checks that a scheme
  // keeps them in that order.
  QColor surfaceContainerLowest_;
  QColor surfaceContainerLow_;
  QColor surfaceContainer_;
  QColor surfaceContainerHigh_;
  QColor surfaceContainerHighest_;
  QColor onSurfaceVariant_;
  QColor outline_;
  QColor outlineVariant_;
  QColor shadow_;
  QColor scrim_;
  // For an element that should stand out by reversing the look, such as a dark bar on a light
  // page; inversePrimary_ is the accent colour on it.
  QColor inverseSurface_;
  QColor onInverseSurface_;
  QColor inversePrimary_;
  QColor surfaceTint_;
};

// One entry of the type scale, ready for a Text item. Font, colour and line height share one
// signal, so a new style is announced as a whole.
class ThemeTextStyle : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QFont font MEMBER font_ NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
  // A multiple of the font size, for Text.lineHeight.
  Q_PROPERTY(qreal lineHeight MEMBER lineHeight_ NOTIFY changed)

 public:
  using QObject::QObject;
  // The families come apart from the style because a text theme passes the same list to each of
  // its styles.
  void apply(const TextStyle& style, const QStringList& families);

 signals:
  void changed();

 private:
  QFont font_;
  QColor color_;
  // The same value that apply() uses for a style with no line height.
  qreal lineHeight_ = 1;
};

// Needs no changed() signal, since its pointers stay the same for its whole life: a binding on
// bodyLarge.font listens to the style object that bodyLarge returns.
class ThemeTextTheme : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(morvik::ThemeTextStyle* displayLarge READ displayLarge CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* displayMedium READ displayMedium CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* displaySmall READ displaySmall CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* headlineLarge READ headlineLarge CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* headlineMedium READ headlineMedium CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* headlineSmall READ headlineSmall CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* titleLarge READ titleLarge CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* titleMedium READ titleMedium CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* titleSmall READ titleSmall CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* bodyLarge READ bodyLarge CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* bodyMedium READ bodyMedium CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* bodySmall READ bodySmall CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* labelLarge READ labelLarge CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* labelMedium READ labelMedium CONSTANT)
  Q_PROPERTY(morvik::ThemeTextStyle* labelSmall READ labelSmall CONSTANT)

 public:
  explicit ThemeTextTheme(QObject* parent = nullptr);
  // Fills the existing styles in place. New objects would go unnoticed, because QML expects no
  // change from a CONSTANT property.
  void apply(const TextTheme& text, const QStringList& families);

  ThemeTextStyle* displayLarge() const { return displayLarge_; }
  ThemeTextStyle* displayMedium() const { return displayMedium_; }
  ThemeTextStyle* displaySmall() const { return displaySmall_; }
  ThemeTextStyle* headlineLarge() const { return headlineLarge_; }
  ThemeTextStyle* headlineMedium() const { return headlineMedium_; }
  ThemeTextStyle* headlineSmall() const { return headlineSmall_; }
  ThemeTextStyle* titleLarge() const { return titleLarge_; }
  ThemeTextStyle* titleMedium() const { return titleMedium_; }
  ThemeTextStyle* titleSmall() const { return titleSmall_; }
  ThemeTextStyle* bodyLarge() const { return bodyLarge_; }
  ThemeTextStyle* bodyMedium() const { return bodyMedium_; }
  ThemeTextStyle* bodySmall() const { return bodySmall_; }
  ThemeTextStyle* labelLarge() const { return labelLarge_; }
  ThemeTextStyle* labelMedium() const { return labelMedium_; }
  ThemeTextStyle* labelSmall() const { return labelSmall_; }

 private:
  // Children of this object, set in the constructor and valid as long as it lives, so the getters
  // need no null check. Callers must not delete them.
  ThemeTextStyle* displayLarge_;
  ThemeTextStyle* displayMedium_;
  ThemeTextStyle* displaySmall_;
  ThemeTextStyle* headlineLarge_;
  ThemeTextStyle* headlineMedium_;
  ThemeTextStyle* headlineSmall_;
  ThemeTextStyle* titleLarge_;
  ThemeTextStyle* titleMedium_;
  ThemeTextStyle* titleSmall_;
  ThemeTextStyle* bodyLarge_;
  ThemeTextStyle* bodyMedium_;
  ThemeTextStyle* bodySmall_;
  ThemeTextStyle* labelLarge_;
  ThemeTextStyle* labelMedium_;
  ThemeTextStyle* labelSmall_;
};

}  // namespace morvik
