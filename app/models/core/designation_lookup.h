#pragma once

#include "models/localization.h"
#include "models/v2_language.h"

#include <QString>

#include <optional>

// Picks the text of the current language from a designation, in its two forms.
namespace DesignationLookup {

// The language id designations are looked up by: the current language's, "de" without one.
QString key(const V2Language* currentLanguage);

// A map from language id to text (transfer types): the entry under the key, else the "de"
// entry, else none. An entry holding the empty text counts as present.
std::optional<QString> localize(const ModelMap<QString, QString>& designations, const V2Language* currentLanguage);

// A list of Localization records (entity types): the first record in the key's language, else
// the first record; none for a null or empty list.
std::optional<QString> localizeOld(const RelationList<Localization>& localizations, const V2Language* currentLanguage);

}  // namespace DesignationLookup
