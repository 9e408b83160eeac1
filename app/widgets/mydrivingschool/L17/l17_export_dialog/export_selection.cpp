/*
 * Turns a logbook into tickable values and a set of ticks into an export request. exportValuesOf()
 * wraps each entry as a pointer, valuesForType() narrows these to one kind, titleForValue()
 * supplies the row text, and composeExport() joins keys for the request and titles for the file
 * name. The values own nothing, so the logbook they came from must outlive them and keep its lists
 * unchanged.
 */
#include "export_selection.h"

#include "models/logbook/v2_logbook_extension.h"

#include "intl_localizations.h"

#include <QStringList>

namespace morvik {

QString exportTypeLabel(ExportType type) {
  switch (type) {
    case ExportType::all:
      return u"Alles"_qs;
    case ExportType::logbookList:
      return u"Fahrtenbuch"_qs;
    case ExportType::companion:
      return u"Begleiter"_qs;
    case ExportType::car:
      return u"Auto"_qs;
  }
  return {};
}

QString exportTypeText(ExportType type) {
  switch (type) {
    case ExportType::all:
      return u"ExportType.all"_qs;
    case ExportType::logbookList:
      return u"ExportType.logbookList"_qs;
    case ExportType::companion:
      return u"ExportType.companion"_qs;
    case ExportType::car:
      return u"ExportType.car"_qs;
  }
  return {};
}

// The loops bind by reference because the element's own address is stored; a copied loop variable
// would leave dangling pointers.
std::vector<ExportValue> exportValuesOf(const V2Logbook& logbook) {
  std::vector<ExportValue> values;
  for (const V2LogbookInspectionTrip& trip : logbook.inspectionTrips) values.push_back({.inspectionTrip = &trip});
  for (const V2LogbookCompanion& companion : logbook.companions) values.push_back({.companion = &companion});
  for (const V2LogbookCar& car : logbook.cars) values.push_back({.car = &car});
  return values;
}

std::vector<ExportValue> valuesForType(const std::vector<ExportValue>& values, ExportType type) {
  std::vector<ExportValue> chosen;
  for (const ExportValue& value : values) {
    const bool belongs = (type == ExportType::logbookList && value.inspectionTrip) ||
                         (type == ExportType::companion && value.companion) || (type == ExportType::car && value.car);
    if (belongs) chosen.push_back(value);
  }
  return chosen;
}

// The pointer tests cover a value of another kind than type, which gets an empty title.
QString titleForValue(ExportType type, const ExportValue& value) {
  switch (type) {
    case ExportType::all:
      return {};
    case ExportType::logbookList:
      return value.inspectionTrip ? IntlLocalizations::i18nKnown(value.inspectionTrip->designation) : QString();
    case ExportType::companion:
      return value.companion ? LogbookCompanionExtension::name(*value.companion) : QString();
    case ExportType::car:
      return value.car ? LogbookCarExtension::displayName(*value.car) : QString();
  }
  return {};
}

// For two cars with ids 7 and 9 and titles A and B, ticked in that order, requestText is "7,9" and
// the file name starts with "Fahrtenbuch (A,B - ", followed by the date. For ExportType::all none
// of the key tests match, so requestText stays empty, and "gesamt" replaces the titles.
ExportRequest composeExport(ExportType type, const std::vector<ExportValue>& selected, const V2Student& student,
                            QDate today) {
  QStringList keys;
  QStringList labels;
  for (const ExportValue& value : selected) {
    // Trips are keyed by their type, companions and cars by their id.
    if (type == ExportType::logbookList && value.inspectionTrip) keys << value.inspectionTrip->type;
    if (type == ExportType::companion && value.companion) keys << value.companion->id;
    if (type == ExportType::car && value.car) keys << value.car->id;
    labels << titleForValue(type, value);
  }
  const QString what = type == ExportType::all ? u"gesamt"_qs : labels.join(u',');
  return {.type = type,
          .requestText = keys.join(u','),
          .fileName = u"Fahrtenbuch ("_qs + what + u" - "_qs + today.toString(u"dd.MM.yyyy"_qs) + u") von "_qs +
                      student.firstname + u' ' + student.surname};
}

}  // namespace morvik
