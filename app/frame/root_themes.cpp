/*
 * Keeps the application's Theme in step with the store, the learner's preferences, forced looks
 * and the desktop palette. Each of these leads to refresh(), which gathers the keys, settles the
 * mode, takes a theme from one of two caches and shows it if the look differs from the last one.
 * The caches hold a light and a dark slot for one set of keys, filled on first use. The exam flag
 * is read but not subscribed to, so a change in it is picked up by the next refresh().
 */
#include "root_themes.h"

#include "models/v2_driving_school.h"
#include "models/v2_white_label.h"
#include "provider/api/api_provider.h"
#include "provider/exam.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_mode_requests.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

namespace morvik {

namespace {

// Qt 6.4 has no colour-scheme hint; the system's window colour tells light from dark.
bool systemIsDark() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

// A missing scheme gives an empty text, so that a scheme appearing or vanishing changes the key
// too.
QString jsonText(const std::optional<V2ColorScheme>& scheme) {
  return scheme ? QString::fromStdString(scheme->toJson().dump()) : QString();
}

// The build callable runs just when the slot is empty. The returned reference points into the
// cache, so it is for use before the keys change again.
template <typename Build>
const AppTheme& builtOnce(std::optional<AppTheme>& theme, Build build) {
  if (!theme) theme = build();
  return *theme;
}

}  // namespace

RootThemes::RootThemes(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {
  connect(&store_, &ApiProvider::changed, this, &RootThemes::refresh);
  connect(&themePreferenceProvider(), &ThemePreferenceNotifier::changed, this, &RootThemes::refresh);
  connect(&themeFontPreferenceProvider(), &FontPreferenceNotifier::changed, this, &RootThemes::refresh);
  connect(&themeUseWhitelabelPreferenceProvider(), &ThemeUseWhitelabelPreferenceNotifier::changed, this,
          &RootThemes::refresh);
  connect(&ThemeModeRequests::instance(), &ThemeModeRequests::changed, this, &RootThemes::refresh);
  // A filter on the application object also sees the events of other objects, which is why
  // eventFilter() compares the watched object first.
  if (qApp) qApp->installEventFilter(this);
}

RootThemes* RootThemes::create(QQmlEngine*, QJSEngine*) {
  // The static makes every call return the same object. The first refresh() runs before it is
  // handed out, so the Theme already has its look when QML receives the singleton.
  static RootThemes* themes = [] {
    auto* created = new RootThemes(ApiProvider::instance());  // lives until the process ends
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    created->refresh();
    return created;
  }();
  return themes;
}

bool RootThemes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) refresh();
  return QObject::eventFilter(watched, event);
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

// The white label has three distinct states: no value without a student, an empty text for a
// student without a label, and the label's JSON otherwise. In restoredSchemes the line break keeps
// a light scheme alone ("X" and a break) apart from a dark one alone (a break and "X").
RootThemeKeys RootThemes::currentKeys() const {
  std::optional<QString> learnerWhiteLabel;
  if (const std::optional<V2Student>& student = store_.student()) {
    const V2DrivingSchool* school = student->drivingSchool.get();
    const V2WhiteLabel* label = school ? school->whiteLabel.get() : nullptr;
    learnerWhiteLabel = label ? QString::fromStdString(label->toJson().dump()) : QString();
  }
  return {.learnerWhiteLabel = std::move(learnerWhiteLabel),
          .restoredSchemes =
              jsonText(store_.whiteLabelLightColorScheme()) + u'\n' + jsonText(store_.whiteLabelDarkColorScheme()),
          .useWhiteLabel = themeUseWhitelabelPreferenceProvider().state(),
          .themeModeIndex = themePreferenceProvider().modeIndex(),
          .fontIndex = themeFontPreferenceProvider().fontIndex()};
}

const AppTheme& RootThemes::chosenTheme(const RootThemeKeys& keys, AppThemeMode choice, bool dark) {
  // Changed keys replace both slots with empty ones. Whatever the builds below depend on must
  // therefore be part of the keys, or an outdated theme would stay in its slot.
  Themes& themes = themes_.update(keys, [](const RootThemeKeys&) { return Themes{}; });
  const auto family = [] { return themeFontPreferenceProvider().family(); };
  if (dark)
    return builtOnce(themes.dark,
                     [&] { return store_.darkTheme(family(), choice == AppThemeMode::darkOled, keys.useWhiteLabel); });
  return builtOnce(themes.light, [&] { return store_.lightTheme(family(), keys.useWhiteLabel); });
}

// Has a cache of its own, so the chosen themes remain built while a page forces a look. The mode
// and font indices keep their defaults in the key, so changing either choice meanwhile rebuilds
// nothing here.
const AppTheme& RootThemes::forcedTheme(const RootThemeKeys& keys, bool dark) {
  // The learner's font and theme choices play no part here.
  const RootThemeKeys plain{.learnerWhiteLabel = keys.learnerWhiteLabel,
                            .restoredSchemes = keys.restoredSchemes,
                            .useWhiteLabel = keys.useWhiteLabel};
  Themes& themes = forcedThemes_.update(plain, [](const RootThemeKeys&) { return Themes{}; });
  if (dark) return builtOnce(themes.dark, [&] { return store_.darkTheme({}, false, plain.useWhiteLabel); });
  return builtOnce(themes.light, [&] { return store_.lightTheme({}, plain.useWhiteLabel); });
}

void RootThemes::refresh() {
  const AppThemeMode choice = themePreferenceProvider().state();
  const std::optional<ForcedThemeMode> forced = ThemeModeRequests::instance().latest();
  const RootThemeKeys keys = currentKeys();
  mode_ = rootThemeMode(choice, Exam::activated(), forced);
  // The system's look matters just in system mode: a window colour of lightness 30 gives dark, one
  // of 240 gives light.
  const bool dark = mode_ == RootThemeMode::dark || (mode_ == RootThemeMode::system && systemIsDark());
  const AppTheme& theme = forced ? forcedTheme(keys, dark) : chosenTheme(keys, choice, dark);
  // The forced flag is part of the comparison because the plain and the chosen theme can differ
  // while keys and darkness are the same.
  const Shown now{keys, dark, forced.has_value()};
  if (shown_ == now) return;
  // The first look is there at once; every later change fades in.
  if (shown_)
    Theme::instance()->transitionTo(theme);
  else
    Theme::instance()->apply(theme);
  shown_ = now;
  emit changed();
}

}  // namespace morvik

#include "moc_root_themes.cpp"
