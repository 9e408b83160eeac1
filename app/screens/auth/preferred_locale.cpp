/*
 * Reduces locale names to language codes and picks the first usable one, with German as the
 * fallback. Both pickers normalise entries through languageCodeOf, so they treat retired codes
 * alike.
 */
#include "preferred_locale.h"

#include <QHash>
#include <QLocale>

namespace morvik {

namespace {

// An empty list put in place still counts as set and is not the same as nullopt: the pickers then
// return "de".
std::optional<QStringList>& uiLanguagesInPlace() {
  static std::optional<QStringList> languages;
  return languages;
}

// The language part, lower-cased and current; none for entries that name no language ("C").
std::optional<QString> languageCodeOf(const QString& entry) {
  // The cuts run one after another: "HR_hr.UTF-8" becomes "HR_hr.UTF", then "HR", and finally
  // "hr".
  const QString language = entry.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
  if (language.isEmpty() || language == u"c" || language == u"posix") return std::nullopt;
  return currentLanguageCode(language);
}

}  // namespace

QStringList SystemLocales::uiLanguages() {
  if (uiLanguagesInPlace()) return *uiLanguagesInPlace();
  return QLocale::system().uiLanguages();
}

void SystemLocales::setUiLanguages(std::optional<QStringList> languages) { uiLanguagesInPlace() = std::move(languages); }

QString currentLanguageCode(const QString& code) {
  // The deprecated language subtags with a preferred value, and the three-letter forms of the
  // languages the application speaks.
  static const QHash<QString, QString> current{
      {u"in"_qs, u"id"_qs},  {u"iw"_qs, u"he"_qs},  {u"ji"_qs, u"yi"_qs},  {u"jw"_qs, u"jv"_qs},
      {u"mo"_qs, u"ro"_qs},  {u"sh"_qs, u"sr"_qs},  {u"deu"_qs, u"de"_qs}, {u"ger"_qs, u"de"_qs},
      {u"eng"_qs, u"en"_qs}, {u"hrv"_qs, u"hr"_qs}, {u"scr"_qs, u"hr"_qs}, {u"slv"_qs, u"sl"_qs}};
  // Keys are lower-case, so callers lower-case first. One lookup is enough, because no replacement
  // is itself a key.
  return current.value(code, code);
}

QString getPreferredLocale(const QStringList& uiLanguages) {
  for (const QString& entry : uiLanguages)
    if (const std::optional<QString> code = languageCodeOf(entry)) return *code;
  return u"de"_qs;
}

QString getSupportedPreferredLocale(const QStringList& uiLanguages) {
  static const QStringList supported{u"de"_qs, u"en"_qs, u"hr"_qs, u"sl"_qs};
  for (const QString& entry : uiLanguages) {
    const std::optional<QString> code = languageCodeOf(entry);
    // An unsupported language is skipped: "fr" followed by "sl-SI" gives "sl" here, while
    // getPreferredLocale gives "fr".
    if (code && supported.contains(*code)) return *code;
  }
  return u"de"_qs;
}

}  // namespace morvik
