#pragma once
// The operating system's preferred languages, read as language codes ("hr-HR" → "hr") with the
// retired codes mapped to their current ones.

#include <QString>
#include <QStringList>

#include <optional>

namespace morvik {

// The system's preferred UI languages, first choice first (e.g. "hr-HR", "de"). Tests put their
// own list in place; nullopt returns to the system's.
struct SystemLocales {
  static QStringList uiLanguages();
  static void setUiLanguages(std::optional<QStringList> languages);
};

// "iw" → "he", "in" → "id", …; other codes unchanged.
QString currentLanguageCode(const QString& code);

// The language code of the first entry that names a language; "de" when there is none.
QString getPreferredLocale(const QStringList& uiLanguages = SystemLocales::uiLanguages());

// The first of de, en, hr, sl that an entry names, earliest entry first; "de" when none does.
QString getSupportedPreferredLocale(const QStringList& uiLanguages = SystemLocales::uiLanguages());

}  // namespace morvik
