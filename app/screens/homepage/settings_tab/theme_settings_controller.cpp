/*
 * Joins the preference holders and the store behind one QML object. Reads go straight to the
 * holders, so no copy of a preference is kept here. A choice is checked, handed to its holder as
 * an action, and comes back to the view through the holder's own signal, which is forwarded as
 * changed(). The brightness is the one value held here; the view sets it, and the previews depend
 * on it.
 */
#include "theme_settings_controller.h"

#include "models/core/v2_driving_school_extension.h"
#include "models/v2_driving_school.h"
#include "models/v2_white_label.h"

namespace morvik {

// The values fill the struct by position, so their order must follow its fields. They are
// references, and the holders must outlive each controller using them.
ThemeSettingsHolders ThemeSettingsHolders::app() {
  return {themePreferenceProvider(),    themeFontPreferenceProvider(), themeUseWhitelabelPreferenceProvider(),
          desktopLayoutOptionsProvider(), questionScreenTtsProvider(), questionScreenSymbolPreferenceProvider()};
}

ThemeSettingsController::ThemeSettingsController(QObject* parent)
    : ThemeSettingsController(ApiProvider::instance(), ThemeSettingsHolders::app(), parent) {}

ThemeSettingsController::ThemeSettingsController(ApiProvider& store, ThemeSettingsHolders holders, QObject* parent)
    : ActionController(parent), store_(store), holders_(holders) {
  // All sources feed the same signal, so one change makes the view read each property notified by
  // it again, the previews included. A new holder needs its own connection here, or its changes
  // stay unseen.
  connect(&store_, &ApiProviderBase::changed, this, &ThemeSettingsController::changed);
  connect(&holders_.mode, &ThemePreferenceNotifier::changed, this, &ThemeSettingsController::changed);
  connect(&holders_.font, &FontPreferenceNotifier::changed, this, &ThemeSettingsController::changed);
  connect(&holders_.whitelabel, &ThemeUseWhitelabelPreferenceNotifier::changed, this,
          &ThemeSettingsController::changed);
  connect(&holders_.layout, &DesktopLayoutOptionProvider::changed, this, &ThemeSettingsController::changed);
  connect(&holders_.tts, &QuestionScreenTtsNotifier::changed, this, &ThemeSettingsController::changed);
  connect(&holders_.symbols, &SymbolPreferenceNotifier::changed, this, &ThemeSettingsController::changed);
}

bool ThemeSettingsController::showThemeSection() const {
  // Learner, school and white label can each be missing, and any gap hides the section. One colour
  // scheme, light or dark, is enough to show it.
  const V2DrivingSchool* school = store_.student() ? store_.student()->drivingSchool.get() : nullptr;
  const V2WhiteLabel* label = school ? school->whiteLabel.get() : nullptr;
  return label && (label->lightColorScheme || label->darkColorScheme);
}

QString ThemeSettingsController::schoolName() const {
  const V2DrivingSchool* school = store_.student() ? store_.student()->drivingSchool.get() : nullptr;
  return school ? V2DrivingSchoolExtension::displayName(*school) : QString();
}

QVariantMap ThemeSettingsController::preview(bool whitelabel) const {
  const AppTheme theme = dark_ ? store_.darkTheme({}, false, whitelabel) : store_.lightTheme({}, whitelabel);
  // fromRgba keeps the alpha part of the colour, which QColor's plain QRgb constructor would drop.
  return {{u"primary"_qs, QColor::fromRgba(theme.colorScheme.primary)},
          {u"card"_qs, QColor::fromRgba(theme.cardColor)},
          {u"text"_qs, QColor::fromRgba(theme.colorScheme.onSurface)}};
}

void ThemeSettingsController::chooseMode(int mode) {
  // The number comes from QML unchecked, so the range is tested before the cast to the enum: 0 to
  // 3 pass, while -1 or 4 is ignored. The other choosers follow the same pattern with their own
  // limits.
  if (mode == this->mode() || mode < 0 || mode > 3) return;
  runAction(holders_.mode.setPreference(static_cast<AppThemeMode>(mode)), "choosing the theme mode");
}

void ThemeSettingsController::chooseFont(int font) {
  if (font == this->font() || font < 0 || font > 2) return;
  runAction(holders_.font.setFontPreference(static_cast<AppFont>(font)), "choosing the font");
}

void ThemeSettingsController::chooseLayoutOption(int option) {
  if (option == layoutOption() || option < 0 || option > 1) return;
  runAction(holders_.layout.setPreference(static_cast<DesktopLayoutOptions>(option)), "choosing the exam layout");
}

void ThemeSettingsController::setTts(bool enabled) {
  // A switch that writes back the value it has just read ends here, without starting another store
  // action.
  if (enabled == tts()) return;
  runAction(holders_.tts.setQuestionScreenTts(enabled), "switching reading aloud");
}

void ThemeSettingsController::setSymbols(bool enabled) {
  if (enabled == symbols()) return;
  runAction(holders_.symbols.setSymbolPreference(enabled), "switching the answer symbols");
}

void ThemeSettingsController::chooseWhitelabel(bool useWhitelabel) {
  if (useWhitelabel == this->useWhitelabel()) return;
  runAction(holders_.whitelabel.setThemePreference(useWhitelabel), "choosing the school's design");
}

}  // namespace morvik

#include "moc_theme_settings_controller.cpp"
