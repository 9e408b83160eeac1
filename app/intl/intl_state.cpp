/*
 * Thin bridge from QML to the static IntlLocalizations: calls pass straight through and no
 * language is stored here, so QML and C++ see the same locale.
 */
#include "intl_state.h"

#include "intl_localizations.h"

IntlState::IntlState(QObject* parent) : QObject(parent) {
  // The locale is dropped, since bindings read it back through language().
  IntlLocalizations::stream().listen(this, [this](const IntlLocale&) { emit languageChanged(); });
}

QString IntlState::language() const { return IntlLocalizations::locale().languageCode; }

void IntlState::setLocale(const QString& languageCode, const QString& countryCode) {
  IntlLocalizations::setLocale({languageCode, {}, countryCode});
}

QString IntlState::i18n(const QString& text, const QVariantMap& params) const {
  return IntlLocalizations::i18n(text, params);
}

QString IntlState::i18nPlural(const QString& text, int count, const QVariantMap& params) const {
  return IntlLocalizations::i18nPlural(text, count, params);
}

#include "moc_intl_state.cpp"
