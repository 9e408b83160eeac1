/*
 * Checks how a person's name becomes initials and a colour, and how a system description is judged
 * to be Windows 11 or not. The tests share no state and compare results with values written out
 * here.
 */
#include "avatar_text.h"
#include "windows_version.h"

#include <gtest/gtest.h>

using namespace morvik;

// A name without a usable second part gives its first two letters. Splitting "Anna  Berger" at
// single spaces leaves that part empty, hence AN and not AB.
TEST(AvatarText, Initials) {
  const struct {
    QString name;
    QString initials;
  } cases[] = {
      {"Anna Berger", "AB"},
      {"anna maria berger", "AM"},
      {"Anna", "AN"},
      {"A", "A"},
      {"", "?"},
      {"   ", "?"},
      {"  Anna Berger  ", "AB"},
      {"Anna  Berger", "AN"},  // two spaces: the second part is empty
      {QString::fromUtf8("émile zola"), QString::fromUtf8("ÉZ")},
      {QString::fromUtf8("österreich"), QString::fromUtf8("ÖS")},
      {QString::fromUtf8("😀 Smile"), QString::fromUtf8("😀S").remove(1, 1)},  // code units: the high half only
  };
  for (const auto& c : cases) EXPECT_EQ(getInitials(c.name), c.initials) << c.name.toStdString();
}

TEST(AvatarText, ColourIsStableAndFromThePalette) {
  const QList<QRgb> palette = {0xFFFF3B30, 0xFF2196F3, 0xFF4CAF50, 0xFFFF6E40, 0xFF673AB7, 0xFF009688};
  for (const QString& name : QStringList{"Anna Berger", "", " x ", QString::fromUtf8("Željko")})
    EXPECT_TRUE(palette.contains(nameToColor(name).rgba())) << name.toStdString();
  // Fixed by the text-key hash, so the same on every start and every machine.
  EXPECT_EQ(nameToColor("Anna Berger"), nameToColor("Anna Berger"));
  // With six colours two different names can share one, so this holds just for pairs that land on
  // different entries. Check that when changing the names.
  EXPECT_NE(nameToColor("Anna Berger"), nameToColor(" Anna Berger")) << "the name is hashed untrimmed";
}

// A readable build number outranks the name: 22000 turns "Windows 10" into a yes, 21999 turns
// "Windows 11" into a no. Without a build marker the name decides.
TEST(WindowsVersion, Windows11Detection) {
  const struct {
    const char* text;
    bool win11;
  } cases[] = {
      {"Windows 10 Pro (Build 22000)", true},
      {"Windows 11 Home (Build 21999)", false},
      {"Windows 10 Pro (Build 19045)", false},
      {"Windows 11 Pro", true},
      {"Windows 10 Pro", false},
      {"Debian GNU/Linux 12 (bookworm)", false},
      {"Windows 11 (Build 99999999999999999999999)", false},  // unreadable as a number: 0
      {"Windows (Build 22631) (Build 19000)", true},          // the first marker counts
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isWindows11(c.text), c.win11) << c.text;
}
