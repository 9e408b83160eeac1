#pragma once
// How the drives of a logbook are divided into segments, each closed by an inspection trip, and
// how the segment totals are counted.

#include "models/v2_logbook.h"
#include "models/v2_logbook_entry.h"
#include "models/v2_logbook_inspection_trip.h"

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
