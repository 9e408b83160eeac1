/*
 * Works out which days form a page and which part of each entry falls on a given day. Pieces refer
 * to entries by index, so they hold only as long as the list they were made from is unchanged.
 */
#include "calendar_geometry.h"

namespace morvik {

namespace {

DateTime localMidnight(QDate day) { return *DateTime::fromParts(day.year(), day.month(), day.day(), 0, 0, 0, 0, false); }

double wallClockMinute(const DateTime& local) {
  return local.hour() * 60 + local.minute() + local.second() / 60.0;
}

}  // namespace

QDate CalendarGeometry::pageStart(QDate day, bool week) const {
  if (!week) return day;
  // Adding 7 keeps the remainder from going negative: for a Wednesday and weeks from Sunday, (3 -
  // 7 + 7) % 7 goes back 3 days.
  const int back = (day.dayOfWeek() - settings_.weekStart + 7) % 7;
  return day.addDays(-back);
}

std::vector<DayPiece> CalendarGeometry::piecesOn(QDate day, const std::vector<NuvraAppointment>& entries) {
  const DateTime dayStart = localMidnight(day);
  // The next day's midnight, not 24 hours later, as a day with a clock change is shorter or
  // longer.
  const DateTime dayEnd = localMidnight(day.addDays(1));
  std::vector<DayPiece> pieces;
  for (size_t i = 0; i < entries.size(); ++i) {
    const NuvraAppointment& entry = entries[i];
    if (entry.isAllDay) continue;
    const bool zeroLength = entry.to <= entry.from;
    // An entry of no length still shows where it starts.
    if (zeroLength ? (entry.from < dayStart || entry.from >= dayEnd) : (entry.to <= dayStart || entry.from >= dayEnd))
      continue;
    // An entry from 22:00 to 02:00 gives 1320 to 1440 on the first day and 0 to 120 on the second.
    const double start = entry.from <= dayStart ? 0 : wallClockMinute(entry.from.toLocal());
    const double end = zeroLength ? start : entry.to >= dayEnd ? 24 * 60 : wallClockMinute(entry.to.toLocal());
    // When clocks go back, an entry can end at an earlier wall-clock time than it starts; the end
    // is then raised to the start.
    pieces.push_back({int(i), start, std::max(start, end)});
  }
  return pieces;
}

}  // namespace morvik
