/*
 * Loads three theme choices, publishes them and lets a caller wait until the loads are over. Each
 * holder's constructor starts its load without awaiting it; the load emits changed() when it takes
 * a value and then finishes its StoredValueRead, so a waiter finds the settled state. A setter
 * that completes first sets chosen_, and the load then drops what it read. themeChoicesRead()
 * waits for the three holders in turn.
 */
#include "theme_preferences.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QLoggingCategory>
#include <QScopeGuard>

namespace morvik {
namespace {

Q_LOGGING_CATEGORY(lcPreferences, "morvik.preferences")

}  // namespace

void StoredValueRead::finish() {
  // Set before the signal, so a wait() begun from a slot of finished returns at once.
  done_ = true;
  emit finished();
}

QCoro::Task<> StoredValueRead::wait() {
  // The signal comes once per load: a wait begun after it would never end without this check.
  if (!done_) co_await qCoro(this, &StoredValueRead::finished);
}

QString localized(AppThemeMode mode) {
  switch (mode) {
    case AppThemeMode::system:
      return QCoreApplication::translate("AppThemeMode", "System");
    case AppThemeMode::light:
      return QCoreApplication::translate("AppThemeMode", "Hell");
    case AppThemeMode::dark:
      return QCoreApplication::translate("AppThemeMode", "Dunkel");
    case AppThemeMode::darkOled:
      return QCoreApplication::translate("AppThemeMode", "Dunkel (OLED)");
  }
  // Reached by a number cast to the enum that matches no enumerator.
  return {};
}

QString fontFamily(AppFont font) {
  switch (font) {
    case AppFont::byDefault:
      return {};
    case AppFont::serif:
      return QStringLiteral("Source Serif Pro");
    case AppFont::dyslexic:
      return QStringLiteral("Open Dyslexic");
  }
  return {};
}

ThemePreferenceNotifier::ThemePreferenceNotifier(ChoiceStore& store, QObject* parent) : QObject(parent), store_(store) {
  loadThemePreference();
}

QCoro::Task<> ThemePreferenceNotifier::loadThemePreference() {
  // The guard runs on each way out, early returns and exceptions included; otherwise whenRead()
  // could wait forever. On the normal way it runs after changed().
  const auto read = qScopeGuard([this] { read_.finish(); });
  const qint64 stored = (co_await readStoredInt(store_, QLatin1String(kThemeModeKey))).value_or(0);
  if (chosen_) co_return;
  // The stored number is the enumerator's position: 3 is darkOled, 4 leaves the state as it is.
  // Reordering the enum would change the meaning of values already stored. The test uses the
  // 64-bit number because the cast could cut 4294967297 down to 1.
  if (stored < 0 || stored > 3) {
    qCWarning(lcPreferences) << "Stored theme mode out of range:" << stored;
    co_return;
  }
  state_ = static_cast<AppThemeMode>(stored);
  emit changed();
}

QCoro::Task<> ThemePreferenceNotifier::setPreference(AppThemeMode mode) {
  const bool stored = co_await store_.writeInt(QLatin1String(kThemeModeKey), static_cast<int>(mode));
  if (!stored) throw ChoiceNotStored(QLatin1String(kThemeModeKey));
  chosen_ = true;
  state_ = mode;
  emit changed();
}

FontPreferenceNotifier::FontPreferenceNotifier(ChoiceStore& store, QObject* parent) : QObject(parent), store_(store) {
  loadFontPreference();
}

QCoro::Task<> FontPreferenceNotifier::loadFontPreference() {
  const auto read = qScopeGuard([this] { read_.finish(); });
  const qint64 stored = (co_await readStoredInt(store_, QLatin1String(kThemeFontModeKey))).value_or(0);
  // A missing value was read as 0, which is byDefault. A number outside 0 to 2 is passed over
  // without a log entry.
  if (chosen_ || stored < 0 || stored > 2) co_return;
  state_ = static_cast<AppFont>(stored);
  emit changed();
}

QCoro::Task<> FontPreferenceNotifier::setFontPreference(AppFont font) {
  const bool stored = co_await store_.writeInt(QLatin1String(kThemeFontModeKey), static_cast<int>(font));
  if (!stored) throw ChoiceNotStored(QLatin1String(kThemeFontModeKey));
  chosen_ = true;
  state_ = font;
  emit changed();
}

ThemeUseWhitelabelPreferenceNotifier::ThemeUseWhitelabelPreferenceNotifier(ChoiceStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  loadThemePreference();
}

QCoro::Task<> ThemeUseWhitelabelPreferenceNotifier::loadThemePreference() {
  const auto read = qScopeGuard([this] { read_.finish(); });
  const std::optional<bool> stored = co_await readStoredBool(store_, QLatin1String(kThemeUseWhiteLabelKey));
  if (chosen_) co_return;
  // changed() follows even when the state was true already.
  state_ = stored.value_or(true);
  emit changed();
}

QCoro::Task<> ThemeUseWhitelabelPreferenceNotifier::setThemePreference(bool useWhitelabel) {
  const bool stored = co_await store_.writeBool(QLatin1String(kThemeUseWhiteLabelKey), useWhitelabel);
  if (!stored) throw ChoiceNotStored(QLatin1String(kThemeUseWhiteLabelKey));
  chosen_ = true;
  state_ = useWhitelabel;
  emit changed();
}

ThemePreferenceNotifier& themePreferenceProvider() {
  static auto* notifier = new ThemePreferenceNotifier(appChoiceStore());
  return *notifier;
}

FontPreferenceNotifier& themeFontPreferenceProvider() {
  static auto* notifier = new FontPreferenceNotifier(appChoiceStore());
  return *notifier;
}

ThemeUseWhitelabelPreferenceNotifier& themeUseWhitelabelPreferenceProvider() {
  static auto* notifier = new ThemeUseWhitelabelPreferenceNotifier(appChoiceStore());
  return *notifier;
}

QCoro::Task<> themeChoicesRead() {
  // A holder nobody has used yet is created by its own line here, so its read starts only after
  // the wait above it has ended.
  co_await themePreferenceProvider().whenRead();
  co_await themeFontPreferenceProvider().whenRead();
  co_await themeUseWhitelabelPreferenceProvider().whenRead();
}

}  // namespace morvik

#include "moc_theme_preferences.cpp"
