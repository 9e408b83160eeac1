#pragma once

#include <QString>

// A locale as the language state compares it: language code, optional script and region.
// An empty region equals an absent one, so "en" and "en_US" differ but "en" and "en_" do not.
struct IntlLocale {
  QString languageCode;
  QString scriptCode;
  QString countryCode;

  // "de", "en_US", "sr_Latn_RS".
  QString toString() const;
  // Language, script and region joined with "-" ("en-US").
  QString toLanguageTag() const;

  friend bool operator==(const IntlLocale&, const IntlLocale&) = default;
};

// A locale from a system locale name: an empty name is "de_AT"; otherwise the name is split
// at every "_" into language and region, and further parts are ignored.
IntlLocale intlLocaleFromSystemName(const QString& name);
