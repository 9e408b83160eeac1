#pragma once

#include "app_localizations.h"
#include "intl_config_scheme.h"
#include "intl_key_mapper.h"

#include <QSet>

#include <functional>
#include <memory>

// The configuration of the text lookup: current language and table, the key table and the
// missing-text handler. The process has one, made at start-up; tests make their own.
class IntlConfig final : public IntlConfigScheme {
 public:
  using KeyNotFound = std::function<void(const QString& text)>;

  IntlConfig();

  IntlLocale defaultLocale() const override { return defaultLocale_; }
  IntlLocale locale() const override { return locale_; }
  QList<IntlLocale> supportedLocales() const override;
  void setLocalization(const IntlLocale& locale) override;
  const AppLocalizations& localization() const { return *localization_; }

  int findEntry(quint32 keyHash) const override { return mapper_.find(keyHash); }
  QString callEntry(int entry, const QVariantMap& params) const override;
  QString callEntry(int entry, qint64 count, const QVariantMap& params) const override;

  void keyNotFound(const QString& text) override { keyNotFound_(text); }
  void setKeyNotFound(KeyNotFound handler) { keyNotFound_ = std::move(handler); }

  // Prints "Translation for [<text>] not found" once per distinct source text and process.
  static void _defaultKeyNotFound(const QString& text);
  static QSet<QString>& _printedMissingTexts();

 private:
  IntlLocale defaultLocale_;
  IntlLocale locale_;
  std::unique_ptr<AppLocalizations> localization_;
  IntlKeyMapper mapper_;
  KeyNotFound keyNotFound_ = &IntlConfig::_defaultKeyNotFound;
};
