#pragma once

#include "intl_config.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

// A fresh language state per test, German by default; `systemLocaleName` plays the system.
class IntlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IntlLocalizations::init(config, [this] { return systemLocaleName; });
  }

  void setLanguage(const char* code) { IntlLocalizations::setLocale({QString::fromLatin1(code), {}, {}}); }

  QString systemLocaleName = QStringLiteral("de_AT");
  IntlConfig config;
};
