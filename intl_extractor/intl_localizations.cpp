/*
 * Keeps the language state of the process and looks texts up in the configured tables. init must
 * come first; it stores the configuration and applies the system's locale. A change of locale
 * first sets the configuration and then announces its current locale on the shared stream, so
 * listeners already read the new language. A lookup hashes the source text, finds its entry and
 * calls it; when there is no entry or the call throws, the source text itself is the result.
 */
#include "intl_localizations.h"

#include "intl_console.h"
#include "intl_entry_error.h"
#include "intl_key.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <memory>
#include <stdexcept>

namespace {

// Applies the system's choice again when the application hears of a new system locale. The
// filter sees the events of every object; a locale change of a single widget is not meant.
class SystemLocaleWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
      IntlLocalizations::setPossibleLocaleBySystem();
    // The base filter returns false, so the event still goes on to its receiver.
    return QObject::eventFilter(watched, event);
  }
};

struct State {
  IntlConfigScheme* config = nullptr;
  IntlLocalizations::SystemLocaleName systemLocaleName;
  std::unique_ptr<SystemLocaleWatcher> watcher;
  bool localeChosen = false;
};

State& state() {
  static State instance;
  return instance;
}

IntlConfigScheme& config() {
  IntlConfigScheme* config = state().config;
  if (!config) throw std::logic_error("IntlLocalizations is used before IntlLocalizations::init");
  return *config;
}

QString errorText(const char* operation, const QString& text, const QString& thrown, const QString& trace) {
  QString shown = text;
  shown.replace(u'\n', QStringLiteral("\\n"));
  // One call fills in all four values, so a "%1" inside the text is not taken for a placeholder.
  return QStringLiteral("%1 error for \"%2\": %3\n%4").arg(QLatin1String(operation), shown, thrown, trace);
}

template <typename Call>
QString lookup(const char* operation, const QString& text, Call call) {
  // Runs outside the try: use before init throws to the caller instead of giving back the text.
  IntlConfigScheme& current = config();
  const int entry = current.findEntry(intlKeyHash(text));
  if (entry < 0) {
    current.keyNotFound(text);
    return text;
  }
  try {
    return call(current, entry);
  } catch (const IntlEntryError& error) {
    intlPrint(errorText(operation, text, QString::fromStdString(error.what()), error.stackTrace()));
  } catch (const std::exception& error) {
    intlPrint(errorText(operation, text, QString::fromStdString(error.what()), {}));
  } catch (...) {
    intlPrint(errorText(operation, text, QStringLiteral("unknown error"), {}));
  }
  return text;
}

void announce() { IntlLocalizations::stream().add(config().locale()); }

}  // namespace

void IntlLocalizations::init(IntlConfigScheme& config, SystemLocaleName systemLocaleName) {
  State& s = state();
  // Stored first, because setPossibleLocaleBySystem reads it. Only the address is kept, so the
  // configuration must outlive every later call.
  s.config = &config;
  s.systemLocaleName =
      systemLocaleName ? std::move(systemLocaleName) : SystemLocaleName([] { return QLocale::system().name(); });
  setPossibleLocaleBySystem();
  // Only one handler: a new one replaces the one installed before.
  s.watcher = std::make_unique<SystemLocaleWatcher>();
  // Without an application object no filter is installed, and later system changes are not
  // followed.
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(s.watcher.get());
}

QString IntlLocalizations::i18n(const QString& text, const QVariantMap& params) {
  return lookup("i18n", text, [&](const IntlConfigScheme& c, int entry) { return c.callEntry(entry, params); });
}

QString IntlLocalizations::i18nPlural(const QString& text, qint64 count, const QVariantMap& params) {
  return lookup("i18nPlural", text,
                [&](const IntlConfigScheme& c, int entry) { return c.callEntry(entry, count, params); });
}

bool IntlLocalizations::contains(const QString& text) { return config().findEntry(intlKeyHash(text)) >= 0; }

// Asks first, so that an unknown text does not reach keyNotFound.
QString IntlLocalizations::i18nKnown(const QString& text) { return contains(text) ? i18n(text) : text; }

IntlLocale IntlLocalizations::setPossibleLocaleBySystem() {
  const IntlLocale chosen = possibleLocaleBySystem(state().systemLocaleName());
  config().setLocalization(chosen);
  state().localeChosen = false;
  announce();
  return chosen;
}

void IntlLocalizations::setLocale(const IntlLocale& locale) {
  IntlConfigScheme& c = config();
  // An unsupported locale falls back to the default and still counts as chosen.
  c.setLocalization(c.supportedLocales().contains(locale) ? locale : c.defaultLocale());
  state().localeChosen = true;
  announce();
}

bool IntlLocalizations::localeChosen() { return state().localeChosen; }

IntlLocale IntlLocalizations::locale() { return config().locale(); }

QList<IntlLocale> IntlLocalizations::supportedLocales() { return config().supportedLocales(); }

IntlLocaleStream& IntlLocalizations::stream() {
  static IntlLocaleStream subject;
  return subject;
}

IntlLocale IntlLocalizations::possibleLocaleBySystem(const QString& systemLocaleName) {
  const IntlConfigScheme& c = config();
  const IntlLocale system = intlLocaleFromSystemName(systemLocaleName);
  const QList<IntlLocale> supported = c.supportedLocales();
  if (supported.contains(system)) return system;
  // Without an exact match, the first supported locale with the same language wins. With "de" and
  // "en" supported, "en_US" gives "en", while "fr_FR" gives the default.
  for (const IntlLocale& candidate : supported) {
    if (candidate.languageCode == system.languageCode) return candidate;
  }
  return c.defaultLocale();
}
