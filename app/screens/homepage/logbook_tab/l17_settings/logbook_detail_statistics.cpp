#include "logbook_detail_statistics.h"

#include "models/logbook/v2_logbook_extension.h"
#include "utils/formats/text_formats.h"

#include <cmath>

namespace morvik {

QString wholeKilometres(double kilometres) { return QString::number(std::round(kilometres), 'f', 0) + u" km"_qs; }

LogbookStatistics logbookDetailStatistics(const std::vector<const V2LogbookEntry*>& entries) {
  if (entries.empty()) return {};
  double sum = 0;
  for (const V2LogbookEntry* entry : entries) sum += LogbookEntryCalculations::totalKilometers(*entry);
  const V2LogbookEntry* oldest = OldestElementExtension::findOldestElement(entries);
  // The local date: the UTC one would be the day before for a drive soon after midnight.
  const QString firstDrive = kGermanDayFormat().format(oldest->date.toLocal());
  return {false, firstDrive, wholeKilometres(sum), wholeKilometres(sum / double(entries.size()))};
}

}  // namespace morvik
