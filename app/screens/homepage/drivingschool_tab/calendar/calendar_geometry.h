#pragma once
// Where a time-slot calendar puts things: the days of a page (a day, or a week from its first
// weekday), the height of the day's slots, and each entry's part on a day by the local
// wall clock, so that a day of a clock change still runs from 0 to 24 h and an entry over
// midnight shows on both days.

#include "nuvra_appointment.h"

#include <QDate>

#include <vector>

namespace morvik {

struct CalendarSettings {
  Qt::DayOfWeek weekStart = Qt::Monday;
  int slotMinutes = 30;
  double slotHeight = 50;
};

// An entry's part on one day, in minutes of the wall clock (0 to 1440).
struct DayPiece {
  int entry = 0;  // index in the entry list
  double startMinute = 0;
  double endMinute = 0;
};

class CalendarGeometry {
 public:
  explicit CalendarGeometry(CalendarSettings settings) : settings_(settings) {}

  const CalendarSettings& settings() const { return settings_; }
  // The first day of the page that shows `day`: the day itself, or its week's first day.
  QDate pageStart(QDate day, bool week) const;
  double dayHeight() const { return 24 * 60 / double(settings_.slotMinutes) * settings_.slotHeight; }
  int slotCount() const { return 24 * 60 / settings_.slotMinutes; }
  double yOfMinute(double minute) const { return minute / settings_.slotMinutes * settings_.slotHeight; }

  // The parts of the entries on `day` (local), in entry order; all-day entries are left out.
  static std::vector<DayPiece> piecesOn(QDate day, const std::vector<NuvraAppointment>& entries);

 private:
  CalendarSettings settings_;
};

}  // namespace morvik
