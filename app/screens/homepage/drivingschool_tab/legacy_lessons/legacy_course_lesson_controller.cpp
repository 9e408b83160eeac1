/*
 * Turns one course lesson into what the page shows and sends attendance ticks and signatures to
 * the store. setAppointment() starts afresh for a lesson; from then on two lists live side by
 * side: attendanceList_, cloned entries that take the answers to ticks, and the lesson's own
 * entries, which feed the signer rows and receive new signatures. Ticks from setPresence() and
 * scanned() both go through send() into a runPresence() loop for the learner. The coroutines hold
 * the controller by QPointer and test it after a wait before they touch a member.
 */
#include "legacy_course_lesson_controller.h"

#include "lesson_images.h"
#include "people_search.h"
#include "signature_saving.h"

#include "models/employee.h"
#include "models/file.h"
#include "models/image.h"
#include "models/location.h"
#include "models/student.h"
#include "utils/formats/qr_code_codec.h"
#include "utils/formats/text_formats.h"
#include "utils/geodata/maps_url.h"
#include "widgets/nuvra/late_failures.h"
#include "widgets/nuvra/request_failure_report.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace morvik::lessons {

namespace {
// The level is info, so the debug line in scanned() stays silent unless logging rules enable this
// category.
Q_LOGGING_CATEGORY(lcCourseLesson, "morvik.lessons.course", QtInfoMsg)

bool bornToday(const std::optional<DateTime>& birthday) {
  if (!birthday) return false;
  // Only month and day count, both in local time; somebody born on 29 February matches in leap
  // years only.
  const DateTime today = DateTime::now().toLocal();
  const DateTime born = birthday->toLocal();
  return born.month() == today.month() && born.day() == today.day();
}
}  // namespace

LegacyCourseLessonController::LegacyCourseLessonController(QObject* parent)
    : LegacyCourseLessonController(LessonPageStore::instance(), parent) {}

// The store is held by reference and must outlive the controller.
LegacyCourseLessonController::LegacyCourseLessonController(LessonPageStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  // Every answered request rebuilds the page from the records in memory.
  connect(&store_, &LessonPageStore::changed, this, [this] {
    emit detailsChanged();
    showSigners();
  });
}

// A variant that holds no appointment yields a default one, whose null lesson leads to the error
// text.
void LegacyCourseLessonController::setAppointment(const QVariant& appointment) {
  setAppointment(appointment.value<NuvraAppointment>());
}

void LegacyCourseLessonController::setAppointment(NuvraAppointment appointment) {
  appointment_ = std::move(appointment);
  attendanceList_.clear();
  presenceQueues_.clear();
  if (!lesson()) {
    errorText_ = QStringLiteral("Lesson is null");
  } else {
    const auto& courses = store_.courses();
    const bool listed = std::any_of(courses.begin(), courses.end(), [this](const Course& course) {
      const auto& lessons = course.edges.courseLessons;
      return std::any_of(lessons.begin(), lessons.end(), [this](const CourseLesson& l) { return l.id == lesson()->id; });
    });
    // The calendar's reply lists its lessons under their course, which stands in for the edge.
    const bool known = listed || lesson()->edges.course || appointment_.course;
    errorText_ = known ? QString() : QStringLiteral("Course is null");
    // Clones keep later answers out of the lesson's own entries.
    for (const CourseLessonStudent& entry : lesson()->edges.courseLessonStudents) attendanceList_.push_back(entry.clone());
    std::vector<QString> ids;
    for (const CourseLessonStudent& entry : lesson()->edges.courseLessonStudents) ids.push_back(entry.studentID);
    selection_ = unselectedSigners(ids);
  }
  showAttendanceRows();
  showSigners();
  emit appointmentChanged();
  emit detailsChanged();
}

QString LegacyCourseLessonController::dateText() const {
  return lesson() ? lessonDayText(appointment_.from) : QString();
}

QString LegacyCourseLessonController::timeText() const {
  return lesson() ? lessonHoursText(appointment_.from, appointment_.to) : QString();
}

// Learners need the feature switched on; the employee view shows teachers and the students' amount
// regardless.
bool LegacyCourseLessonController::showsEmployees() const {
  return store_.employeeView() || store_.isFeatureEnabled(MappedFeature::courseLessonShowEmployees);
}

QString LegacyCourseLessonController::teacherNames() const {
  if (!lesson() || lesson()->edges.employees.size() == 0 || !showsEmployees()) return {};
  QStringList names;
  for (const Employee& employee : lesson()->edges.employees) names << employee.firstname + u' ' + employee.surname;
  return names.join(QStringLiteral(", "));
}

bool LegacyCourseLessonController::showStudentsAmount() const { return lesson() && showsEmployees(); }

bool LegacyCourseLessonController::showAttendance() const {
  return lesson() && store_.employeeView() && lesson()->studentsAmount > 0;
}

std::optional<PlacePosition> LegacyCourseLessonController::position() const {
  if (!lesson() || !lesson()->edges.location) return std::nullopt;
  return placePosition(lesson()->edges.location->lat, lesson()->edges.location->lng);
}

QVariantList LegacyCourseLessonController::images() const {
  if (!lesson() || !lesson()->edges.location) return {};
  const Location& location = *lesson()->edges.location;
  const QString address = imageAddressOf(location.edges.appPreview.get(), store_.imageStoreUrl());
  if (address.isEmpty()) return {};
  if (!store_.employeeView() && !store_.isFeatureEnabled(MappedFeature::courseLessonShowLocation)) return {};
  const QString title = location.name.isEmpty() ? tr("Ort") : location.name;
  return {panelImage(title, address)};
}

void LegacyCourseLessonController::showAttendanceRows() {
  // Sorts the stored list itself, so a learner added by an answer moves into place here.
  sortBySurname(attendanceList_);
  std::vector<AttendanceRow> rows;
  for (const CourseLessonStudent& entry : attendanceList_) {
    const Student* learner = entry.edges.student.get();
    AttendanceRow row;
    row.studentId = entry.studentID;
    row.present = entry.present;
    // A QR mark on an absent learner is not shown.
    row.subtitle = entry.present && entry.checkedViaQrCode ? tr("Mittels QR-Code eingetragen") : QString();
    if (learner) {
      // The space before the cake stays without a birthday, as in "Anna Berg ".
      row.title = learner->firstname + u' ' + learner->surname + u' ' +
                  (bornToday(learner->birthday) ? QStringLiteral("🎂") : QString());
      row.avatarName = learner->firstname + u' ' + learner->surname;
      row.avatarPicture = pictureAddressOf(learner->edges.profilePicture.get(), store_.imageStoreUrl());
    } else {
      row.title = QStringLiteral(" ");
      row.avatarName = QStringLiteral("???");
    }
    rows.push_back(std::move(row));
  }
  attendanceModel_.setRows(std::move(rows));
}

// Reads the lesson's entries, not attendanceList_, because runSignature() stores signatures there;
// the rows keep the lesson's order, unsorted.
void LegacyCourseLessonController::showSigners() {
  std::vector<SignerRow> rows;
  if (lesson()) {
    for (const CourseLessonStudent& entry : lesson()->edges.courseLessonStudents) {
      const Student* learner = entry.edges.student.get();
      rows.push_back({entry.studentID, learner ? learner->firstname : QString(), learner ? learner->surname : QString(),
                      imageRecord(entry.edges.signatureStudent.get(), store_.imageStoreUrl()), selection_.value(entry.studentID, false)});
    }
  }
  signerModel_.setRows(std::move(rows));
}

// A tick by hand sends checkedViaQrCode as false, so it also asks to withdraw an earlier QR mark.
void LegacyCourseLessonController::setPresence(const QString& studentId, bool present) {
  send(studentId, {present, false});
}

// Keeps further changes back while a learner's request runs. With on, off, on tapped quickly, the
// first on is sent, off waits, the last on replaces it, and off is never sent.
void LegacyCourseLessonController::send(QString studentId, Presence presence) {
  if (!lesson()) return;
  PresenceQueue& queue = presenceQueues_[studentId];
  if (queue.running) {
    queue.waiting = presence;
    return;
  }
  // Set before the call, because a QCoro task runs at once up to its first suspension and may even
  // finish there.
  queue.running = true;
  runPresence(this, lesson()->id, std::move(studentId), presence);
}

// Arguments are taken by value, since the coroutine outlives the caller's references. The loop
// sends a change, handles its answer or failure, then takes the waiting one, until none is left.
QCoro::Task<> LegacyCourseLessonController::runPresence(QPointer<LegacyCourseLessonController> self, QString lessonId,
                                                        QString studentId, Presence presence) {
  LessonPageStore* store = &self->store_;
  for (;;) {
    CourseLessonPatch patch;
    patch.present = presence.present;
    patch.checkedViaQrCode = presence.checkedViaQrCode;
    try {
      CourseLessonStudent answer = co_await store->putAttendance(lessonId, studentId, std::move(patch));
      // The page may have closed during the wait; from here self can be null.
      if (!self) co_return;
      self->applyAnswer(std::move(answer));
    } catch (const std::exception& error) {
      if (!self) co_return;
      // A failure leaves the rows as they were and does not drop a waiting change, which is still
      // sent below.
      emit self->failed(failureForQml(error));
    }
    // Looked up again after the wait: setAppointment() may have cleared the map, and operator[]
    // then makes an empty entry, which ends the loop.
    PresenceQueue& queue = self->presenceQueues_[studentId];
    if (!queue.waiting) {
      queue.running = false;
      co_return;
    }
    // Empties the slot but leaves running true, so changes made during the next request wait
    // again.
    presence = *std::exchange(queue.waiting, std::nullopt);
  }
}

// Matches by studentID; an answer for a learner not yet in the list is appended, and the redraw
// sorts it.
void LegacyCourseLessonController::applyAnswer(CourseLessonStudent answer) {
  auto found = std::find_if(attendanceList_.begin(), attendanceList_.end(),
                            [&](const CourseLessonStudent& entry) { return entry.studentID == answer.studentID; });
  if (found != attendanceList_.end())
    *found = std::move(answer);
  else
    attendanceList_.push_back(std::move(answer));
  showAttendanceRows();
}

void LegacyCourseLessonController::scanned(const QString& text) {
  if (!lesson()) return;
  const QrCodeCodec ownCode = QrCodeCodec::ownId(store_.qrCodecKey());
  for (const CourseLessonStudent& entry : lesson()->edges.courseLessonStudents) {
    // Without the check for an empty id, an empty scan would match an entry that has none.
    if (entry.studentID.isEmpty() || (text != entry.studentID && text != ownCode.encode(entry.studentID))) continue;
    const Student* learner = entry.edges.student.get();
    const StudentCardTexts card = learner ? studentCardTexts(*learner) : StudentCardTexts{};
    scannedId_ = entry.studentID;
    scannedName_ = card.name;
    scannedPicture_ = learner ? pictureAddressOf(learner->edges.profilePicture.get(), store_.imageStoreUrl()) : QString();
    scannedSubtitle_ = card.subtitle;
    // The card appears before the request is answered; the attendance row changes with the answer.
    emit scannedChanged();
    send(entry.studentID, {true, true});
    return;
  }
  qCDebug(lcCourseLesson) << "a scanned code that names no learner of the lesson";
}

void LegacyCourseLessonController::clearScanned() {
  scannedId_.clear();
  scannedName_.clear();
  scannedPicture_.clear();
  scannedSubtitle_.clear();
  emit scannedChanged();
}

void LegacyCourseLessonController::select(const QString& signerIdOrCancel) {
  selection_ = selectSigner(std::move(selection_), signerIdOrCancel);
  showSigners();
}

void LegacyCourseLessonController::saveSignature(const QString& studentId, const QByteArray& drawing) {
  if (lesson()) runSignature(this, lesson()->id, studentId, drawing);
}

QCoro::Task<> LegacyCourseLessonController::runSignature(QPointer<LegacyCourseLessonController> self, QString lessonId,
                                                         QString studentId, QByteArray drawing) {
  std::shared_ptr<CourseLesson> lesson = self->appointment_.courseLesson;  // kept while the save runs
  try {
    std::unique_ptr<Image> image =
        co_await lessons::saveSignature(self->store_, SignerKind::courseLessonStudent, lessonId, studentId, std::move(drawing));
    if (!image) co_return;
    // Writes into the shared lesson even when the page has closed, so whoever else holds the
    // record sees the signature.
    for (CourseLessonStudent& entry : lesson->edges.courseLessonStudents.edit()) {
      if (entry.studentID != studentId) continue;
      entry.edges.signatureStudent = std::move(image);
      // The image has been moved away, so only the first matching entry can take it.
      break;
    }
    if (self) self->showSigners();
  } catch (const std::exception& error) {
    // A save whose page has closed still reports its failure.
    if (self)
      emit self->failed(failureForQml(error));
    else
      LateFailures::instance().report(error);
  }
}

// Does nothing for a lesson whose location lacks a coordinate.
void LegacyCourseLessonController::openMaps() {
  const auto place = position();
  if (!place) return;
  store_.openUrl(QUrl(geodata::buildUniversalMapsUrl(place->latitude, place->longitude, store_.mapSearchHost())));
}

}  // namespace morvik::lessons

#include "moc_legacy_course_lesson_controller.cpp"
