#pragma once

#include "models/v2_language.h"

#include <QString>
#include <QStringView>

#include <vector>

// How the loaded languages (GET "v2/languages") are chosen from and shown.
namespace LanguageChoice {

// The record of the app's current language: the one whose id is the app's language code, else
// the one with id "de", else the first; null for an empty list.
const V2Language* currentLanguage(const std::vector<V2Language>& languages, QStringView appLanguageCode);

// The languages offered as exam language (the official exam is held in them), in list order.
// Every language is offered as translation language.
std::vector<const V2Language*> examLanguages(const std::vector<V2Language>& languages);

// The language's name written in the language `inLanguageId` (its own name for its own id);
// its id in capitals when the name is missing.
QString name(const V2Language& language, const QString& inLanguageId);

}  // namespace LanguageChoice
