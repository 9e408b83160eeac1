/*
 * Searches the loaded languages by id and builds the choices from them. Results are pointers into
 * the caller's vector, so they hold only while that vector lives and is not changed.
 */
#include "language_choice.h"

#include <algorithm>

namespace LanguageChoice {

namespace {

const V2Language* findById(const std::vector<V2Language>& languages, QStringView id) {
  const auto it = std::find_if(languages.begin(), languages.end(), [&](const V2Language& l) { return l.id == id; });
  return it == languages.end() ? nullptr : &*it;
}

}  // namespace

const V2Language* currentLanguage(const std::vector<V2Language>& languages, QStringView appLanguageCode) {
  // With "fr" as app language and en, de loaded, this fails and the next step returns de.
  if (const V2Language* match = findById(languages, appLanguageCode)) return match;
  if (const V2Language* german = findById(languages, u"de")) return german;
  return languages.empty() ? nullptr : &languages.front();
}

std::vector<const V2Language*> examLanguages(const std::vector<V2Language>& languages) {
  std::vector<const V2Language*> offered;
  // Pointers are collected, so no record is copied.
  for (const V2Language& language : languages)
    if (language.supportedExamLanguage) offered.push_back(&language);
  return offered;
}

QString name(const V2Language& language, const QString& inLanguageId) {
  const QString* text = language.designations.find(inLanguageId);
  // A record with id "de" and no name in the asked language shows as "DE".
  return text ? *text : language.id.toString().toUpper();
}

}  // namespace LanguageChoice
