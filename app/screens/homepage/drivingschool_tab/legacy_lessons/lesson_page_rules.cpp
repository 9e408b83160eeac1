/*
 * Works out places, time texts, the signer selection and the attendance order. Nothing is
 * remembered between calls but a few constants: a selection goes in and the changed one comes
 * back, whereas sortBySurname() reorders its argument in place. placePosition() relies on
 * wrapLongitude() for the longitude.
 */
#include "lesson_page_rules.h"

#include "models/student.h"
#include "utils/formats/text_formats.h"

#include <algorithm>
#include <cmath>

namespace morvik::lessons {

double wrapLongitude(double longitude) {
  if (longitude >= -180 && longitude < 180) return longitude;
  // 190 gives fmod(370, 360) = 10 and so -170; -190 gives -10, raised to 350, and so 170. 180
  // itself becomes -180.
  const double shifted = std::fmod(longitude + 180, 360);
  return (shifted < 0 ? shifted + 360 : shifted) - 180;
}

std::optional<PlacePosition> placePosition(std::optional<double> latitude, std::optional<double> longitude) {
  // NaN is refused here because clamping would let it through.
  if (!latitude || !longitude || !std::isfinite(*latitude) || !std::isfinite(*longitude)) return std::nullopt;
  return PlacePosition{std::clamp(*latitude, -90.0, 90.0), wrapLongitude(*longitude)};
}

QString lessonDayText(const DateTime& from) { return kGermanDayFormat().format(from.toLocal()); }

QString lessonHoursText(const DateTime& from, const DateTime& to) {
  static const DateFormat hours(QStringLiteral("HH:mm"));
  return hours.format(from.toLocal()) + QStringLiteral(" - ") + hours.format(to.toLocal());
}

SignerSelection selectSigner(SignerSelection selection, const QString& signerIdOrCancel) {
  if (signerIdOrCancel == kCancelSelection) {
    for (auto it = selection.begin(); it != selection.end(); ++it) it.value() = false;
    return selection;
  }
  // With A already true, choosing B returns the selection unchanged; "cancel" has to come first.
  if (std::any_of(selection.cbegin(), selection.cend(), [](bool selected) { return selected; })) return selection;
  for (auto it = selection.begin(); it != selection.end(); ++it) it.value() = false;
  selection.insert(signerIdOrCancel, true);
  return selection;
}

SignerSelection unselectedSigners(const std::vector<QString>& signerIds) {
  SignerSelection selection;
  for (const QString& id : signerIds) selection.insert(id, false);
  return selection;
}

void sortBySurname(std::vector<CourseLessonStudent>& attendance) {
  // Places such entries after "Young" but before "Zander"; equal surnames keep their order.
  static const QString kNoLearner = QStringLiteral("Z");
  auto surname = [](const CourseLessonStudent& entry) {
    return entry.edges.student ? entry.edges.student->surname.toString() : kNoLearner;
  };
  // QString's operator< compares code units.
  std::stable_sort(attendance.begin(), attendance.end(),
                   [&](const CourseLessonStudent& a, const CourseLessonStudent& b) { return surname(a) < surname(b); });
}

}  // namespace morvik::lessons
