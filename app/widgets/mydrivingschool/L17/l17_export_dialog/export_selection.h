#pragma once
// What the logbook export offers and what it sends: the kinds, the values a kind lets the learner
// tick (taken once when the dialog opens), and from a choice the request's text and the
// document's file name. Pure, so the rules are tested without the dialog.

#include "models/v2_logbook.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_inspection_trip.h"
#include "models/v2_student.h"

#include <QDate>
#include <QString>

#include <vector>

namespace morvik {

enum class ExportType { all, logbookList, companion, car };
inline constexpr ExportType kExportTypes[] = {ExportType::all, ExportType::logbookList, ExportType::companion,
                                              ExportType::car};

// "Alles", "Fahrtenbuch", "Begleiter", "Auto" (German source texts).
QString exportTypeLabel(ExportType type);
// "ExportType.all" …
QString exportTypeText(ExportType type);

// Exactly one reference is set; they point into the logbook the values were made from.
struct ExportValue {
  const V2LogbookInspectionTrip* inspectionTrip = nullptr;
  const V2LogbookCar* car = nullptr;
  const V2LogbookCompanion* companion = nullptr;
  bool operator==(const ExportValue&) const = default;
};

// One value per inspection trip, then per companion, then per car, each in the logbook's order.
std::vector<ExportValue> exportValuesOf(const V2Logbook& logbook);
// The values of values that belong to the kind, in their order; none for ExportType::all.
std::vector<ExportValue> valuesForType(const std::vector<ExportValue>& values, ExportType type);
QString titleForValue(ExportType type, const ExportValue& value);

struct ExportRequest {
  ExportType type = ExportType::all;
  QString requestText;  // K: empty for ExportType::all
  QString fileName;     // N, without extension
};

// K, L and N from the ticked values in the order they were ticked; today is a local date.
ExportRequest composeExport(ExportType type, const std::vector<ExportValue>& selected, const V2Student& student,
                            QDate today);

}  // namespace morvik
