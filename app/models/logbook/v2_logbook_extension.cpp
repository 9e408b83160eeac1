/*
 * Divides a logbook's drives among its inspection trips and counts kilometres. Drives are paired
 * with their dates and sorted, the trips are sorted too, and one joint pass cuts the drives into
 * runs, one for each trip that has any. The split lists and the recalculated totals both use these
 * runs, so they agree on which drive belongs to which trip. The current distance is counted
 * separately, straight from the entries. Returned pointers lead into the logbook, whose lists must
 * not be resized while they are in use.
 */
#include "v2_logbook_extension.h"

#include "models/runtime/date_time.h"
#include "models/runtime/stable_key_sort.h"

#include <algorithm>
#include <utility>

namespace {

// A segment by the trip's index in the logbook, so the recalculation can write to the trip.
struct Segment {
  std::size_t trip;
  std::vector<const V2LogbookEntry*> entries;
};

// The limit of a trip without a date. It makes undated trips sort after those dated earlier than
// the year 3000 and lets them take the drives left over.
const DateTime& farFuture() {
  static const DateTime value = *DateTime::fromParts(3000, 1, 1, 0, 0, 0, 0, false);
  return value;
}

const DateTime& limitOf(const V2LogbookInspectionTrip& trip) { return trip.date ? *trip.date : farFuture(); }

// A drive's date beside the drive and what it adds to its trip's total.
struct DatedDrive {
  // Microseconds since the epoch, worked out once per drive so that sorting and cutting compare
  // plain integers.
  qint64 date;
  const V2LogbookEntry* entry;
  double kilometers;
};

// An invalid drive stays in the list and so appears in its segment, but adds 0 to the total.
// datedSegmentsOf depends on the ascending date order made here.
std::vector<DatedDrive> datedDrives(const std::vector<const V2LogbookEntry*>& drives) {
  std::vector<DatedDrive> dated;
  dated.reserve(drives.size());
  for (const V2LogbookEntry* drive : drives)
    dated.push_back({drive->date.microsecondsSinceEpoch(), drive,
                     drive->invalid ? 0.0 : LogbookEntryCalculations::totalKilometers(*drive)});
  stableSortByKey(dated, [](const DatedDrive& drive) { return drive.date; });
  return dated;
}

// The drives of each trip, the latest trip and drive first: a trip takes the drives before its
// date that no earlier trip took.
struct DatedSegment {
  std::size_t trip;
  std::vector<DatedDrive>::const_iterator first, last;  // in date order
};

// Walks trips and drives together, oldest first, and never moves back. With trips on days 10 and
// 20 and drives on days 5, 10, 15 and 25, the first trip takes 5, the second takes 10 and 15, and
// 25 stays without a trip. The segments hold iterators into the given drives, so that vector must
// outlive them unchanged.
std::vector<DatedSegment> datedSegmentsOf(const V2Logbook& logbook, const std::vector<DatedDrive>& drives) {
  std::vector<std::size_t> trips(logbook.inspectionTrips.size());
  for (std::size_t i = 0; i < trips.size(); ++i) trips[i] = i;
  std::sort(trips.begin(), trips.end(), [&](std::size_t a, std::size_t b) {
    return limitOf(logbook.inspectionTrips[a]) < limitOf(logbook.inspectionTrips[b]);
  });

  std::vector<DatedSegment> segments;
  auto next = drives.begin();
  for (std::size_t trip : trips) {
    const qint64 limit = limitOf(logbook.inspectionTrips[trip]).microsecondsSinceEpoch();
    const auto first = next;
    while (next != drives.end() && next->date < limit) ++next;
    // No drive is left below this limit. This also skips the second of two trips with the same
    // date, since the first has taken the drives.
    if (first == next) continue;
    segments.push_back({trip, first, next});
  }
  std::reverse(segments.begin(), segments.end());
  return segments;
}

std::vector<Segment> segmentsOf(const V2Logbook& logbook, const std::vector<const V2LogbookEntry*>& drives) {
  const std::vector<DatedDrive> dated = datedDrives(drives);
  std::vector<Segment> segments;
  for (const DatedSegment& segment : datedSegmentsOf(logbook, dated)) {
    std::vector<const V2LogbookEntry*> entries;
    entries.reserve(std::size_t(segment.last - segment.first));
    // The end iterator points one past the last drive, so it is stepped back before each read;
    // this also turns the order to newest first.
    for (auto drive = segment.last; drive != segment.first;) entries.push_back((--drive)->entry);
    segments.push_back({segment.trip, std::move(entries)});
  }
  return segments;
}

}  // namespace

namespace LogbookEntryCalculations {

double totalKilometers(const V2LogbookEntry& entry) {
  if (!entry.startKilometers || !entry.endKilometers) return 0.0;
  return *entry.endKilometers - *entry.startKilometers;
}

}  // namespace LogbookEntryCalculations

namespace V2LogbookExtension {

std::vector<SplitLogbookList> splitLogbookEntriesIntoLists(const V2Logbook& logbook,
                                                           const std::vector<const V2LogbookEntry*>& entries) {
  std::vector<SplitLogbookList> lists;
  for (auto& segment : segmentsOf(logbook, entries)) {
    lists.push_back({&logbook.inspectionTrips[segment.trip], std::move(segment.entries)});
  }
  return lists;
}

void recalculateLogbookKilometers(V2Logbook& logbook) {
  std::vector<const V2LogbookEntry*> drives;
  drives.reserve(logbook.entries.size());
  // The loop below writes only to the trips, so these pointers into the entries stay valid.
  for (const auto& entry : logbook.entries) drives.push_back(&entry);

  const std::vector<DatedDrive> dated = datedDrives(drives);
  for (const DatedSegment& segment : datedSegmentsOf(logbook, dated)) {
    double total = 0.0;  // the latest drive first, as the lists show them
    // The order matters to the last digits, because adding doubles in another order can round
    // differently.
    for (auto drive = segment.last; drive != segment.first;) total += (--drive)->kilometers;
    logbook.inspectionTrips[segment.trip].totalKilometers = total;
  }
}

}  // namespace V2LogbookExtension

namespace LogbookCalcs {

const V2LogbookInspectionTrip* lastTripBeforeToday(const V2Logbook& logbook, const DateTime& now) {
  const V2LogbookInspectionTrip* latest = nullptr;
  for (const auto& trip : logbook.inspectionTrips) {
    // A trip dated exactly now does not count yet. Of several trips sharing the latest date, the
    // last in the list wins.
    if (trip.date && *trip.date < now && (!latest || *latest->date <= *trip.date)) latest = &trip;
  }
  return latest;
}

double distanceInCurrentLogbook(const V2Logbook& logbook, const DateTime& now) {
  const V2LogbookInspectionTrip* trip = lastTripBeforeToday(logbook, now);
  double sum = 0.0;
  for (const auto& entry : logbook.entries) {
    // The trip's date is read without a check because lastTripBeforeToday returns only dated
    // trips.
    if (!trip || *trip->date < entry.date) sum += LogbookEntryCalculations::totalKilometers(entry);
  }
  return sum;
}

}  // namespace LogbookCalcs

namespace OldestElementExtension {

// Compares every entry in one pass, so the list need not be sorted.
const V2LogbookEntry* findOldestElement(const std::vector<const V2LogbookEntry*>& entries) {
  const V2LogbookEntry* oldest = nullptr;
  for (const V2LogbookEntry* entry : entries) {
    if (!oldest || entry->date <= oldest->date) oldest = entry;
  }
  return oldest;
}

}  // namespace OldestElementExtension

namespace LogbookCarExtension {

QString displayName(const V2LogbookCar& car) {
  if (car.name && !car.name->toString().trimmed().isEmpty()) return *car.name;
  return car.licensePlate;
}

}  // namespace LogbookCarExtension

namespace LogbookCompanionExtension {

QString name(const V2LogbookCompanion& companion) { return companion.firstname + u' ' + companion.surname; }

}  // namespace LogbookCompanionExtension
