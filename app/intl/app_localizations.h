#pragma once

#include "app_localizations_data.h"
#include "intl_locale.h"
#include "intl_template.h"

#include <QString>

#include <memory>

// One language table: answers every row in its language. A table holds nothing but its locale
// name and its static rows, so creating one is cheap.
class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;

  // The canonical locale name ("de", "en", "hr", "sl"); chooses the plural forms.
  const QString& localeName() const { return localeName_; }

  // The operations of a row (index into AppLocalizationsData::kRows), by its kind.
  QString text(int row) const;
  QString format(int row, const IntlValues& values) const;
  QString plural(int row, const IntlValues& values, qint64 count) const;

 protected:
  AppLocalizations(const QString& localeName, std::span<const AppLocalizationsData::RowText> rows)
      : localeName_(localeName), rows_(rows) {}

 private:
  QString localeName_;
  std::span<const AppLocalizationsData::RowText> rows_;
};

class AppLocalizationsDe final : public AppLocalizations {
 public:
  explicit AppLocalizationsDe(const QString& locale = QStringLiteral("de"));
};

class AppLocalizationsEn final : public AppLocalizations {
 public:
  explicit AppLocalizationsEn(const QString& locale = QStringLiteral("en"));
};

class AppLocalizationsHr final : public AppLocalizations {
 public:
  explicit AppLocalizationsHr(const QString& locale = QStringLiteral("hr"));
};

class AppLocalizationsSl final : public AppLocalizations {
 public:
  explicit AppLocalizationsSl(const QString& locale = QStringLiteral("sl"));
};

// A new table for the locale's language code. Any other language than the four is a
// programming error and throws std::invalid_argument.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const IntlLocale& locale);
