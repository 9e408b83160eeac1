#pragma once

#include "intl_config_scheme.h"
#include "intl_locale_stream.h"

#include <QString>
#include <QVariantMap>

#include <functional>

// The process-wide facade of the localisation: the text lookup and the current language. It has
// no instances; start-up hands it the one configuration (`init`) before any view is built, and
// every operation before that fails with std::logic_error.
class IntlLocalizations {
 public:
  IntlLocalizations() = delete;

  using SystemLocaleName = std::function<QString()>;

  // Stores the configuration, applies the system's choice of language and from then on applies
  // it again whenever the application receives a locale-change event. `systemLocaleName` gives
  // the system's locale name ("de_AT"); by default the platform's.
  static void init(IntlConfigScheme& config, SystemLocaleName systemLocaleName = {});

  // The source text in the current language; the German text when the table has no entry or
  // the entry fails. Never throws once initialised.
  static QString i18n(const QString& text, const QVariantMap& params = {});
  static QString i18nPlural(const QString& text, qint64 count, const QVariantMap& params = {});
  // Whether the key table has an entry for the text.
  static bool contains(const QString& text);
  // A name the back-end sends in German (a weather, a kind of exam): its text in the current
  // language where the tables have it, else as sent, without the missing-text message.
  static QString i18nKnown(const QString& text);

  static IntlLocale setPossibleLocaleBySystem();
  // A supported locale is made current, any other one gives German; every call is announced.
  static void setLocale(const IntlLocale& locale);
  // True from the first setLocale (a learner's language, a page's choice) until the system's
  // choice replaces it: the language in force is then the application's, not the system's.
  static bool localeChosen();
  static IntlLocale locale();
  static QList<IntlLocale> supportedLocales();
  // Replays the current locale to a new listener.
  static IntlLocaleStream& stream();

  // The system choice for a system locale name: the very locale when supported, else its
  // language alone when that is supported, else German.
  static IntlLocale possibleLocaleBySystem(const QString& systemLocaleName);
};
