/*
 * Both lookups start from the same key but fall back differently when the language is missing.
 * With "fr" wanted and only English and German present, in that order, localize() gives the German
 * text and localizeOld() the English one.
 */
#include "designation_lookup.h"

#include <algorithm>

namespace DesignationLookup {

QString key(const V2Language* currentLanguage) { return currentLanguage ? currentLanguage->id : QStringLiteral("de"); }

std::optional<QString> localize(const ModelMap<QString, QString>& designations, const V2Language* currentLanguage) {
  if (const QString* text = designations.find(key(currentLanguage))) return *text;
  if (const QString* german = designations.find(QStringLiteral("de"))) return *german;
  return std::nullopt;
}

std::optional<QString> localizeOld(const RelationList<Localization>& localizations, const V2Language* currentLanguage) {
  const std::vector<Localization>& records = localizations.items();
  if (records.empty()) return std::nullopt;
  const QString wanted = key(currentLanguage);
  const auto match =
      std::find_if(records.begin(), records.end(), [&](const Localization& l) { return l.languageID == wanted; });
  // The fallback goes by position, so the order of the records matters.
  return match == records.end() ? records.front().value : match->value;
}

}  // namespace DesignationLookup
