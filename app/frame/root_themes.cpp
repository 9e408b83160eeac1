#include "root_themes.h"

#include "provider/exam.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

namespace morvik {

namespace {

// Qt 6.4 has no colour-scheme hint; the system's window colour tells light from dark.
bool systemIsDark() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

}  // namespace

RootThemes::RootThemes(QObject* parent) : QObject(parent) {
  connect(&themePreferenceProvider(), &ThemePreferenceNotifier::changed, this, &RootThemes::refresh);
  connect(&themeFontPreferenceProvider(), &FontPreferenceNotifier::changed, this, &RootThemes::refresh);
  connect(&themeUseWhitelabelPreferenceProvider(), &ThemeUseWhitelabelPreferenceNotifier::changed, this,
          &RootThemes::refresh);
}

RootThemes* RootThemes::create(QQmlEngine*, QJSEngine*) {
  static RootThemes* themes = [] {
    auto* created = new RootThemes;  // lives until the process ends
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    created->refresh();
    return created;
  }();
  return themes;
}

QString RootThemes::themeMode() const {
  switch (mode_) {
    case RootThemeMode::light:
      return QStringLiteral("light");
    case RootThemeMode::dark:
      return QStringLiteral("dark");
    case RootThemeMode::system:
      break;
  }
  return QStringLiteral("system");
}

void RootThemes::refresh() {
  const AppThemeMode choice = themePreferenceProvider().state();
  // The learner's white label and the store's cached schemes join the keys with the server-state store.
  const RootThemeKeys keys{.learnerWhiteLabel = std::nullopt,
                           .useWhiteLabel = themeUseWhitelabelPreferenceProvider().state(),
                           .themeModeIndex = themePreferenceProvider().modeIndex(),
                           .fontIndex = themeFontPreferenceProvider().fontIndex()};
  const Themes& themes = themes_.update(keys, [&](const RootThemeKeys&) {
    const QString family = themeFontPreferenceProvider().family();
    return Themes{buildLightTheme(std::nullopt, family),
                  buildDarkTheme(std::nullopt, family, choice == AppThemeMode::darkOled)};
  });
  mode_ = rootThemeMode(choice, Exam::activated());
  const bool dark = mode_ == RootThemeMode::dark || (mode_ == RootThemeMode::system && systemIsDark());
  Theme::instance()->apply(dark ? themes.dark : themes.light);
  emit changed();
}

}  // namespace morvik
