#pragma once

#include "intl_locale.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// What the lookup needs of the generated configuration: the language state, the key table and
// the missing-text handler. The library knows the tables only through this interface.
class IntlConfigScheme {
 public:
  virtual ~IntlConfigScheme() = default;

  virtual IntlLocale defaultLocale() const = 0;
  virtual IntlLocale locale() const = 0;
  virtual QList<IntlLocale> supportedLocales() const = 0;
  // Makes a supported locale current and creates its language table.
  virtual void setLocalization(const IntlLocale& locale) = 0;

  // The key table: the entry for a key hash, or -1 when there is none.
  virtual int findEntry(quint32 keyHash) const = 0;
  // The entry's text in the current language. Both throw IntlEntryError when the entry has the
  // other shape or a parameter it needs is missing.
  virtual QString callEntry(int entry, const QVariantMap& params) const = 0;
  virtual QString callEntry(int entry, qint64 count, const QVariantMap& params) const = 0;

  virtual void keyNotFound(const QString& text) = 0;
};
