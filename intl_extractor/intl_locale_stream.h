#pragma once

#include "intl_locale.h"

#include <QObject>

#include <functional>
#include <optional>

// The locale subject: keeps the latest announced locale and hands it to every new listener at
// once, then every later announcement.
class IntlLocaleStream : public QObject {
  Q_OBJECT

 public:
  using Listener = std::function<void(const IntlLocale&)>;

  // The listener lives as long as `context`.
  QMetaObject::Connection listen(QObject* context, Listener listener);
  void add(const IntlLocale& locale);
  const std::optional<IntlLocale>& latest() const { return latest_; }

 signals:
  void announced(const IntlLocale& locale);

 private:
  std::optional<IntlLocale> latest_;
};
