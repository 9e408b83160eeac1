/*
 * Forwards to the i18n lookup, which returns the text itself when no entry is found.
 */
#include "intl_extension.h"

#include "intl_localizations.h"

QString IntlExtension::intl(const QString& text, const QVariantMap& params) {
  return IntlLocalizations::i18n(text, params);
}
