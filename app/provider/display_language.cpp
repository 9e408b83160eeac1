/*
 * Restores the display language from the preferences and, from the first restore on, writes each
 * chosen language back. Failures to read or write are logged and go no further, so the language
 * still changes for this session.
 */
#include "display_language.h"

#include "intl_localizations.h"
#include "utils/storage/preference_keys.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace morvik::DisplayLanguage {

namespace {

Q_LOGGING_CATEGORY(lcDisplayLanguage, "morvik.intl.display_language")

QCoro::Task<> keep(QString language) {
  try {
    if (!co_await storage::Preferences::displayLanguage().set(language))
      qCWarning(lcDisplayLanguage) << "the display language was not kept";
  } catch (const std::exception& error) {
    qCWarning(lcDisplayLanguage) << "the display language was not kept:" << error.what();
  }
}

void keepChosenLanguages() {
  // Later restores must not add a second listener, which would write each language twice.
  static bool keeping = false;
  if (keeping) return;
  keeping = true;
  IntlLocalizations::stream().listen(QCoreApplication::instance(), [](const IntlLocale& locale) {
    if (IntlLocalizations::localeChosen()) keep(locale.languageCode);
  });
}

}  // namespace

QCoro::Task<std::optional<QString>> restore() {
  // Listening starts before the read, so a language chosen while it is pending is kept too.
  keepChosenLanguages();
  std::optional<QString> stored;
  try {
    stored = co_await storage::Preferences::displayLanguage().value();
  } catch (const std::exception& error) {
    qCWarning(lcDisplayLanguage) << "the display language can't be read:" << error.what();
  }
  // The code must match exactly: with "de" supported, a stored "de_DE" gives nothing.
  for (const IntlLocale& supported : IntlLocalizations::supportedLocales())
    if (stored && supported.languageCode == *stored) co_return stored;
  co_return std::nullopt;
}

}  // namespace morvik::DisplayLanguage
