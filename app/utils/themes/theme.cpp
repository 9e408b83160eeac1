#include "theme.h"

#include "theme_builders.h"

#include <QFont>
#include <QJSEngine>

namespace morvik {
namespace {

QColor toColor(color::Argb argb) { return QColor::fromRgba(argb); }
QColor toColor(const std::optional<color::Argb>& argb) { return argb ? toColor(*argb) : QColor(); }

}  // namespace

Theme::Theme(QObject* parent) : QObject(parent) { apply(buildLightTheme()); }

Theme* Theme::instance() {
  static Theme* theme = new Theme;
  return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
  Theme* theme = instance();
  QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
  return theme;
}

void Theme::apply(const AppTheme& theme) {
  theme_ = theme;
  colors_.clear();
  for (const ColorRole& role : kColorRoles)
    colors_.insert(QString::fromLatin1(role.name.data(), role.name.size()), toColor(theme.colorScheme.*role.member));

  const TextTheme& t = theme.textTheme;
  const std::pair<const char*, const TextStyle*> styles[] = {
      {"displayLarge", &t.displayLarge},   {"displayMedium", &t.displayMedium},   {"displaySmall", &t.displaySmall},
      {"headlineLarge", &t.headlineLarge}, {"headlineMedium", &t.headlineMedium}, {"headlineSmall", &t.headlineSmall},
      {"titleLarge", &t.titleLarge},       {"titleMedium", &t.titleMedium},       {"titleSmall", &t.titleSmall},
      {"bodyLarge", &t.bodyLarge},         {"bodyMedium", &t.bodyMedium},         {"bodySmall", &t.bodySmall},
      {"labelLarge", &t.labelLarge},       {"labelMedium", &t.labelMedium},       {"labelSmall", &t.labelSmall},
  };
  text_.clear();
  for (const auto& [name, textStyle] : styles) text_.insert(QLatin1String(name), style(*textStyle));
  emit changed();
}

// A text style as QML uses it: a font (with the fallback family), a colour and a line height.
QVariantMap Theme::style(const TextStyle& textStyle) const {
  QFont font;
  QStringList families;
  if (!theme_.fontFamily.isEmpty()) families.append(theme_.fontFamily);
  families.append(theme_.fontFamilyFallback);
  font.setFamilies(families);
  font.setPixelSize(qRound(textStyle.size));
  font.setWeight(static_cast<QFont::Weight>(textStyle.weight));
  font.setLetterSpacing(QFont::AbsoluteSpacing, textStyle.letterSpacing);
  return {{QStringLiteral("font"), font},
          {QStringLiteral("color"), toColor(textStyle.color)},
          {QStringLiteral("lineHeight"), textStyle.lineHeight.value_or(1.0)}};
}

QColor Theme::primaryColor() const { return toColor(theme_.primaryColor); }
QColor Theme::secondaryHeaderColor() const { return toColor(theme_.secondaryHeaderColor); }
QColor Theme::scaffoldBackgroundColor() const { return toColor(theme_.scaffoldBackgroundColor); }
QColor Theme::iconColor() const { return toColor(theme_.iconColor); }

QVariantMap Theme::card() const {
  return {{QStringLiteral("color"), toColor(theme_.cardColor)}, {QStringLiteral("elevation"), theme_.cardElevation}};
}

QVariantMap Theme::navigationBar() const {
  return {{QStringLiteral("background"), toColor(theme_.navigationBarBackground)}};
}

QVariantMap Theme::filledButton() const {
  return {{QStringLiteral("background"), toColor(theme_.filledButton.background)},
          {QStringLiteral("foreground"), toColor(theme_.filledButton.foreground)}};
}

QVariantMap Theme::textButton() const { return {{QStringLiteral("foreground"), toColor(theme_.textButtonForeground)}}; }

QVariantMap Theme::outlinedButton() const {
  return {{QStringLiteral("foreground"), toColor(theme_.outlinedButton.foreground)},
          {QStringLiteral("outline"), toColor(theme_.outlinedButton.outline)},
          {QStringLiteral("outlineWidth"), theme_.outlinedButton.outlineWidth}};
}

QVariantMap Theme::chip() const { return {{QStringLiteral("checkmarkColor"), toColor(theme_.chipCheckmarkColor)}}; }

QVariantMap Theme::inputDecoration() const {
  const auto& input = theme_.inputDecoration;
  return {{QStringLiteral("filled"), input.filled},
          {QStringLiteral("fillColor"), toColor(input.fillColor)},
          {QStringLiteral("hintColor"), toColor(input.hintColor)},
          {QStringLiteral("borderRadius"), input.borderRadius},
          {QStringLiteral("floatingLabelAtStart"), input.floatingLabelAtStart},
          {QStringLiteral("dense"), input.dense}};
}

QVariantMap Theme::listTile() const {
  return {{QStringLiteral("horizontalPadding"), theme_.listTile.horizontalPadding},
          {QStringLiteral("verticalPadding"), theme_.listTile.verticalPadding}};
}

QVariantMap Theme::appBar() const {
  return {{QStringLiteral("background"), toColor(theme_.appBar.background)},
          {QStringLiteral("iconColor"), toColor(theme_.appBar.iconColor)},
          {QStringLiteral("centerTitle"), theme_.appBar.centerTitle},
          {QStringLiteral("title"), style(theme_.appBar.titleStyle)}};
}

QVariantMap Theme::dialogTitle() const { return style(theme_.dialogTitleStyle); }

}  // namespace morvik
