// The division of the drives into segments and the recalculated segment totals, as a table:
// each case lists its inspection trips and drives, the segments the division gives and every
// trip's total after the recalculation. Then the kilometres since the last trip taken, the first
// drive and the names of cars and companions.

#include "models/logbook/v2_logbook_extension.h"
#include "models/runtime/date_time.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_edit_locked_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Builds small logbooks from plain tables and checks how drives fall to inspection trips, which
// totals the trips then get, and how far was driven since the last trip taken. Trip and Drive rows
// go through logbookOf, which makes a V2Logbook of them; the tests pass pointers to its entries to
// the division and compare the result as text. The long-logbook test generates its drives and
// works out the expected division itself. Entries must not be added once pointers to them have
// been taken.
struct Trip {
  const char* name;
  const char* date;  // null: not taken yet
  std::optional<double> total;
};

struct Drive {
  const char* id;
  const char* date;
  std::optional<double> start;
  std::optional<double> end;
  bool invalid = false;
};

struct KilometersCase {
  const char* name;
  std::vector<Trip> trips;
  std::vector<Drive> drives;
  std::string segments;                       // "trip: newest drive, ..." per segment, "; " between
  std::vector<std::optional<double>> totals;  // every trip's total afterwards, in the trips' order
};

void PrintTo(const KilometersCase& kilometersCase, std::ostream* out) { *out << kilometersCase.name; }

// The parse result is dereferenced unchecked, so each date in the tables must be a valid date
// text.
DateTime at(const char* text) { return *DateTime::parse(std::string_view(text)); }

// Trips and drives keep the order of the case, so tests can address them by index and an unsorted
// case reaches the division unsorted. A null trip date stays unset, which makes an open trip.
V2Logbook logbookOf(const KilometersCase& kilometersCase) {
  V2Logbook logbook;
  logbook.editLockedEntries = std::make_unique<V2LogbookEditLockedEntries>();
  for (const Trip& trip : kilometersCase.trips) {
    V2LogbookInspectionTrip& added = logbook.inspectionTrips.emplace_back();
    added.designation = trip.name;
    if (trip.date) added.date = at(trip.date);
    added.totalKilometers = trip.total;
  }
  for (const Drive& drive : kilometersCase.drives) {
    V2LogbookEntry& added = logbook.entries.emplace_back();
    added.id = drive.id;
    added.date = at(drive.date);
    added.startKilometers = drive.start;
    added.endKilometers = drive.end;
    added.invalid = drive.invalid;
  }
  return logbook;
}

// Writes the segments in the order they come, without sorting, so a comparison also covers their
// order. An empty division gives an empty text.
std::string describe(const std::vector<SplitLogbookList>& lists) {
  std::string text;
  for (const SplitLogbookList& list : lists) {
    if (!text.empty()) text += "; ";
    text += std::string(list.trip->designation.utf8()) + ":";
    for (std::size_t i = 0; i < list.entries.size(); ++i) text += (i ? ", " : " ") + std::string(list.entries[i]->id.utf8());
  }
  return text;
}

// In the first case the trip of 15 March takes mar01 and mar10, 20 + 30 = 50 km, and the open trip
// takes mar20, 350 - 300 = 50 km. A drive belongs to the earliest trip dated after it, else to an
// undated one; with neither it is in no segment, as apr shows. Segments and their drives run
// newest first, while totals follow the trips' order in the input.
const KilometersCase kKilometerCases[] = {
    {"march_drives_around_a_dated_and_an_open_trip",
     {{"first", "2026-03-15T12:00:00+01:00", std::nullopt}, {"open", nullptr, std::nullopt}},
     {{"mar20", "2026-03-20T09:00:00+01:00", 300.0, 350.0},
      {"mar01", "2026-03-01T09:00:00+01:00", 100.0, 120.0},
      {"mar10", "2026-03-10T09:00:00+01:00", 200.0, 230.0}},
     "open: mar20; first: mar10, mar01",
     {50.0, 50.0}},
    // The trip's date in UTC, the drive's in local time: the same instant.
    {"drive_at_a_trip_date_belongs_to_the_next_trip",
     {{"first", "2026-03-15T11:00:00Z", 7.0}, {"open", nullptr, 7.0}},
     {{"before", "2026-03-14T09:00:00+01:00", 0.0, 10.0}, {"at", "2026-03-15T12:00:00+01:00", 10.0, 25.0}},
     "open: at; first: before",
     {10.0, 15.0}},
    {"drives_after_the_last_dated_trip_belong_to_none",
     {{"first", "2026-02-01T12:00:00Z", 11.0}, {"second", "2026-03-01T12:00:00Z", 22.0}},
     {{"jan", "2026-01-10T12:00:00Z", 0.0, 40.0}, {"apr", "2026-04-10T12:00:00Z", 40.0, 90.0}},
     "first: jan",
     {40.0, 22.0}},
    {"invalid_drive_adds_nothing",
     {{"open", nullptr, std::nullopt}},
     {{"valid", "2026-03-01T12:00:00Z", 0.0, 15.0}, {"invalid", "2026-03-02T12:00:00Z", 15.0, 55.0, true}},
     "open: invalid, valid",
     {15.0}},
    {"drive_with_one_reading_adds_nothing",
     {{"open", nullptr, 99.0}},
     {{"start_only", "2026-03-01T12:00:00Z", 100.0, std::nullopt},
      {"end_only", "2026-03-02T12:00:00Z", std::nullopt, 80.0}},
     "open: end_only, start_only",
     {0.0}},
    {"negative_drive_lowers_the_total",
     {{"open", nullptr, std::nullopt}},
     {{"forward", "2026-03-01T12:00:00Z", 0.0, 30.0}, {"backward", "2026-03-02T12:00:00Z", 50.0, 40.0}},
     "open: backward, forward",
     {20.0}},
    {"trips_sorted_by_date_undated_last",
     {{"open", nullptr, std::nullopt},
      {"second", "2026-05-01T12:00:00Z", std::nullopt},
      {"first", "2026-02-01T12:00:00Z", std::nullopt}},
     {{"jan", "2026-01-10T12:00:00Z", 0.0, 1.0},
      {"mar", "2026-03-10T12:00:00Z", 1.0, 3.0},
      {"jun", "2026-06-10T12:00:00Z", 3.0, 6.0}},
     "open: jun; second: mar; first: jan",
     {3.0, 2.0, 1.0}},
    {"only_one_of_several_open_trips_gets_the_drives",
     {{"open", nullptr, 5.0}, {"open", nullptr, 5.0}},
     {{"mar", "2026-03-10T12:00:00Z", 0.0, 12.0}},
     "open: mar",
     {12.0, 5.0}},
    {"trip_without_drives_keeps_its_total",
     {{"first", "2026-02-01T12:00:00Z", 321.0}, {"open", nullptr, 4.0}},
     {{"mar", "2026-03-10T12:00:00Z", 0.0, 12.0}},
     "open: mar",
     {321.0, 12.0}},
    {"without_trips_nothing_is_divided", {}, {{"mar", "2026-03-10T12:00:00Z", 0.0, 12.0}}, "", {}},
};

class LogbookKilometers : public ::testing::TestWithParam<KilometersCase> {};

// The division is checked first, on the untouched logbook, then the recalculation, which
// overwrites the totals in place. The last loop makes sure that the logbook's own entries have not
// been reordered by the sorting.
TEST_P(LogbookKilometers, DividesAndRecalculates) {
  const KilometersCase& kilometersCase = GetParam();
  V2Logbook logbook = logbookOf(kilometersCase);
  std::vector<const V2LogbookEntry*> drives;
  for (const auto& entry : logbook.entries) drives.push_back(&entry);

  EXPECT_EQ(describe(V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, drives)), kilometersCase.segments);

  V2LogbookExtension::recalculateLogbookKilometers(logbook);
  std::vector<std::optional<double>> totals;
  for (const auto& trip : logbook.inspectionTrips) totals.push_back(trip.totalKilometers);
  EXPECT_EQ(totals, kilometersCase.totals);
  ASSERT_EQ(logbook.entries.size(), kilometersCase.drives.size());
  for (std::size_t i = 0; i < logbook.entries.size(); ++i)
    EXPECT_EQ(logbook.entries[i].id, kilometersCase.drives[i].id);
}

// GoogleTest builds test names from these, so they must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LogbookKilometers, ::testing::ValuesIn(kKilometerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Passes just mar01 of the three drives. The open trip gets no drive and so no segment, which
// leaves one list for the first trip.
TEST(LogbookSplit, DividesOnlyTheGivenDrives) {
  const KilometersCase& march = kKilometerCases[0];
  V2Logbook logbook = logbookOf(march);
  const auto lists = V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, {&logbook.entries[1]});
  EXPECT_EQ(describe(lists), "first: mar01");
  // The list points at the trip inside the logbook, not at a copy, so the logbook must outlive the
  // lists.
  EXPECT_EQ(lists.front().trip, &logbook.inspectionTrips[0]);
}

// Long logbooks are sorted by the bytes of their dates: dates before and after 1970 and drives
// of the same instant, against a stable sort of the same drives.
TEST(LogbookSplit, ALongLogbookDividesAsAStableSortByDate) {
  V2Logbook logbook;
  logbook.editLockedEntries = std::make_unique<V2LogbookEditLockedEntries>();
  // The trips are added in date order with the undated one last; the expected division below
  // relies on this when it takes trip t - 1 as the start of trip t.
  for (const char* date : {"1969-06-01T00:00:00Z", "2026-06-01T00:00:00Z", static_cast<const char*>(nullptr)}) {
    V2LogbookInspectionTrip& trip = logbook.inspectionTrips.emplace_back();
    if (date) trip.date = at(date);
  }
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same drives on every
  // run. The shift by 8 leaves 56 bits, so the value is not negative once it is signed.
  quint64 seed = 7;
  for (int i = 0; i < 500; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    V2LogbookEntry& drive = logbook.entries.emplace_back();
    drive.id = QString::number(i);
    // From 1950 to 2030, every fifth drive at the instant of the one before.
    const qint64 micros = qint64(seed >> 8) % (80LL * 365 * 86'400'000'000LL) - 20LL * 365 * 86'400'000'000LL;
    drive.date = i % 5 == 4 ? logbook.entries[std::size_t(i) - 1].date : DateTime::fromMicrosecondsSinceEpoch(micros, true);
    drive.startKilometers = double(i);
    // Each drive is 1.5 km long, which a double holds exactly, so the sums match without a
    // tolerance, whatever order they are added in.
    drive.endKilometers = double(i) + 1.5;
    drive.invalid = i % 7 == 0;
  }
  std::vector<const V2LogbookEntry*> drives;
  for (const V2LogbookEntry& drive : logbook.entries) drives.push_back(&drive);
  std::vector<const V2LogbookEntry*> byDate = drives;
  // Equal instants keep their input order here and are then walked backwards, so of drives 3 and
  // 4, which share an instant, 4 is expected first.
  std::stable_sort(byDate.begin(), byDate.end(), [](auto* a, auto* b) { return a->date < b->date; });
  std::string expected;
  std::vector<std::optional<double>> totals(logbook.inspectionTrips.size());  // a trip without drives keeps none
  // Runs from the undated trip down to the first, because the newest segment comes first. The test
  // happens before the decrement, so the body sees 2, 1 and 0 and the unsigned index never wraps
  // inside it.
  for (std::size_t t = logbook.inspectionTrips.size(); t-- > 0;) {
    const auto& trip = logbook.inspectionTrips[t];
    // For the first trip this value has no effect, as t == 0 settles the condition below. For the
    // others the previous trip has a date, because just the last one lacks it.
    const DateTime from = t == 0 ? DateTime::fromMicrosecondsSinceEpoch(std::numeric_limits<qint64>::min(), true)
                                 : *logbook.inspectionTrips[t - 1].date;
    std::string segment;
    for (auto drive = byDate.rbegin(); drive != byDate.rend(); ++drive) {
      // The start counts and the end does not: a drive exactly at a trip's date falls to the next
      // trip.
      const bool inTrip = (t == 0 || !((*drive)->date < from)) && (!trip.date || (*drive)->date < *trip.date);
      if (!inTrip) continue;
      segment += (segment.empty() ? "" : ", ") + std::string((*drive)->id.utf8());
      // An invalid drive still turns an unset total into 0.0, so a trip with nothing but invalid
      // drives ends at zero, not unset.
      totals[t] = totals[t].value_or(0.0) + ((*drive)->invalid ? 0.0 : LogbookEntryCalculations::totalKilometers(**drive));
    }
    if (!segment.empty()) expected += (expected.empty() ? "" : "; ") + segment;
  }
  std::string found;
  for (const auto& list : V2LogbookExtension::splitLogbookEntriesIntoLists(logbook, drives)) {
    std::string segment;
    for (const V2LogbookEntry* drive : list.entries) segment += (segment.empty() ? "" : ", ") + std::string(drive->id.utf8());
    found += (found.empty() ? "" : "; ") + segment;
  }
  EXPECT_EQ(found, expected);
  V2LogbookExtension::recalculateLogbookKilometers(logbook);
  for (std::size_t t = 0; t < totals.size(); ++t) EXPECT_EQ(logbook.inspectionTrips[t].totalKilometers, totals[t]) << t;
}

struct CurrentCase {
  const char* name;
  std::vector<Trip> trips;
  std::vector<Drive> drives;
  const char* lastTrip;  // null: none has taken place
  double distance;
};

void PrintTo(const CurrentCase& currentCase, std::ostream* out) { *out << currentCase.name; }

// Now is 2026-06-01 12:00 local time.
const CurrentCase kCurrentCases[] = {
    {"drives_after_the_latest_past_trip",
     {{"second", "2026-05-01T12:00:00+02:00", std::nullopt}, {"first", "2026-02-01T12:00:00+01:00", std::nullopt}},
     {{"jan", "2026-01-10T12:00:00Z", 0.0, 100.0},
      {"mar", "2026-03-10T12:00:00Z", 100.0, 130.0},
      {"may", "2026-05-10T12:00:00Z", 130.0, 170.0, true}},
     "second",
     40.0},
    {"future_and_undated_trips_are_not_taken",
     {{"planned", nullptr, std::nullopt}, {"future", "2026-07-01T12:00:00+02:00", std::nullopt}},
     {{"jan", "2026-01-10T12:00:00Z", 0.0, 100.0}, {"mar", "2026-03-10T12:00:00Z", 100.0, 130.0}},
     nullptr,
     130.0},
    {"drive_at_the_trip_instant_is_not_counted",
     {{"first", "2026-03-10T11:00:00Z", std::nullopt}},
     {{"at", "2026-03-10T12:00:00+01:00", 0.0, 100.0}, {"later", "2026-03-10T12:00:01+01:00", 100.0, 110.0}},
     "first",
     10.0},
    {"trip_at_now_has_not_taken_place",
     {{"now", "2026-06-01T12:00:00+02:00", std::nullopt}},
     {{"jan", "2026-01-10T12:00:00Z", 0.0, 100.0}},
     nullptr,
     100.0},
    {"drive_with_one_reading_adds_nothing",
     {},
     {{"start_only", "2026-03-01T12:00:00Z", 100.0, std::nullopt},
      {"end_only", "2026-03-02T12:00:00Z", std::nullopt, 80.0},
      {"both", "2026-03-03T12:00:00Z", 80.0, 95.0}},
     nullptr,
     15.0},
};

class LogbookCurrent : public ::testing::TestWithParam<CurrentCase> {};

// Drives count when they are later than the last trip before now, or all of them when there is no
// such trip. In the first case that trip is second, of 1 May, and may follows it: 170 - 130 = 40
// km, although the drive is invalid. In the second case no trip lies in the past, so 100 + 30 =
// 130 km. A drive exactly at the trip's instant is left out, and a trip exactly at now is not yet
// taken.
TEST_P(LogbookCurrent, CountsSinceTheLastTripTaken) {
  const CurrentCase& currentCase = GetParam();
  // Segments and totals stay empty, since logbookOf reads just the trips and drives.
  KilometersCase shape{currentCase.name, currentCase.trips, currentCase.drives, "", {}};
  const V2Logbook logbook = logbookOf(shape);
  const DateTime now = at("2026-06-01T12:00:00+02:00");
  const V2LogbookInspectionTrip* trip = LogbookCalcs::lastTripBeforeToday(logbook, now);
  EXPECT_EQ(trip ? std::string(trip->designation.utf8()) : "none", currentCase.lastTrip ? currentCase.lastTrip : "none");
  EXPECT_DOUBLE_EQ(LogbookCalcs::distanceInCurrentLogbook(logbook, now), currentCase.distance);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogbookCurrent, ::testing::ValuesIn(kCurrentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// a1 at 12:00Z and a2 at 13:00+01:00 are the same instant, and the later one in the list wins. An
// empty list gives null.
TEST(LogbookOldest, TakesTheLastOfTheEarliest) {
  KilometersCase shape{"oldest", {}, {{"b", "2026-03-02T12:00:00Z", {}, {}},
                                      {"a1", "2026-03-01T12:00:00Z", {}, {}},
                                      {"c", "2026-03-03T12:00:00Z", {}, {}},
                                      {"a2", "2026-03-01T13:00:00+01:00", {}, {}}}, "", {}};
  const V2Logbook logbook = logbookOf(shape);
  std::vector<const V2LogbookEntry*> drives;
  for (const auto& entry : logbook.entries) drives.push_back(&entry);
  EXPECT_EQ(OldestElementExtension::findOldestElement(drives)->id, u"a2"_qs);
  EXPECT_EQ(OldestElementExtension::findOldestElement({}), nullptr);
}

// A name of spaces gives way to the plate, as a missing one does, but a name with other characters
// keeps its outer spaces. The companion's names are joined by a space even when the surname is
// empty, hence the trailing space after Andrea.
TEST(LogbookNames, CarsByNameOrPlateAndCompanionsUntrimmed) {
  const struct {
    std::optional<QString> name;
    QString shown;
  } cars[] = {{u"Familienauto"_qs, u"Familienauto"_qs},
              {u" Golf "_qs, u" Golf "_qs},
              {u"   "_qs, u"G-1 AB"_qs},
              {std::nullopt, u"G-1 AB"_qs}};
  for (const auto& car : cars) {
    V2LogbookCar record;
    record.name = car.name;
    record.licensePlate = u"G-1 AB"_qs;
    EXPECT_EQ(LogbookCarExtension::displayName(record), car.shown);
  }
  V2LogbookCompanion companion;
  companion.firstname = u"Andrea"_qs;
  EXPECT_EQ(LogbookCompanionExtension::name(companion), u"Andrea "_qs);
  companion.surname = u"Muster"_qs;
  EXPECT_EQ(LogbookCompanionExtension::name(companion), u"Andrea Muster"_qs);
}

}  // namespace
