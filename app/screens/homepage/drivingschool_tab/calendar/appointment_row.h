#pragma once
// What an entry's card shows, copied out of the entry for the list models.

#include "nuvra_appointment.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>

namespace morvik {

struct AppointmentRow {
  int entry = -1;  // index in the source's entry list
  QString entryId;
  QString eventName;
  QString description;  // empty when none
  QString location;     // empty when none
  QString timeText;     // "HH:mm - HH:mm"
  QString timeRange;    // formatTimeRange's text
  QColor color;
  QString kind;  // "courseLesson", "drivingLesson", "examList", "timeEntry"
  bool operator==(const AppointmentRow&) const = default;
};

// "courseLesson", "drivingLesson", "examList" or "timeEntry".
QString appointmentKind(const NuvraAppointment& entry);
AppointmentRow appointmentRow(const NuvraAppointment& entry, int index);

// The roles every model of entries shares, from Qt::UserRole + 1 on, and their values.
enum AppointmentRole {
  EntryRole = Qt::UserRole + 1,
  EntryIdRole,
  EventNameRole,
  DescriptionRole,
  LocationRole,
  TimeTextRole,
  TimeRangeRole,
  EntryColorRole,
  KindRole,
  FirstFreeAppointmentRole
};
QHash<int, QByteArray> appointmentRoleNames();
QVariant appointmentRoleData(const AppointmentRow& row, int role);

}  // namespace morvik
