// The exam-model information table: icon and description by the first abbreviation received.

#include "exam_model_info.h"

#include "intl_config.h"
#include "intl_localizations.h"

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

using I = ExamModelIcon;

// German texts: the descriptions show as written.
[[maybe_unused]] const bool intl = [] {
  // The lambda runs while namespace-scope variables are initialised, so the locale is set before
  // the first test starts. config is static and so still exists after the lambda has returned.
  static IntlConfig config;
  IntlLocalizations::init(config, [] { return QStringLiteral("de_AT"); });
  return true;
}();

// The argument is spliced in as raw JSON and has to be a whole object with its braces: {"de": "B"}
// becomes {"id": 1, "abbreviations": {"de": "B"}}. Going through the parser lets a test control
// the order in which the languages are received.
V2ExamModel withAbbreviations(const char* abbreviations) {
  return V2ExamModel::fromJsonText(QByteArray(R"({"id": 1, "abbreviations": )") + abbreviations + "}");
}

// Each row is tried as the only abbreviation of a model, so it is also the first one. Codes match
// as whole strings: C95, C95+ and C95P share the lorry, but each has its own description.
TEST(ExamModelInfoTest, EveryAbbreviationOfTheTableHasItsIconAndDescription) {
  // The icon can't be worked out from the description: TK and TKRAN both read Turmdrehkran, yet
  // the first shows a forklift and the second a robot arm.
  const struct {
    QString abbreviation;
    ExamModelIcon icon;
    QString description;
  } rows[] = {
      {u"GW"_qs, I::graduationCap, u"Grundwissen"_qs},
      {u"A"_qs, I::motorcycle, u"Motorrad"_qs},
      {u"B"_qs, I::car, u"Auto"_qs},
      {u"BE"_qs, I::vehicleWithTrailer, u"Auto-Anhänger"_qs},
      {u"C"_qs, I::lorry, u"LKW"_qs},
      {u"D"_qs, I::bus, u"Bus"_qs},
      {u"E"_qs, I::vehicleWithTrailer, u"Anhänger"_qs},
      {u"F"_qs, I::tractor, u"Traktor"_qs},
      {u"AM"_qs, I::moped, u"Moped"_qs},
      {u"FL"_qs, I::graduationCap, u"Fahrlehrer-Assistent"_qs},
      {u"S"_qs, I::forklift, u"Stapler"_qs},
      {u"K"_qs, I::robotArm, u"Kran"_qs},
      {u"PK"_qs, I::robotArm, u"Portalkran"_qs},
      {u"LK"_qs, I::forklift, u"Ladekran"_qs},
      {u"TK"_qs, I::forklift, u"Turmdrehkran"_qs},
      {u"FK"_qs, I::robotArm, u"Fahrzeugkran"_qs},
      {u"KK"_qs, I::robotArm, u"Kombikran"_qs},
      {u"UST"_qs, I::openBook, u"Stapler-Unterweisung"_qs},
      {u"DS"_qs, I::slideShow, u"Stapler-Demo"_qs},
      {u"DK"_qs, I::slideShow, u"Kran-Demo"_qs},
      {u"C95"_qs, I::lorry, u"C95"_qs},
      {u"D95"_qs, I::bus, u"D95"_qs},
      {u"C95+"_qs, I::lorry, u"C95+"_qs},
      {u"D95+"_qs, I::bus, u"D95+"_qs},
      {u"C95P"_qs, I::lorry, u"C95 Praxis"_qs},
      {u"D95P"_qs, I::bus, u"D95 Praxis"_qs},
      {u"HKfD"_qs, I::shield, u"HKfD"_qs},
      {u"HKfD Erg"_qs, I::plusSign, u"HKfD Ergänzung"_qs},
      {u"HKfD_2025"_qs, I::calendarPage, u"HKfD 2025"_qs},
      {u"ADR_2025"_qs, I::calendarPage, u"ADR 2025"_qs},
      {u"HKfD F"_qs, I::shield, u"HKfD F"_qs},
      {u"M2 PzFD"_qs, I::shield, u"M2 PzFD"_qs},
      {u"M2 HKfD"_qs, I::shield, u"M2 HKfD"_qs},
      {u"M1/M2"_qs, I::shield, u"M1/M2"_qs},
      {u"M3"_qs, I::shield, u"M3"_qs},
      {u"HFL 1"_qs, I::graduationCap, u"HFL 1"_qs},
      {u"HFL 2"_qs, I::graduationCap, u"HFL 2"_qs},
      {u"HFL 3"_qs, I::graduationCap, u"HFL 3"_qs},
      {u"HFL 4"_qs, I::graduationCap, u"HFL 4"_qs},
      {u"HFL A"_qs, I::graduationCap, u"HFL A"_qs},
      {u"MILIZ"_qs, I::gavel, u"MILIZ"_qs},
      {u"LG-B/V"_qs, I::openBook, u"LG-B/V"_qs},
      {u"LG-CP"_qs, I::openBook, u"LG-CP"_qs},
      {u"GW1"_qs, I::graduationCap, u"GW1"_qs},
      {u"GW2"_qs, I::graduationCap, u"GW2"_qs},
      {u"VZ"_qs, I::bookmark, u"VZ"_qs},
      {u"C1"_qs, I::lorry, u"LKW leicht (C1)"_qs},
      {u"D1"_qs, I::bus, u"Bus klein (D1)"_qs},
      {u"C1E"_qs, I::vehicleWithTrailer, u"C1 mit Anhänger (C1E)"_qs},
      {u"CE"_qs, I::vehicleWithTrailer, u"C mit Anhänger (CE)"_qs},
      {u"DE"_qs, I::vehicleWithTrailer, u"D mit Anhänger (DE)"_qs},
      {u"D1E"_qs, I::vehicleWithTrailer, u"D1 mit Anhänger (D1E)"_qs},
      {u"C195"_qs, I::lorry, u"C195"_qs},
      {u"D195"_qs, I::bus, u"D195"_qs},
      {u"Code-96"_qs, I::vehicleWithTrailer, u"B Code 96"_qs},
      {u"Code-111"_qs, I::motorcycle, u"B Code 111 (125er)"_qs},
      {u"AK"_qs, I::motorcycle, u"A-Kurs"_qs},
      {u"AL"_qs, I::motorcycle, u"A-Lehrgang"_qs},
      {u"A Upgrade"_qs, I::upwardArrow, u"A-Aufstieg"_qs},
      {u"MPA A"_qs, I::graduationCap, u"Mehrphasenausbildung A"_qs},
      {u"MPA B"_qs, I::graduationCap, u"Mehrphasenausbildung B"_qs},
      {u"AM MA"_qs, I::moped, u"AM Ausbildung"_qs},
      {u"ADR"_qs, I::shield, u"ADR Gefahrgut"_qs},
      {u"GG"_qs, I::shield, u"Gefahrgut"_qs},
      {u"BKF"_qs, I::briefcase, u"Berufskraftfahrer"_qs},
      {u"ALLG"_qs, I::info, u"Allgemein"_qs},
      {u"UBK"_qs, I::openBook, u"Unternehmensbez. Kenntnisse"_qs},
      {u"BGGR"_qs, I::shield, u"Gefahrgut-Regelwerk"_qs},
      {u"GQF"_qs, I::graduationCap, u"Grundqualifikation"_qs},
      {u"GewC"_qs, I::gavel, u"Gewerberecht"_qs},
      {u"KFZ"_qs, I::car, u"Kraftfahrzeug"_qs},
      {u"STP"_qs, I::forklift, u"Stapler"_qs},
      {u"KRAN"_qs, I::robotArm, u"Kran"_qs},
      {u"TKRAN"_qs, I::robotArm, u"Turmdrehkran"_qs},
      {u"SKRAN"_qs, I::robotArm, u"Sonderkran"_qs},
  };
  for (const auto& row : rows) {
    // All rows fail at the same source lines, so the trace names the abbreviation concerned.
    SCOPED_TRACE(row.abbreviation.toStdString());
    V2ExamModel model;
    model.abbreviations.insert(u"de"_qs, row.abbreviation);
    const ExamModelInfo info = additionalInfo(model);
    EXPECT_EQ(info.icon, row.icon);
    EXPECT_EQ(info.iconPath, examModelIconPath(row.icon));
    EXPECT_EQ(info.description, row.description);
  }
}

// The order of receipt decides, not the language: with en A before de B the model counts as A, a
// motorcycle. The comparison is exact, so b and a B with a trailing space are unknown and shown
// unchanged. No abbreviation at all gives Unbekannt.
TEST(ExamModelInfoTest, TheFirstAbbreviationDecidesAndAnythingElseShowsAsReceived) {
  const struct {
    const char* abbreviations;
    ExamModelIcon icon;
    QString description;
    bool translatable;
  } rows[] = {
      {R"({"de": "B", "en": "B"})", I::car, u"Auto"_qs, true},
      {R"({"en": "A", "de": "B"})", I::motorcycle, u"Motorrad"_qs, true},
      {R"({"de": "b"})", I::unknown, u"b"_qs, false},
      {R"({"de": "B "})", I::unknown, u"B "_qs, false},
      {R"({})", I::unknown, u"Unbekannt"_qs, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.abbreviations);
    const ExamModelInfo info = additionalInfo(withAbbreviations(row.abbreviations));
    EXPECT_EQ(info.icon, row.icon);
    EXPECT_EQ(info.description, row.description);
    // The German source: the description above is German too.
    EXPECT_EQ(info.descriptionSource, row.description);
    // The table's own texts can be translated, and so can Unbekannt. A received text such as b
    // can't, as it appears just as it came.
    EXPECT_EQ(info.translatable, row.translatable);
    // Even an unknown model gets a picture, so this holds for the last three rows too.
    EXPECT_FALSE(info.iconPath.isEmpty());
  }
}

// Walks the enum by number, which requires the enumerators to run from 0 without gaps and unknown
// to stay the last one; an icon placed after it would go unchecked.
TEST(ExamModelInfoTest, EachIconHasItsOwnPicture) {
  QSet<QString> paths;
  for (int icon = 0; icon <= int(I::unknown); ++icon) paths.insert(examModelIconPath(ExamModelIcon(icon)));
  // The set folds equal paths into one, so two icons sharing a picture make it smaller than the
  // number of icons, which is unknown + 1 because counting starts at 0.
  EXPECT_EQ(paths.size(), int(I::unknown) + 1);
}

}  // namespace
}  // namespace morvik::test
