/*
 * Keeps the theme shown, the target and the start of a fade, and passes what is shown to QML. Both
 * an immediate change and each step of a fade go through show(), which fills the style objects and
 * the property members and then signals once. A fade blends from the start to the target on each
 * animation tick, while the brightness and textOn() follow the target from the outset.
 */
#include "theme.h"

#include "theme_blend.h"
#include "readable_colors.h"
#include "theme_builders.h"

#include <QJSEngine>
#include <QVariantAnimation>

namespace morvik {
namespace {

QColor toColor(color::Argb argb) { return QColor::fromRgba(argb); }
// An absent colour becomes an invalid QColor, not a transparent one.
QColor toColor(const std::optional<color::Argb>& argb) { return argb ? toColor(*argb) : QColor(); }

}  // namespace

Theme::Theme(QObject* parent)
    : QObject(parent),
      colors_(new ThemeColors(this)),
      text_(new ThemeTextTheme(this)),
      appBarTitle_(new ThemeTextStyle(this)),
      dialogTitle_(new ThemeTextStyle(this)),
      transition_(new QVariantAnimation(this)) {
  transition_->setStartValue(0.0);
  transition_->setEndValue(1.0);
  transition_->setDuration(static_cast<int>(transitionDuration.count()));
  connect(transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
    show(blendThemes(transitionStart_, target_, progress.toDouble()));
  });
  // The last blend isn't enough: a colour that the target lacks but the start had ends there as
  // transparent. Showing the target itself makes it absent again.
  connect(transition_, &QVariantAnimation::finished, this, [this] { show(target_); });
  // Comes last because apply() uses the animation and the style objects created above.
  apply(buildLightTheme());
}

Theme* Theme::instance() {
  // Made at the first call and never deleted; it has no parent.
  static Theme* theme = new Theme;
  return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
  Theme* theme = instance();
  // Without this the QML engine could delete the object, which C++ callers share through
  // instance().
  QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
  return theme;
}

void Theme::apply(const AppTheme& theme) {
  // A fade still running would otherwise overwrite the new theme at its next tick. Stopping early
  // doesn't emit finished.
  transition_->stop();
  target_ = theme;
  show(theme);
}

void Theme::transitionTo(const AppTheme& theme) {
  transition_->stop();
  // What is shown may itself be a blend, so a fade interrupted halfway goes on from its present
  // colours without a jump.
  transitionStart_ = theme_;
  target_ = theme;
  emit changed();  // the brightness is the target's from the start
  transition_->start();
}

QColor Theme::textOn(const QColor& background) const {
  const color::Argb base = background.rgba();
  // Taken from the target so that the choice doesn't flip during a fade. A tie goes to onSurface.
  const color::Argb text = target_.colorScheme.onSurface, surface = target_.colorScheme.surface;
  return toColor(contrastRatio(text, base) >= contrastRatio(surface, base) ? text : surface);
}

void Theme::show(const AppTheme& theme) {
  theme_ = theme;
  QStringList families;
  // The theme's own family comes before the fallbacks; an empty name is left out of the list.
  if (!theme.fontFamily.isEmpty()) families.append(theme.fontFamily);
  families.append(theme.fontFamilyFallback);

  colors_->apply(theme.colorScheme);
  text_->apply(theme.textTheme, families);
  appBarTitle_->apply(theme.appBar.titleStyle, families);
  dialogTitle_->apply(theme.dialogTitleStyle, families);

  primaryColor_ = toColor(theme.primaryColor);
  primaryForeground_ = toColor(theme.primaryForeground);
  secondaryHeaderColor_ = toColor(theme.secondaryHeaderColor);
  scaffoldBackgroundColor_ = toColor(theme.scaffoldBackgroundColor);
  iconColor_ = toColor(theme.iconColor);
  cardColor_ = toColor(theme.cardColor);
  cardElevation_ = theme.cardElevation;
  navigationBarBackground_ = toColor(theme.navigationBarBackground);
  filledButtonBackground_ = toColor(theme.filledButton.background);
  filledButtonForeground_ = toColor(theme.filledButton.foreground);
  textButtonForeground_ = toColor(theme.textButtonForeground);
  outlinedButtonForeground_ = toColor(theme.outlinedButton.foreground);
  outlinedButtonOutline_ = toColor(theme.outlinedButton.outline);
  outlinedButtonOutlineWidth_ = theme.outlinedButton.outlineWidth;
  chipCheckmarkColor_ = toColor(theme.chipCheckmarkColor);
  waveForeground_ = toColor(theme.waveHeader.foreground);
  waveTrack_ = toColor(theme.waveHeader.track);
  inputFilled_ = theme.inputDecoration.filled;
  inputFillColor_ = toColor(theme.inputDecoration.fillColor);
  inputHintColor_ = toColor(theme.inputDecoration.hintColor);
  inputBorderRadius_ = theme.inputDecoration.borderRadius;
  inputDense_ = theme.inputDecoration.dense;
  listTileHorizontalPadding_ = theme.listTile.horizontalPadding;
  listTileVerticalPadding_ = theme.listTile.verticalPadding;
  appBarBackground_ = toColor(theme.appBar.background);
  appBarIconColor_ = toColor(theme.appBar.iconColor);
  appBarCenterTitle_ = theme.appBar.centerTitle;
  // Sent after all members are set, so that a binding that reads several of them gets values of
  // one look.
  emit changed();
}

}  // namespace morvik

#include "moc_theme.cpp"
