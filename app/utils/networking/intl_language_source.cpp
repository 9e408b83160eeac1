/*
 * Answers with the language code of the localisation's current locale.
 */
#include "intl_language_source.h"

#include "intl_localizations.h"

namespace morvik::net {

QString IntlLanguageSource::languageCode() const { return IntlLocalizations::locale().languageCode; }

}  // namespace morvik::net
