#pragma once
// The figures of a car's or a companion's drives: the first drive's date, the distance in all
// and on average, whole kilometres. Every drive counts, invalid ones and those without
// kilometres (as 0 km) too.

#include "models/v2_logbook_entry.h"

#include <QString>

#include <vector>

namespace morvik {

struct LogbookStatistics {
  bool empty = true;
  QString firstDrive;  // "dd.MM.yyyy", the local date
  QString totalDistance;  // "13 km"
  QString averageDistance;
};

LogbookStatistics logbookDetailStatistics(const std::vector<const V2LogbookEntry*>& entries);

// Whole kilometres, halves away from zero: "13 km".
QString wholeKilometres(double kilometres);

}  // namespace morvik
