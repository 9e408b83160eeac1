#pragma once
// The drive editor's form: the defaults of a new or stored drive, the three linked kilometre
// fields, the validation run when saving and the body it saves.

#include "drive_recorder.h"

#include "models/runtime/date_time.h"
#include "models/v2_logbook.h"
#include "models/v2_logbook_entry.h"
#include "models/v2_logbook_entry_put.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace morvik {

// Reading a kilometre text: a real, 0 when empty or unreadable.
double readKilometers(const QString& text);
// A recorded distance as the recording button shows it: one decimal, none for a whole number, a
// decimal comma (12 for 12.0, 12,4 for 12.4).
QString recordedKilometers(double kilometres);

enum class KilometerField { start, distance, end };

// The form's fields in the order the screen shows them.
enum class LogbookEntryField {
  car,
  date,
  time,
  start,
  distance,
  end,
  waypoints,
  weather,
  road,
  studentSignature,
  companionSignature,
};

struct LogbookEntryFieldError {
  LogbookEntryField field;
  QString text;  // may be empty: the field is marked without words
};

struct LogbookEntryForm {
  // The defaults: from the stored drive, or for a new one (entry null) from the logbook's latest
  // drive and its first car and companion. `now` is the opening time.
  static LogbookEntryForm open(const V2Logbook& logbook, const V2LogbookEntry* entry, const DateTime& now);

  std::optional<QString> carId;
  std::optional<QString> companionId;
  DateTime dateTime;
  QString startText;
  QString distanceText;
  QString endText;
  std::optional<DateTime> startEdited;
  std::optional<DateTime> distanceEdited;
  std::optional<DateTime> endEdited;
  QStringList waypoints;
  QStringList weatherKeys;
  QStringList roadKeys;
  bool storedStudentSignature = false;
  bool storedCompanionSignature = false;
  std::optional<QByteArray> newStudentSignature;
  std::optional<QByteArray> newCompanionSignature;

  // The field's new text, then the less recently edited of the other two recomputed (end = start
  // + distance), written only when above 0.
  void editKilometers(KilometerField field, const QString& text, const DateTime& now);

  // Every invalid field with its message, in screen order.
  std::vector<LogbookEntryFieldError> validate(const DateTime& now) const;

  // The body to save; the route as data points.
  V2LogbookEntryPut body(const LogbookWaypoints& route) const;
  // 0 when start or end is 0, else their distance.
  double length() const;
};

// Whether a stored drive is dated before some inspection trip.
bool olderThanAnInspectionTrip(const V2Logbook& logbook, const V2LogbookEntry& entry);
// The driving school's unlock of such drives holds now.
bool lockedEntriesUnlocked(const V2Logbook& logbook, const DateTime& now);

// The milestone a new drive of `length` km reached: "finished", "almostThere", "contactSchool"
// or empty. `current` is the distance since the last trip taken, the new drive included.
QString milestoneAfterNewDrive(double current, double length);

}  // namespace morvik
