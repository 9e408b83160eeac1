#pragma once

#include "intl_locale.h"

#include <QObject>

#include <functional>

// Runs its builder for the current locale and again for every announced one, as long as it
// lives. The app's builder re-evaluates every text of the user interface in place.
class IntlChangeBuilder : public QObject {
  Q_OBJECT

 public:
  using Builder = std::function<void(const IntlLocale&)>;

  explicit IntlChangeBuilder(Builder builder, QObject* parent = nullptr);
};
