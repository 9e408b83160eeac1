/*
 * Serves the driving lesson page from one shared lesson record: the getters read it at each call,
 * and plates and pictures also depend on the view and its feature switches. A change in the store
 * announces the details again and rebuilds the employee rows. One selection_ covers teachers and
 * learners, and select() changes it. The signatures saved here are the teachers'; runSignature()
 * writes the image into the lesson record and redraws the rows if the controller still exists.
 */
#include "legacy_driving_lesson_controller.h"

#include "lesson_images.h"
#include "signature_saving.h"

#include "models/driving_lesson_employee.h"
#include "models/driving_lesson_student.h"
#include "models/employee.h"
#include "models/location.h"
#include "models/student.h"
#include "models/vehicle.h"
#include "utils/formats/text_formats.h"
#include "utils/geodata/maps_url.h"
#include "widgets/nuvra/late_failures.h"
#include "widgets/nuvra/request_failure_report.h"

namespace morvik::lessons {

LegacyDrivingLessonController::LegacyDrivingLessonController(QObject* parent)
    : LegacyDrivingLessonController(LessonPageStore::instance(), parent) {}

LegacyDrivingLessonController::LegacyDrivingLessonController(LessonPageStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  // With this as its context the connection ends with the controller, so the lambda cannot run on
  // a destroyed one.
  connect(&store_, &LessonPageStore::changed, this, [this] {
    emit detailsChanged();
    showEmployees();
  });
}

void LegacyDrivingLessonController::setAppointment(const QVariant& appointment) {
  setAppointment(appointment.value<NuvraAppointment>());
}

void LegacyDrivingLessonController::setAppointment(NuvraAppointment appointment) {
  // Compared before the move overwrites appointment_. Pointers are compared, not contents: the
  // same record with new times keeps the current signer, while another record resets the
  // selection.
  const bool otherLesson = appointment.drivingLesson != appointment_.drivingLesson;
  appointment_ = std::move(appointment);
  if (otherLesson) {
    std::vector<QString> signers;
    if (lesson()) {
      // Both kinds go into one selection, so choosing a teacher blocks the learners and the other
      // way round.
      for (const DrivingLessonEmployee& entry : lesson()->edges.drivingLessonEmployees) signers.push_back(entry.employeeID);
      for (const DrivingLessonStudent& entry : lesson()->edges.drivingLessonStudents) signers.push_back(entry.studentID);
    }
    // Without a lesson the list is empty, which drops the previous lesson's ids.
    selection_ = unselectedSigners(signers);
  }
  showEmployees();
  emit appointmentChanged();
  emit detailsChanged();
  emit selectionChanged();
}

QString LegacyDrivingLessonController::dateText() const {
  return lesson() ? lessonDayText(appointment_.from) : QString();
}

QString LegacyDrivingLessonController::timeText() const {
  return lesson() ? lessonHoursText(appointment_.from, appointment_.to) : QString();
}

QString LegacyDrivingLessonController::plates() const {
  if (!lesson() || lesson()->edges.vehicles.size() == 0) return {};
  // Learners need the feature; the employee view does not.
  if (!store_.employeeView() && !store_.isFeatureEnabled(MappedFeature::drivingLessonShowVehicles)) return {};
  QStringList plates;
  // A vehicle without a plate still gets its place between the commas.
  for (const Vehicle& vehicle : lesson()->edges.vehicles) plates << vehicle.licensePlate.value_or(models::Text());
  return plates.join(QStringLiteral(", "));
}

bool LegacyDrivingLessonController::showLocation() const {
  return lesson() && (store_.employeeView() || store_.isFeatureEnabled(MappedFeature::drivingLessonShowLocation));
}

std::optional<PlacePosition> LegacyDrivingLessonController::position() const {
  if (!lesson() || !lesson()->edges.startLocation) return std::nullopt;
  return placePosition(lesson()->edges.startLocation->lat, lesson()->edges.startLocation->lng);
}

QString LegacyDrivingLessonController::locationName() const {
  return lesson() && lesson()->edges.startLocation ? lesson()->edges.startLocation->name : QString();
}

QString LegacyDrivingLessonController::employeeInfo() const {
  return lesson() ? lesson()->employeeInfo.value_or(models::Text()) : QString();
}

// Vehicles come first, then the start location; each group has its own feature switch, and an
// entry without an image address is left out.
QVariantList LegacyDrivingLessonController::images() const {
  if (!lesson()) return {};
  QVariantList images;
  if (store_.employeeView() || store_.isFeatureEnabled(MappedFeature::drivingLessonShowVehicles)) {
    for (const Vehicle& vehicle : lesson()->edges.vehicles) {
      const QString address = imageAddressOf(vehicle.edges.appPreview.get(), store_.imageStoreUrl());
      if (!address.isEmpty()) images << panelImage(vehicle.licensePlate.value_or(models::Text()), address);
    }
  }
  if (const Location* place = lesson()->edges.startLocation.get(); place && showLocation()) {
    const QString address = imageAddressOf(place->edges.appPreview.get(), store_.imageStoreUrl());
    if (!address.isEmpty()) images << panelImage(place->name.isEmpty() ? tr("Ort") : place->name, address);
  }
  return images;
}

// An entry without a learner record stays listed under a single space, so its id can still be
// used.
QVariantList LegacyDrivingLessonController::students() const {
  QVariantList list;
  if (!lesson()) return list;
  for (const DrivingLessonStudent& entry : lesson()->edges.drivingLessonStudents) {
    const Student* learner = entry.edges.student.get();
    list << QVariantMap{{QStringLiteral("studentId"), entry.studentID},
                        {QStringLiteral("name"), learner ? learner->firstname + u' ' + learner->surname : QString(u' ')}};
  }
  return list;
}

// Rebuilds all rows; an id absent from the selection counts as unselected.
void LegacyDrivingLessonController::showEmployees() {
  std::vector<SignerRow> rows;
  if (lesson()) {
    for (const DrivingLessonEmployee& entry : lesson()->edges.drivingLessonEmployees) {
      const Employee* employee = entry.edges.employee.get();
      rows.push_back({entry.employeeID, employee ? employee->firstname : QString(),
                      employee ? employee->surname : QString(), imageRecord(entry.edges.signatureEmployee.get(), store_.imageStoreUrl()),
                      selection_.value(entry.employeeID, false)});
    }
  }
  employeeModel_.setRows(std::move(rows));
}

// selectionChanged is needed besides the rows, because learners are in the selection but not in
// this model.
void LegacyDrivingLessonController::select(const QString& signerIdOrCancel) {
  selection_ = selectSigner(std::move(selection_), signerIdOrCancel);
  showEmployees();
  emit selectionChanged();
}

// The lesson check matters: runSignature() dereferences the lesson for its id.
void LegacyDrivingLessonController::saveEmployeeSignature(const QString& employeeId, const QByteArray& drawing) {
  if (lesson()) runSignature(this, employeeId, drawing);
}

QCoro::Task<> LegacyDrivingLessonController::runSignature(QPointer<LegacyDrivingLessonController> self,
                                                          QString employeeId, QByteArray drawing) {
  // This copy keeps the record alive across the wait, even if the page closes or setAppointment()
  // brings another lesson; the image then still lands in the lesson it was signed for.
  std::shared_ptr<DrivingLesson> lesson = self->sharedLesson();
  try {
    std::unique_ptr<Image> image = co_await saveSignature(self->store_, SignerKind::drivingLessonEmployee, lesson->id,
                                                          employeeId, std::move(drawing));
    if (!image) co_return;
    for (DrivingLessonEmployee& entry : lesson->edges.drivingLessonEmployees.edit()) {
      if (entry.employeeID != employeeId) continue;
      entry.edges.signatureEmployee = std::move(image);
      // The image has been moved into this entry, so the search must end here.
      break;
    }
    // The record is updated either way; only the redraw needs the page.
    if (self) self->showEmployees();
  } catch (const std::exception& error) {
    // A save whose page has closed still reports its failure.
    if (self)
      emit self->failed(failureForQml(error));
    else
      LateFailures::instance().report(error);
  }
}

// Needs both coordinates of the start location; otherwise no link opens.
void LegacyDrivingLessonController::openMaps() {
  const auto place = position();
  if (!place) return;
  store_.openUrl(QUrl(geodata::buildUniversalMapsUrl(place->latitude, place->longitude, store_.mapSearchHost())));
}

}  // namespace morvik::lessons

#include "moc_legacy_driving_lesson_controller.cpp"
