/*
 * Builds the editable state of a drive, keeps its three kilometre texts consistent and turns them
 * into the body to save. Kilometres stay text and are parsed whenever a number is needed, so
 * opening, editing, validating and saving share the same three strings. The edit times, set first
 * by open() and then by editKilometers(), decide which field gives way when another one changes.
 * body() does not validate, so validate() has to come back empty before its result is worth
 * sending. The functions after the form work on logbook data alone.
 */
#include "logbook_entry_form.h"

#include "logbook_tab_model.h"

#include "intl_localizations.h"
#include "models/v2_logbook_car.h"
#include "models/v2_logbook_companion.h"
#include "models/v2_logbook_edit_locked_entries.h"
#include "models/v2_logbook_entry_data_point.h"
#include "models/v2_logbook_inspection_trip.h"

#include <cmath>
#include <limits>

namespace morvik {

namespace {

QString entryText(const char* text) { return IntlLocalizations::i18n(QString::fromUtf8(text)); }

QString roundedText(std::optional<double> value) { return value ? roundedKilometers(*value) : QString(); }

// Null for an empty list. Of several entries with the same date the first in the list wins, and
// the pointer is valid only as long as the vector is unchanged.
const V2LogbookEntry* latestDrive(const std::vector<V2LogbookEntry>& entries) {
  const V2LogbookEntry* latest = nullptr;
  for (const auto& entry : entries)
    if (!latest || latest->date < entry.date) latest = &entry;
  return latest;
}

// Unlike latestDrive, a tie goes to the entry further down the list, because an equal date
// replaces the one found so far.
const V2LogbookEntry* lastDriveOfCar(const std::vector<V2LogbookEntry>& entries, const QString& carId) {
  const V2LogbookEntry* last = nullptr;
  for (const auto& entry : entries)
    if (entry.carID == carId && (!last || last->date <= entry.date)) last = &entry;
  return last;
}

template <class T>
std::optional<QString> firstId(const std::vector<T>& items) {
  if (items.empty()) return std::nullopt;
  return items.front().id;
}

}  // namespace

QString recordedKilometers(double kilometres) {
  // The ".0" has to go before the dot becomes a comma, or it would no longer match: 12.04 gives
  // "12.0" and then "12".
  return QString::number(kilometres, 'f', 1).remove(u".0"_qs).replace(u'.', u',');
}

double readKilometers(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : 0.0;
}

LogbookEntryForm LogbookEntryForm::open(const V2Logbook& logbook, const V2LogbookEntry* entry, const DateTime& now) {
  LogbookEntryForm form;
  const V2LogbookEntry* latest = latestDrive(logbook.entries);
  // The entry's own id wins, then the one of the latest drive, then the first in the logbook. A
  // stored drive without an id goes through the same steps.
  const auto fallback = [&](const std::optional<QString>& own, auto latestId, const std::optional<QString>& first) {
    if (own) return own;
    if (latest && latestId(*latest)) return latestId(*latest);
    return first;
  };
  form.carId = fallback(entry ? entry->carID : std::nullopt, [](const V2LogbookEntry& e) { return std::optional<QString>(e.carID); },
                        firstId(logbook.cars));
  form.companionId = fallback(entry ? entry->companionID : std::nullopt,
                              [](const V2LogbookEntry& e) { return std::optional<QString>(e.companionID); }, firstId(logbook.companions));
  form.dateTime = entry ? entry->date.toLocal() : now.toLocal();
  if (entry && entry->startKilometers) {
    form.startText = roundedText(entry->startKilometers);
  } else if (form.carId) {
    // A new drive continues where the chosen car stopped: its last end becomes the start. The car
    // must therefore be settled before this point.
    if (const V2LogbookEntry* last = lastDriveOfCar(logbook.entries, *form.carId)) form.startText = roundedText(last->endKilometers);
  }
  // A prefilled start counts as edited, so it is newer than the untouched distance and end. With
  // start 12000, typing distance 30 then fills the end with 12030 instead of overwriting the
  // start.
  if (!form.startText.isEmpty()) form.startEdited = now;
  if (entry) {
    // Computed from the stored numbers, not from the rounded texts, so rounding errors of start
    // and end do not add up.
    if (entry->startKilometers && entry->endKilometers)
      form.distanceText = roundedKilometers(*entry->endKilometers - *entry->startKilometers);
    form.endText = roundedText(entry->endKilometers);
    form.waypoints = entry->waypoints;
    form.weatherKeys = entry->weatherConditions;
    form.weatherKeys.removeDuplicates();
    form.roadKeys = entry->roadConditions;
    form.roadKeys.removeDuplicates();
    // Only the presence of a signature is kept, which is enough for validate() to ask for no new
    // one.
    form.storedStudentSignature = bool(entry->signatureStudent);
    form.storedCompanionSignature = bool(entry->signatureCompanion);
  }
  return form;
}

void LogbookEntryForm::editKilometers(KilometerField field, const QString& text, const DateTime& now) {
  // The text is stored as typed and its field stamped before anything is computed, so the readings
  // below already include it.
  QString* own = field == KilometerField::start ? &startText : field == KilometerField::distance ? &distanceText : &endText;
  *own = text;
  (field == KilometerField::start ? startEdited : field == KilometerField::distance ? distanceEdited : endEdited) = now;

  const double start = readKilometers(startText);
  const double distance = readKilometers(distanceText);
  const double end = readKilometers(endText);
  // A field never edited counts as edited in 1970 and so as older than one that was.
  const auto editedAt = [](const std::optional<DateTime>& edited) {
    return edited ? *edited : DateTime::fromMicrosecondsSinceEpoch(0, true);
  };
  // A result of 0 or less leaves the target alone. With start 12000 and an empty end, end - start
  // is -12000 and the distance keeps its text.
  const auto write = [](QString& target, double value) {
    if (value > 0) target = roundedKilometers(value);
  };
  switch (field) {
    // If distance was edited after end, end follows: start 100 and distance 30 give 130. On a tie,
    // as when neither was edited, distance is recomputed.
    case KilometerField::start:
      if (editedAt(endEdited) < editedAt(distanceEdited))
        write(endText, start + distance);
      else
        write(distanceText, end - start);
      break;
    // On a tie between distance and start, start is recomputed, as end - distance.
    case KilometerField::end:
      if (editedAt(distanceEdited) < editedAt(startEdited))
        write(distanceText, end - start);
      else
        write(startText, end - distance);
      break;
    // Here too a tie rewrites start; end follows only if it is strictly older than start.
    case KilometerField::distance:
      if (editedAt(endEdited) < editedAt(startEdited))
        write(endText, start + distance);
      else
        write(startText, end - distance);
      break;
  }
}

std::vector<LogbookEntryFieldError> LogbookEntryForm::validate(const DateTime& now) const {
  std::vector<LogbookEntryFieldError> errors;
  const auto fail = [&](LogbookEntryField field, QString text) { errors.push_back({field, std::move(text)}); };

  if (!carId || carId->isEmpty()) fail(LogbookEntryField::car, entryText("Auto angeben"));
  // A drive dated exactly now passes. Date and time are both marked, but the words appear only
  // once.
  if (now < dateTime) {
    fail(LogbookEntryField::date, entryText("Soll nicht in der Zukunft sein"));
    fail(LogbookEntryField::time, QString());
  }
  // toLongLong also returns 0 for text it cannot parse; wholeOk singles out a real 0.
  bool wholeOk = false;
  if (startText.isEmpty())
    fail(LogbookEntryField::start, entryText("Startkilometer angeben"));
  else if (startText.toLongLong(&wholeOk) == 0 && wholeOk)
    fail(LogbookEntryField::start, entryText("Muss größer als 0 sein"));
  // Unreadable text reads as 0 and so counts as too short; 999 passes, 1000 does not.
  if (distanceText.isEmpty())
    fail(LogbookEntryField::distance, entryText("Distanz angeben"));
  else if (readKilometers(distanceText) == 0)
    fail(LogbookEntryField::distance, entryText("Zu kurze Strecke"));
  else if (readKilometers(distanceText) >= 1000)
    fail(LogbookEntryField::distance, entryText("Strecke zu lang"));
  // Without a start the end cannot be judged and is reported as well; an end equal to the start
  // fails too.
  if (endText.isEmpty())
    fail(LogbookEntryField::end, entryText("Endkilometer angeben"));
  else if (startText.isEmpty() || readKilometers(endText) <= readKilometers(startText))
    fail(LogbookEntryField::end, entryText("Muss größer sein als Startwert"));
  if (waypoints.isEmpty()) fail(LogbookEntryField::waypoints, entryText("Gib mindestens einen Ort an"));
  if (weatherKeys.isEmpty()) fail(LogbookEntryField::weather, entryText("Bitte mindestens ein Wetter auswählen"));
  if (roadKeys.isEmpty()) fail(LogbookEntryField::road, entryText("Bitte mindestens ein Straßenverhältnis auswählen"));
  if (!newStudentSignature && !storedStudentSignature) fail(LogbookEntryField::studentSignature, entryText("Unterschrift fehlt"));
  if (!newCompanionSignature && !storedCompanionSignature)
    fail(LogbookEntryField::companionSignature, entryText("Unterschrift fehlt"));
  return errors;
}

// Unreadable kilometres would go out as 0. The signatures are not put into this body.
V2LogbookEntryPut LogbookEntryForm::body(const LogbookWaypoints& route) const {
  V2LogbookEntryPut body;
  body.startKilometers = readKilometers(startText);
  body.endKilometers = readKilometers(endText);
  body.waypoints = waypoints;
  body.date = dateTime;
  body.carID = carId;
  body.companionID = companionId;
  for (const LogbookWaypoint& point : route) {
    V2LogbookEntryDataPoint& dataPoint = body.dataPoints.emplace_back();
    dataPoint.start = point.start;
    dataPoint.latitude = point.latitude;
    dataPoint.longitude = point.longitude;
    dataPoint.accuracy = point.accuracy;
    dataPoint.timestamp = point.time;
  }
  body.weatherConditions = weatherKeys;
  body.roadConditions = roadKeys;
  body.invalid = false;
  return body;
}

double LogbookEntryForm::length() const {
  const double start = readKilometers(startText);
  const double end = readKilometers(endText);
  // A 0 stands for a value not entered yet; without this check, end 12030 alone would give a
  // length of 12030.
  return start == 0 || end == 0 ? 0.0 : std::abs(end - start);
}

bool olderThanAnInspectionTrip(const V2Logbook& logbook, const V2LogbookEntry& entry) {
  // One later trip is enough. Trips without a date are skipped, and a drive at the very moment of
  // a trip is not older.
  for (const auto& trip : logbook.inspectionTrips)
    if (trip.date && entry.date < *trip.date) return true;
  return false;
}

bool lockedEntriesUnlocked(const V2Logbook& logbook, const DateTime& now) {
  const V2LogbookEditLockedEntries* unlock = logbook.editLockedEntries.get();
  // An unlock without an end date holds indefinitely; one with a date is over at that very moment.
  return unlock && unlock->allowed && (!unlock->until || now < *unlock->until);
}

QString milestoneAfterNewDrive(double current, double length) {
  // Comparing the totals before and after the drive reports a threshold only for the drive that
  // crosses it. A 20 km drive to 1010 started at 990 and gives "finished"; one from 880 to 1005
  // skips "almostThere".
  const double before = current - length;
  if (current >= 1000 && before < 1000) return u"finished"_qs;
  if (current >= 900 && before < 900 && current < 1000) return u"almostThere"_qs;
  // Beyond 1000, each further full hundred counts: 1095 to 1105 goes from 10 to 11 hundreds, 1105
  // to 1115 stays at 11.
  if (current >= 1000 && before >= 1000 && std::trunc(current / 100) > std::trunc(before / 100))
    return u"contactSchool"_qs;
  return {};
}

}  // namespace morvik
