#pragma once
// The small rules the legacy lesson pages share: where a lesson's place is, who signs on the
// pad, the order of the attendance list.

#include "models/course_lesson_student.h"
#include "models/runtime/date_time.h"

#include <QHash>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace morvik::lessons {

// A longitude brought into [-180, 180).
double wrapLongitude(double longitude);
// Latitude (limited to -90..90) and longitude of a place that has both; x is the latitude.
struct PlacePosition {
  double latitude;
  double longitude;
};
std::optional<PlacePosition> placePosition(std::optional<double> latitude, std::optional<double> longitude);

// The entry's day "dd.MM.yyyy" and its hours "HH:mm - HH:mm", in local time.
QString lessonDayText(const DateTime& from);
QString lessonHoursText(const DateTime& from, const DateTime& to);

// Which signer, if any, signs on the hardware pad: at most one true entry.
using SignerSelection = QHash<QString, bool>;
inline const QString kCancelSelection = QStringLiteral("cancel");
// "cancel" clears every entry; another id becomes the one selected unless one already is.
SignerSelection selectSigner(SignerSelection selection, const QString& signerIdOrCancel);
// One false entry per signer.
SignerSelection unselectedSigners(const std::vector<QString>& signerIds);

// By the learner's surname, compared by UTF-16 code units (capitals first); "Z" without one.
void sortBySurname(std::vector<CourseLessonStudent>& attendance);

}  // namespace morvik::lessons
