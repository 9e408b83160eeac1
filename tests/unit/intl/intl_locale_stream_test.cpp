/*
 * Checks the stream that carries locale announcements to listeners, and the conversion of locale
 * names. The stream remembers its latest value, hands it to a new listener at once and passes on
 * later values until the listener's context object is destroyed.
 */
#include "intl_locale_stream.h"

#include <gtest/gtest.h>

namespace {

IntlLocale language(const char* code) { return {QString::fromLatin1(code), {}, {}}; }

TEST(IntlLocaleStream, NewListenerFirstGetsTheLatestValueThenEveryAnnouncement) {
  IntlLocaleStream stream;
  QObject context;
  QList<IntlLocale> early;
  stream.listen(&context, [&](const IntlLocale& locale) { early.append(locale); });
  EXPECT_TRUE(early.isEmpty());  // nothing announced yet

  stream.add(language("de"));
  stream.add(language("sl"));
  QList<IntlLocale> late;
  // Joins after "de" and "sl" and is given just the latest, so its list starts with "sl" and not
  // with the whole history.
  stream.listen(&context, [&](const IntlLocale& locale) { late.append(locale); });
  stream.add(language("sl"));  // the same language is announced again

  EXPECT_EQ(early, (QList<IntlLocale>{language("de"), language("sl"), language("sl")}));
  EXPECT_EQ(late, (QList<IntlLocale>{language("sl"), language("sl")}));
}

TEST(IntlLocaleStream, ListenerEndsWithItsContext) {
  IntlLocaleStream stream;
  int calls = 0;
  {
    // Destroyed at the end of this block, which ends the listening: "hr" is added afterwards and
    // calls stays at 1.
    QObject context;
    stream.listen(&context, [&](const IntlLocale&) { ++calls; });
    stream.add(language("en"));
  }
  stream.add(language("hr"));
  EXPECT_EQ(calls, 1);
}

TEST(IntlLocale, SystemNamesSplitAtUnderscores) {
  // An empty name gives de_AT. The second part becomes the country with its encoding still
  // attached, "US.UTF-8", and a third part is ignored.
  EXPECT_EQ(intlLocaleFromSystemName({}), (IntlLocale{"de", {}, "AT"}));
  EXPECT_EQ(intlLocaleFromSystemName("en"), (IntlLocale{"en", {}, {}}));
  EXPECT_EQ(intlLocaleFromSystemName("en_US.UTF-8"), (IntlLocale{"en", {}, "US.UTF-8"}));
  EXPECT_EQ(intlLocaleFromSystemName("sr_RS_latin"), (IntlLocale{"sr", {}, "RS"}));
  EXPECT_EQ((IntlLocale{"sr", "Latn", "RS"}).toString(), QStringLiteral("sr_Latn_RS"));
  EXPECT_EQ((IntlLocale{"en", {}, "US"}).toLanguageTag(), QStringLiteral("en-US"));
}

}  // namespace
