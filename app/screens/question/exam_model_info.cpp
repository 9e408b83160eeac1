/*
 * Maps exam model abbreviations to an icon and a German description, and icons to vector path
 * data. A model's first abbreviation is looked up in a table that is built once; the entry's icon
 * then selects the path, and its description passes through the text lookup on each call. Models
 * without an abbreviation and models with an unlisted one share the question mark icon but differ
 * in their text and in whether it may be translated.
 */
#include "exam_model_info.h"

#include "intl_localizations.h"

#include <QHash>

namespace morvik {

namespace {

using I = ExamModelIcon;

struct TableEntry {
  ExamModelIcon icon;
  // Points to a string literal, which lives as long as the program, so copies of the entry stay
  // valid.
  const char* description;  // German source text
};

// Returns the same table on every call, which is why callers may compare an iterator from one call
// with constEnd() from another.
const QHash<QString, TableEntry>& examModelInfo() {
  // The lambda runs once, on the first call, and the result is kept for the rest of the program.
  static const QHash<QString, TableEntry> table = [] {
    const std::pair<const char*, TableEntry> rows[] = {
        {"GW", {I::graduationCap, "Grundwissen"}},
        {"A", {I::motorcycle, "Motorrad"}},
        {"B", {I::car, "Auto"}},
        {"BE", {I::vehicleWithTrailer, "Auto-Anhänger"}},
        {"C", {I::lorry, "LKW"}},
        {"D", {I::bus, "Bus"}},
        {"E", {I::vehicleWithTrailer, "Anhänger"}},
        {"F", {I::tractor, "Traktor"}},
        {"AM", {I::moped, "Moped"}},
        {"FL", {I::graduationCap, "Fahrlehrer-Assistent"}},
        {"S", {I::forklift, "Stapler"}},
        {"K", {I::robotArm, "Kran"}},
        {"PK", {I::robotArm, "Portalkran"}},
        {"LK", {I::forklift, "Ladekran"}},
        {"TK", {I::forklift, "Turmdrehkran"}},
        {"FK", {I::robotArm, "Fahrzeugkran"}},
        {"KK", {I::robotArm, "Kombikran"}},
        {"UST", {I::openBook, "Stapler-Unterweisung"}},
        {"DS", {I::slideShow, "Stapler-Demo"}},
        {"DK", {I::slideShow, "Kran-Demo"}},
        {"C95", {I::lorry, "C95"}},
        {"D95", {I::bus, "D95"}},
        {"C95+", {I::lorry, "C95+"}},
        {"D95+", {I::bus, "D95+"}},
        {"C95P", {I::lorry, "C95 Praxis"}},
        {"D95P", {I::bus, "D95 Praxis"}},
        {"HKfD", {I::shield, "HKfD"}},
        {"HKfD Erg", {I::plusSign, "HKfD Ergänzung"}},
        {"HKfD_2025", {I::calendarPage, "HKfD 2025"}},
        {"ADR_2025", {I::calendarPage, "ADR 2025"}},
        {"HKfD F", {I::shield, "HKfD F"}},
        {"M2 PzFD", {I::shield, "M2 PzFD"}},
        {"M2 HKfD", {I::shield, "M2 HKfD"}},
        {"M1/M2", {I::shield, "M1/M2"}},
        {"M3", {I::shield, "M3"}},
        {"HFL 1", {I::graduationCap, "HFL 1"}},
        {"HFL 2", {I::graduationCap, "HFL 2"}},
        {"HFL 3", {I::graduationCap, "HFL 3"}},
        {"HFL 4", {I::graduationCap, "HFL 4"}},
        {"HFL A", {I::graduationCap, "HFL A"}},
        {"MILIZ", {I::gavel, "MILIZ"}},
        {"LG-B/V", {I::openBook, "LG-B/V"}},
        {"LG-CP", {I::openBook, "LG-CP"}},
        {"GW1", {I::graduationCap, "GW1"}},
        {"GW2", {I::graduationCap, "GW2"}},
        {"VZ", {I::bookmark, "VZ"}},
        {"C1", {I::lorry, "LKW leicht (C1)"}},
        {"D1", {I::bus, "Bus klein (D1)"}},
        {"C1E", {I::vehicleWithTrailer, "C1 mit Anhänger (C1E)"}},
        {"CE", {I::vehicleWithTrailer, "C mit Anhänger (CE)"}},
        {"DE", {I::vehicleWithTrailer, "D mit Anhänger (DE)"}},
        {"D1E", {I::vehicleWithTrailer, "D1 mit Anhänger (D1E)"}},
        {"C195", {I::lorry, "C195"}},
        {"D195", {I::bus, "D195"}},
        {"Code-96", {I::vehicleWithTrailer, "B Code 96"}},
        {"Code-111", {I::motorcycle, "B Code 111 (125er)"}},
        {"AK", {I::motorcycle, "A-Kurs"}},
        {"AL", {I::motorcycle, "A-Lehrgang"}},
        {"A Upgrade", {I::upwardArrow, "A-Aufstieg"}},
        {"MPA A", {I::graduationCap, "Mehrphasenausbildung A"}},
        {"MPA B", {I::graduationCap, "Mehrphasenausbildung B"}},
        {"AM MA", {I::moped, "AM Ausbildung"}},
        {"ADR", {I::shield, "ADR Gefahrgut"}},
        {"GG", {I::shield, "Gefahrgut"}},
        {"BKF", {I::briefcase, "Berufskraftfahrer"}},
        {"ALLG", {I::info, "Allgemein"}},
        {"UBK", {I::openBook, "Unternehmensbez. Kenntnisse"}},
        {"BGGR", {I::shield, "Gefahrgut-Regelwerk"}},
        {"GQF", {I::graduationCap, "Grundqualifikation"}},
        {"GewC", {I::gavel, "Gewerberecht"}},
        {"KFZ", {I::car, "Kraftfahrzeug"}},
        {"STP", {I::forklift, "Stapler"}},
        {"KRAN", {I::robotArm, "Kran"}},
        {"TKRAN", {I::robotArm, "Turmdrehkran"}},
        {"SKRAN", {I::robotArm, "Sonderkran"}},
    };
    QHash<QString, TableEntry> built;
    // The keys are matched exactly, including case, blanks and signs, so "C95" and "C95+" are
    // separate entries. If an abbreviation were listed twice, the later row would replace the
    // earlier one. fromUtf8 keeps characters beyond ASCII intact.
    for (const auto& [abbreviation, entry] : rows) built.insert(QString::fromUtf8(abbreviation), entry);
    return built;
  }();
  return table;
}

}  // namespace

// Neighbouring literals are joined without a separator, so a blank at a seam can be part of the
// data. A new icon needs its own case here, or it ends up with the question mark.
QString examModelIconPath(ExamModelIcon icon) {
  switch (icon) {
    case I::graduationCap:
      return u"M12 3L1 9l11 6 9-4.9V17h2V9zM5 13.2v4L12 21l7-3.8v-4L12 17z"_qs;
    // Each wheel is a circle made of two half arcs: from 5,12 down to 5,20 and back. An arc that
    // ends where it starts would draw nothing.
    case I::motorcycle:
      return u"M5 12a4 4 0 1 0 0 8 4 4 0 1 0 0-8zm0 2a2 2 0 1 1 0 4 2 2 0 1 1 0-4zM19 12a4 4 0 1 0 0 8 4 4 0 1 0"
             u" 0-8zm0 2a2 2 0 1 1 0 4 2 2 0 1 1 0-4zM13 5h4l2.4 6.2-1.9.8L16.3 9H15l-3 5H8.4L7 11h5.2l1.6-3H13z"_qs;
    case I::car:
      // The blank after L20 separates two coordinates; without it, 20 and 11 would join to 2011.
      // After z the pen is back at 4,11, so m2.6-1 starts the window at 6.6,10.
      return u"M4 11l2-5.2A1.5 1.5 0 0 1 7.4 5h9.2a1.5 1.5 0 0 1 1.4.8L20 "
             u"11v8h-2.5v-2h-11v2H4zm2.6-1h10.8l-1.3-3.5H7.9z"
             u"M7 12.5a1.5 1.5 0 1 0 0 3 1.5 1.5 0 1 0 0-3zm10 0a1.5 1.5 0 1 0 0 3 1.5 1.5 0 1 0 0-3z"_qs;
    case I::vehicleWithTrailer:
      return u"M1 10l1.5-4h7L11 10v6H9.5a1.8 1.8 0 0 1-3.5 0H1zM13 9h9v7h-2.3a1.8 1.8 0 0 1-3.5 0H13v-2h-2v-1.5h2z"
             u"M3.2 9.5h5.6l-.8-2.2H4z"_qs;
    case I::lorry:
      return u"M1 5h13v11H9a2 2 0 0 1-4 0H1zM15 8h4l4 4v4h-1.5a2 2 0 0 1-4 0H15zm1.5 1.5V12h4.5l-2.5-2.5z"_qs;
    case I::bus:
      // The blank that opens the second literal keeps the arc's end value 3 apart from the next
      // radius 1.5; without it they would read as 31.5.
      return u"M5 2h14a2 2 0 0 1 2 2v14h-2v2h-3v-2H8v2H5v-2H3V4a2 2 0 0 1 2-2zm0 3v6h14V5zM6 13.5a1.5 1.5 0 1 0 0 3"
             u" 1.5 1.5 0 1 0 0-3zm12 0a1.5 1.5 0 1 0 0 3 1.5 1.5 0 1 0 0-3z"_qs;
    case I::tractor:
      return u"M6 11a5 5 0 1 0 0 10 5 5 0 1 0 0-10zm0 3a2 2 0 1 1 0 4 2 2 0 1 1 0-4zM19 15a3 3 0 1 0 0 6 3 3 0 1 0"
             u" 0-6zM4 4h7l1 5h6V6h2v6.5a4.5 4.5 0 0 0-5.6 3.5h-2.5A6 6 0 0 0 4 10.1zm2 2v3.2a6 6 0 0 1 3.5-.2L9 6z"_qs;
    case I::moped:
      return u"M5 14a3 3 0 1 0 0 6 3 3 0 1 0 0-6zM19 14a3 3 0 1 0 0 6 3 3 0 1 0 0-6zM14 4h3v2h-1.4l2.6 7.1"
             u"a4.5 4.5 0 0 0-3.7 3.9H9.6A4.6 4.6 0 0 0 3 13.4V11h8l2.5 2 .9-.4z"_qs;
    case I::forklift:
      return u"M2 7h7l3 6v5H2zm2 2v4h5.8L8 9zM14 3h2v14h6v2h-8zM5 18a2 2 0 1 0 0 4 2 2 0 1 0 0-4zm6 0a2 2 0 1 0"
             u" 0 4 2 2 0 1 0 0-4z"_qs;
    case I::robotArm:
      // The joint is a circle drawn as one large arc, which ends 0.01 beside its start because
      // identical end points would leave it out.
      return u"M4 20h10v2H4zM7 14h4v5H7zM8 12.6L14.6 5.2l1.5 1.3-6.6 7.4zM14 3a2.5 2.5 0 1 0 .01 0zM17 6l4 2-1 2-4-2z"
             u"M18.5 10v4h1.5v-4z"_qs;
    case I::openBook:
      return u"M2 5c3-1.5 6-1.5 9 .5V20c-3-2-6-2-9-.5zM13 5.5c3-2 6-2 9-.5v14.5c-3-1.5-6-1.5-9 .5z"_qs;
    case I::slideShow:
      return u"M3 3h18a1 1 0 0 1 1 1v12a1 1 0 0 1-1 1h-8v2l3 3h-2.5L12 20.5 10.5 22H8l3-3v-2H3a1 1 0 0 1-1-1V4"
             u"a1 1 0 0 1 1-1zm1 2v10h16V5zM10 7l5 3-5 3z"_qs;
    case I::shield:
      // The blank before 7-5.5 keeps it from running into the -1.3 that ends the first literal.
      return u"M12 1l9 4v6c0 5.5-3.8 10.7-9 12-5.2-1.3-9-6.5-9-12V5zm0 2.2L5 6.3V11c0 4.4 2.9 8.6 7 9.9 4.1-1.3"
             u" 7-5.5 7-9.9V6.3z"_qs;
    case I::plusSign:
      // One closed outline of two bars, each 2 wide and reaching from 4 to 20, so the sign is
      // centred on 12,12.
      return u"M11 4h2v7h7v2h-7v7h-2v-7H4v-2h7z"_qs;
    case I::calendarPage:
      return u"M7 2h2v2h6V2h2v2h3a1 1 0 0 1 1 1v15a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1V5a1 1 0 0 1 1-1h3zM5 9v10h14V9z"
             u"M7 11h4v4H7z"_qs;
    case I::gavel:
      return u"M9.2 2.5l6.4 6.4-2.1 2.1-6.4-6.4zM3.5 8.2l6.4 6.4-2.1 2.1-6.4-6.4zM8.5 7.8l2.1-2.1 2.8 2.8-2.1 2.1z"
             u"M12.6 12l1.4-1.4 8 8-1.4 1.4zM2 20h11v2H2z"_qs;
    case I::bookmark:
      return u"M6 2h12a1 1 0 0 1 1 1v19l-7-4-7 4V3a1 1 0 0 1 1-1z"_qs;
    case I::upwardArrow:
      return u"M12 3l8 8-1.4 1.4-5.6-5.6V21h-2V6.8l-5.6 5.6L4 11z"_qs;
    case I::briefcase:
      return u"M9 3h6a2 2 0 0 1 2 2v2h4a1 1 0 0 1 1 1v11a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1V8a1 1 0 0 1 1-1h4V5"
             u"a2 2 0 0 1 2-2zm0 2v2h6V5z"_qs;
    case I::info:
      // The circle starts at its top, 12,2, and has radius 10, which puts its centre at 12,12. The
      // stem and the dot follow as separate outlines.
      return u"M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20zM11 10h2v7h-2zM11 6.5h2v2h-2z"_qs;
    // Shares the path after the switch, which also catches a value outside the enumeration.
    case I::unknown:
      break;
  }
  // An outlined question mark in a circle.
  return u"M12 2a10 10 0 1 0 0 20 10 10 0 1 0 0-20zm0 2a8 8 0 1 1 0 16 8 8 0 1 1 0-16zM11 16h2v2h-2z"
         u"M12 6a4 4 0 0 0-4 4h2a2 2 0 1 1 2 2h-1v3h2v-1.2A4 4 0 0 0 12 6z"_qs;
}

ExamModelInfo additionalInfo(const V2ExamModel& examModel) {
  // The first abbreviation as received; the current language plays no part in the choice.
  const auto looked = [](ExamModelIcon icon, const QString& source) {
    // Keeps the source next to the looked-up text, so a view can repeat the lookup after a
    // language change without asking for the model again.
    return ExamModelInfo{icon, examModelIconPath(icon), IntlLocalizations::i18n(source), source, true};
  };
  // Tested before the first element is read. "Unbekannt" is a source text of its own and therefore
  // stays translatable.
  if (examModel.abbreviations.isEmpty()) return looked(I::unknown, u"Unbekannt"_qs);
  const QString abbreviation = examModel.abbreviations.valueAt(0);
  const auto found = examModelInfo().constFind(abbreviation);
  // An unlisted abbreviation such as "XY" is shown as it is, with the question mark, and is marked
  // as not translatable. The listed "B" gives the car and the lookup of "Auto" instead.
  if (found == examModelInfo().constEnd())
    return {I::unknown, examModelIconPath(I::unknown), abbreviation, abbreviation, false};
  return looked(found->icon, QString::fromUtf8(found->description));
}

// Differs from additionalInfo() for an unlisted abbreviation: the result is an empty string rather
// than the question mark path, so a caller can tell that there is no symbol.
QString examModelIconPathFor(const QString& abbreviation) {
  const auto found = examModelInfo().constFind(abbreviation);
  return found == examModelInfo().constEnd() ? QString() : examModelIconPath(found->icon);
}

}  // namespace morvik
