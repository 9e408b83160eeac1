/*
 * Gathers four preference providers and the language into one object that QML can bind to. Reads
 * go straight to the providers, and nothing is cached here. A setter hands the provider's write to
 * reportFailure() and returns without emitting changed() itself: a new value reaches QML through
 * the provider's own signal, which the constructor forwards.
 */
#include "theme_choices.h"

#include "provider/desktop_layout_option.h"
#include "provider/theme_preferences.h"

#include "intl_localizations.h"

#include <QJSEngine>
#include <QPointer>

namespace morvik {
namespace {

// The setters drop the returned task, so a failed write has to be caught in here to be reported at
// all. Both parameters are taken by value because the write can outlast the setter's call, and the
// QPointer turns null if the object goes in the meantime.
QCoro::Task<> reportFailure(QPointer<ThemeChoices> choices, QCoro::Task<> write) {
  try {
    co_await std::move(write);
  } catch (const std::exception& error) {
    if (choices) emit choices->storeFailed(QString::fromUtf8(error.what()));
  }
}

}  // namespace

ThemeChoices::ThemeChoices(QObject* parent) : QObject(parent) {
  connect(&themePreferenceProvider(), &ThemePreferenceNotifier::changed, this, &ThemeChoices::changed);
  connect(&themeFontPreferenceProvider(), &FontPreferenceNotifier::changed, this, &ThemeChoices::changed);
  connect(&themeUseWhitelabelPreferenceProvider(), &ThemeUseWhitelabelPreferenceNotifier::changed, this,
          &ThemeChoices::changed);
  connect(&desktopLayoutOptionsProvider(), &DesktopLayoutOptionProvider::changed, this, &ThemeChoices::changed);
  // The labels follow the language: a binding to them is no translation call that the engine
  // would evaluate again.
  IntlLocalizations::stream().listen(this, [this](const IntlLocale&) { emit changed(); });
}

ThemeChoices* ThemeChoices::create(QQmlEngine*, QJSEngine*) {
  static auto* choices = new ThemeChoices;
  // Without this the QML engine would take ownership and delete the object, while the static
  // pointer would still hand it to the next engine.
  QJSEngine::setObjectOwnership(choices, QJSEngine::CppOwnership);
  return choices;
}

int ThemeChoices::themeMode() const { return themePreferenceProvider().modeIndex(); }

QStringList ThemeChoices::themeModeLabels() const {
  QStringList labels;
  for (AppThemeMode mode : {AppThemeMode::system, AppThemeMode::light, AppThemeMode::dark, AppThemeMode::darkOled})
    labels.append(localized(mode));
  return labels;
}

int ThemeChoices::font() const { return themeFontPreferenceProvider().fontIndex(); }
QString ThemeChoices::fontFamily() const { return themeFontPreferenceProvider().family(); }
bool ThemeChoices::useWhitelabel() const { return themeUseWhitelabelPreferenceProvider().state(); }
int ThemeChoices::desktopLayoutOption() const { return desktopLayoutOptionsProvider().optionIndex(); }

void ThemeChoices::setThemeMode(int mode) {
  // Checked before the cast, so that -1 or 4 never becomes an enum value; such an index is ignored
  // with no write and no signal.
  if (mode < 0 || mode > 3) return;
  reportFailure(this, themePreferenceProvider().setPreference(static_cast<AppThemeMode>(mode)));
}

void ThemeChoices::setFont(int font) {
  if (font < 0 || font > 2) return;
  reportFailure(this, themeFontPreferenceProvider().setFontPreference(static_cast<AppFont>(font)));
}

void ThemeChoices::setUseWhitelabel(bool use) {
  reportFailure(this, themeUseWhitelabelPreferenceProvider().setThemePreference(use));
}

void ThemeChoices::setDesktopLayoutOption(int option) {
  if (option < 0 || option > 1) return;
  reportFailure(this, desktopLayoutOptionsProvider().setPreference(static_cast<DesktopLayoutOptions>(option)));
}

}  // namespace morvik

#include "moc_theme_choices.cpp"
