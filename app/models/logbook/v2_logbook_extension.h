#pragma once
// How the drives of a logbook are divided into segments, each closed by an inspection trip, and
// how the segment totals are counted.

#include "models/runtime/date_time.h"
#include "models/v2_logbook.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_entry.h"
#include "models/v2_logbook_inspection_trip.h"

#include <QString>

#include <vector>

// One segment: the inspection trip that closes it (a trip without date stands for the segment
// still under way) and its drives, newest first; never empty. Both point into the logbook.
struct SplitLogbookList {
  const V2LogbookInspectionTrip* trip = nullptr;
  std::vector<const V2LogbookEntry*> entries;
};

namespace LogbookEntryCalculations {

// End minus start kilometres (negative stays negative); 0 when either is missing.
double totalKilometers(const V2LogbookEntry& entry);

}  // namespace LogbookEntryCalculations

namespace V2LogbookExtension {

// The given drives of the logbook divided by its inspection trips, newest trip first. A drive
// belongs to the first trip (by date, undated ones last) dated after it; drives after the last
// trip belong to none, and a trip without drives gets no segment.
std::vector<SplitLogbookList> splitLogbookEntriesIntoLists(const V2Logbook& logbook,
                                                           const std::vector<const V2LogbookEntry*>& entries);

// Sets each trip's total to the kilometres of its segment's valid drives. A trip without a
// segment keeps the total it had.
void recalculateLogbookKilometers(V2Logbook& logbook);

}  // namespace V2LogbookExtension

namespace LogbookCalcs {

// The latest inspection trip dated strictly before now; null when none has taken place.
const V2LogbookInspectionTrip* lastTripBeforeToday(const V2Logbook& logbook, const DateTime& now = DateTime::now());

// The kilometres of the drives dated after that trip (of all drives when there is none),
// invalid ones included; a drive missing either kilometre value adds nothing.
double distanceInCurrentLogbook(const V2Logbook& logbook, const DateTime& now = DateTime::now());

}  // namespace LogbookCalcs

namespace OldestElementExtension {

// The drive with the earliest date, the last of several that share it; null for none.
const V2LogbookEntry* findOldestElement(const std::vector<const V2LogbookEntry*>& entries);

}  // namespace OldestElementExtension

namespace LogbookCarExtension {

// The name when it holds more than blanks (untrimmed), else the licence plate.
QString displayName(const V2LogbookCar& car);

}  // namespace LogbookCarExtension

namespace LogbookCompanionExtension {

// First name, a blank and surname, untrimmed.
QString name(const V2LogbookCompanion& companion);

}  // namespace LogbookCompanionExtension
