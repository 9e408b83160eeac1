/*
 * Turns one appointment record into the properties and rows its page shows. Setting the record or
 * a change in the store runs update, which rebuilds everything derived from the two and then emits
 * one signal. The page calls shown once it is visible, after the record is set; that starts the
 * effects that must not repeat, the brightness and the track request. The track arrives later
 * through a coroutine and has its own signal, so a store change does not touch it.
 */
#include "appointment_detail_controller.h"

#include "learner_tab_rules.h"
#include "settings_effects.h"

#include "intl_localizations.h"
#include "provider/api/api_provider.h"
#include "provider/api/api_provider_support.h"

#include "models/core/mapped_feature.h"
#include "models/v2_language.h"
#include "models/v2_location.h"
#include "models/v2_student.h"
#include "models/v2_student_education.h"
#include "models/v2_student_education_curriculum.h"
#include "models/v2_student_education_driving_lesson_track_point.h"
#include "models/v2_student_education_employee.h"
#include "models/v2_student_education_vehicle.h"

#include <QPointF>

namespace morvik {

namespace {

QString lookedUp(const char16_t* text) { return IntlLocalizations::i18n(QString::fromUtf16(text)); }

QString timeText(const DateTime& value) { return value.toLocal().toQDateTime().toString(u"HH:mm"_qs); }

QString teacherNames(const std::vector<V2StudentEducationEmployee>& employees) {
  QStringList names;
  for (const V2StudentEducationEmployee& employee : employees) names << employee.firstname + u' ' + employee.surname;
  return names.join(u", "_qs);
}

// A vehicle named X with the plate Y reads "X (Y)"; without a plate only the name is listed.
QString vehicleNames(const std::vector<V2StudentEducationVehicle>& vehicles) {
  QStringList names;
  for (const V2StudentEducationVehicle& vehicle : vehicles)
    names << (vehicle.licensePlate ? vehicle.name + u" ("_qs + *vehicle.licensePlate + u')' : vehicle.name);
  return names.join(u", "_qs);
}

}  // namespace

AppointmentDetailController::AppointmentDetailController(QObject* parent)
    : AppointmentDetailController(ApiProvider::instance(), parent) {}

AppointmentDetailController::AppointmentDetailController(ApiProvider& store, QObject* parent)
    : ActionController(parent), store_(store), rows_({"icon", "text"}) {
  // The record is a copy, but feature switches, language, cancellation conditions and the student
  // come from the store, so each store change has to rebuild the page.
  connect(&store_, &ApiProviderBase::changed, this, &AppointmentDetailController::update);
}

// Clearing the shared flag tells a track request still waiting that its controller is gone. The
// brightness is reset only if this page raised it, so closing other pages leaves the setting
// alone.
AppointmentDetailController::~AppointmentDetailController() {
  *alive_ = false;
  if (raisedBrightness_ && settingsEffects().setScreenBrightness) settingsEffects().setScreenBrightness(std::nullopt);
}

void AppointmentDetailController::setRecord(const QVariant& record) {
  // A variant of an unrelated type yields a null record, which update turns into an empty page.
  record_ = record.value<AppointmentDetail>();
  update();
}

// This goes by the record's type, whereas update goes by which of its optionals is filled, so both
// must describe the same appointment.
QString AppointmentDetailController::kind() const {
  if (!record_) return {};
  switch (record_->type) {
    case AppointmentType::drivingLesson: return u"drivingLesson"_qs;
    case AppointmentType::courseLesson: return u"courseLesson"_qs;
    case AppointmentType::exam: return u"exam"_qs;
    case AppointmentType::mpa: return u"mpa"_qs;
    case AppointmentType::todayNothing: break;
  }
  return {};
}

// Three states in one optional: unset until a reply has come, then false for a track without
// points and true for one with points.
QString AppointmentDetailController::trackState() const {
  if (!trackHasPoints_) return u"loading"_qs;
  return *trackHasPoints_ ? u"points"_qs : u"empty"_qs;
}

void AppointmentDetailController::update() {
  std::vector<GoalRowsModel::Row> rows;
  const auto add = [&rows](const QString& icon, const QString& text) { rows.push_back({icon, text}); };
  const std::optional<V2StudentEducation>& education = store_.studentEducation();
  const V2Language* language = store_.language();
  const QString languageId = language ? language->id : QString();
  const auto enabled = [this](const MappedFeature& feature) { return store_.isFeatureEnabled(feature); };
  // Each branch below sets only some of these, so all are reset first; otherwise a value from the
  // previous run would stay on the page.
  error_.clear();
  title_.clear();
  cancellationConditions_.clear();
  showTrack_ = false;
  qrCode_.reset();
  curricula_.clear();
  topicsPerCurriculum_ = false;

  if (record_ && record_->drivingLesson) {
    const V2StudentEducationDrivingLesson& lesson = *record_->drivingLesson;
    title_ = lesson.description;
    add(u"calendar"_qs, weekdayDateText(lesson.start, languageId));
    add(u"clock"_qs, timeText(lesson.start) + u" - "_qs + timeText(lesson.end));
    // The note that the teacher is provisional is added only while the lesson's start is still
    // ahead, judged at the time of this run.
    if (!lesson.employees.empty() && enabled(MappedFeature::drivingLessonShowEmployees))
      add(u"person"_qs,
          teacherNames(lesson.employees) + (DateTime::now() < lesson.start ? lookedUp(u" (Voraussichtlich)") : QString()));
    if (!lesson.vehicles.empty() && enabled(MappedFeature::drivingLessonShowVehicles))
      add(u"car"_qs, vehicleNames(lesson.vehicles));
    if (lesson.startLocation && enabled(MappedFeature::drivingLessonShowLocation))
      add(u"pin"_qs, lesson.startLocation->name);
    // True only for a driving lesson that has a track ID, which is why shown can dereference both
    // without checking again.
    showTrack_ = lesson.trackID && enabled(MappedFeature::drivingLessonShowTrack);
    if (education) cancellationConditions_ = education->cancellationConditionsDrivingLessons.value_or(models::Text());
  } else if (record_ && record_->exam) {
    const V2StudentExam& exam = *record_->exam;
    title_ = exam.type == u"Theorie" ? lookedUp(u"Theoretische Prüfung") : lookedUp(u"Praktische Prüfung");
    add(u"calendar"_qs, weekdayDateText(exam.start, languageId));
    // A start that carries only a date gets no clock row, as its time of day would mean nothing.
    if (!isDateOnly(exam.start)) add(u"clock"_qs, timeText(exam.start));
    add(u"licenseClass"_qs, exam.drivingLicenseClasses.join(u", "_qs));
    if (!exam.employees.empty() && enabled(MappedFeature::examShowEmployees))
      add(u"person"_qs, teacherNames(exam.employees));
    if (!exam.vehicles.empty() && enabled(MappedFeature::examShowVehicles)) add(u"car"_qs, vehicleNames(exam.vehicles));
    if (exam.location && enabled(MappedFeature::examShowLocation)) add(u"pin"_qs, exam.location->name);
    if (education) cancellationConditions_ = education->cancellationConditionsExams.value_or(models::Text());
  } else if (record_ && record_->multiphaseTraining) {
    const V2StudentMultiphaseTraining& training = *record_->multiphaseTraining;
    title_ = training.description;
    if (training.appointment) {
      add(u"event"_qs, weekdayDateText(*training.appointment, languageId));
      if (!isDateOnly(*training.appointment)) add(u"clock"_qs, timeText(*training.appointment));
    }
    add(u"licenseClass"_qs, training.drivingLicenseClass);
  } else if (record_ && record_->courseLesson) {
    const V2StudentEducationCourseLesson& lesson = *record_->courseLesson;
    // A course lesson takes its curricula from the education, so without one the page gets the
    // error and no rows. The other kinds only lose their cancellation conditions.
    if (!education) {
      error_ = lookedUp(u"education is null");
    } else {
      const QString designation = lesson.designation.toString().trimmed();
      title_ = designation.isEmpty() ? lookedUp(u"Kurs") : designation;
      if (lesson.type == u"suggested") add(u"warning"_qs, lookedUp(u"Vorschlag, kein reservierter Termin"));
      add(u"calendar"_qs, weekdayDateText(lesson.start, languageId));
      add(u"clock"_qs, timeText(lesson.start));
      if (isMissed(lesson)) add(u"error"_qs, lookedUp(u"Verpasst"));
      if (!lesson.employees.empty() && enabled(MappedFeature::courseLessonShowEmployees))
        add(u"person"_qs, teacherNames(lesson.employees));
      // The room is the more exact place and wins; the location's name stands in when no room is
      // set.
      if (lesson.location && enabled(MappedFeature::courseLessonShowLocation))
        add(u"pin"_qs, lesson.location->room.value_or(lesson.location->name));
      topicsPerCurriculum_ = enabled(MappedFeature::courseLessonShowTopics);
      // Walking the education's curricula rather than the lesson's IDs fixes the order and drops
      // IDs the education doesn't know. The list is filled either way, but the book rows appear
      // only when topics don't get cards of their own.
      for (const V2StudentEducationCurriculum& curriculum : education->curricula) {
        if (!lesson.curriculaIDs.contains(curriculum.id)) continue;
        curricula_.push_back(QVariantMap{{u"id"_qs, curriculum.id}, {u"description"_qs, curriculum.description}});
        if (!topicsPerCurriculum_) add(u"book"_qs, mappedTitle(curriculum));
      }
      cancellationConditions_ = education->cancellationConditionsCourseLessons.value_or(models::Text());
      // Only a course lesson sets the code, so hasQrCode stays false for the other kinds.
      if (store_.student()) qrCode_ = store_.student()->identificationQrCode;
    }
  }
  // The rows are replaced before the signal, so a handler of `changed` reads rows and properties
  // of the same run.
  rows_.setRows(std::move(rows));
  emit changed();
}

void AppointmentDetailController::shown() {
  // A call without a record returns before the flag is set, so a later call with one still does
  // the work.
  if (shownOnce_ || !record_) return;
  shownOnce_ = true;
  if (qrCode_ && settingsEffects().setScreenBrightness) {
    settingsEffects().setScreenBrightness(1.0);
    // Remembered so that the destructor knows it has a brightness to reset.
    raisedBrightness_ = true;
  }
  if (showTrack_) detached(loadTrack(*record_->drivingLesson->trackID), "loading the track");
}

QCoro::Task<> AppointmentDetailController::loadTrack(qint64 trackId) {
  // The coroutine holds its own share of the flag, because the controller may be destroyed while
  // the request is pending and `alive_` with it. After the await no member may be touched before
  // the flag is checked, in the failure path too.
  const std::shared_ptr<bool> alive = alive_;
  ApiProvider& store = store_;
  try {
    const std::vector<V2StudentEducationDrivingLessonTrackPoint> points = co_await store.getV2StudentEducationTrack(trackId);
    if (!*alive) co_return;  // the page was closed meanwhile
    trackLine_.clear();
    for (const V2StudentEducationDrivingLessonTrackPoint& point : points)
      trackLine_.push_back(QPointF(point.latitude, point.longitude));
    // Set only once the line is complete, so the signal that follows shows state and points
    // together.
    trackHasPoints_ = !trackLine_.isEmpty();
    emit trackChanged();
  } catch (const std::exception& failure) {
    if (*alive) reportFailure(failure, "loading the track");
  }
}

}  // namespace morvik

#include "moc_appointment_detail_controller.cpp"
