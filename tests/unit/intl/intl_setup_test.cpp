/*
 * Checks that after initLocalization a call of setLocale also switches what
 * QCoreApplication::translate returns.
 */
#include "intl_setup.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

TEST(IntlSetup, OurTextsAndQtsOwnFollowTheLanguage) {
  QQmlEngine engine;
  initLocalization(engine);
  IntlLocalizations::setLocale({QStringLiteral("de"), {}, {}});
  // Qt's source text is English, so German needs a translation of its own, and English later gives
  // the source back unchanged.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  IntlLocalizations::setLocale({QStringLiteral("hr"), {}, {}});
  EXPECT_EQ(QCoreApplication::translate("LanguagePage", "Weiter"), "Dalje");
  IntlLocalizations::setLocale({QStringLiteral("en"), {}, {}});
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_EQ(QCoreApplication::translate("LanguagePage", "Weiter"), "Continue");
}

}  // namespace
