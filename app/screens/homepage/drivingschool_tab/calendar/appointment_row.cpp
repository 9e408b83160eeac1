/*
 * Flattens a calendar entry into a row of display values and serves those values by role number,
 * so a list model can answer its view without going back to the entry. appointmentRow builds the
 * row, with appointmentKind choosing the type word and clock writing the two times.
 * appointmentRoleNames and appointmentRoleData must cover the same roles, since a view finds a
 * value by name and then reads it by number.
 */
#include "appointment_row.h"

#include "intl_localizations.h"
#include "utils/formats/text_formats.h"

namespace morvik {

namespace {

// Local time is taken before hour and minute are read, and both are padded to two digits, so five
// past eight gives "08:05".
QString clock(const DateTime& value) {
  const DateTime local = value.toLocal();
  return u"%1:%2"_qs.arg(local.hour(), 2, 10, QChar(u'0')).arg(local.minute(), 2, 10, QChar(u'0'));
}

}  // namespace

QString appointmentKind(const NuvraAppointment& entry) {
  // The first member that is set decides, so the order matters if an entry carries several; an
  // entry with none of them counts as a time entry.
  if (entry.courseLesson) return u"courseLesson"_qs;
  if (entry.drivingLesson) return u"drivingLesson"_qs;
  if (entry.examList) return u"examList"_qs;
  return u"timeEntry"_qs;
}

AppointmentRow appointmentRow(const NuvraAppointment& entry, int index) {
  return {.entry = index,
          .entryId = entry.id(),
          .eventName = entry.eventName,
          .description = entry.description.value_or(QString()),
          .location = entry.location.value_or(QString()),
          .timeText = clock(entry.from) + u" - "_qs + clock(entry.to),
          .timeRange = formatTimeRange(entry.from.toLocal(), entry.to.toLocal(), IntlLocalizations::locale().languageCode),
          .color = QColor::fromRgba(entry.background),
          .kind = appointmentKind(entry)};
}

QHash<int, QByteArray> appointmentRoleNames() {
  return {{EntryRole, "entry"},           {EntryIdRole, "entryId"},     {EventNameRole, "eventName"},
          {DescriptionRole, "description"}, {LocationRole, "location"},   {TimeTextRole, "timeText"},
          {TimeRangeRole, "timeRange"},     {EntryColorRole, "entryColor"},    {KindRole, "kind"}};
}

QVariant appointmentRoleData(const AppointmentRow& row, int role) {
  switch (role) {
    case EntryRole: return row.entry;
    case EntryIdRole: return row.entryId;
    case EventNameRole: return row.eventName;
    case DescriptionRole: return row.description;
    case LocationRole: return row.location;
    case TimeTextRole: return row.timeText;
    case TimeRangeRole: return row.timeRange;
    case EntryColorRole: return row.color;
    case KindRole: return row.kind;
  }
  // Other roles, such as Qt::DisplayRole, get an invalid QVariant.
  return {};
}

}  // namespace morvik
