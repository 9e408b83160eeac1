/*
 * Turns the station's open sessions into a list of planned exams and leads one of them from the
 * tapped card through the birthday check and the greeting to its start. Each load ends in a full
 * rebuild of the list, so the greeted exam is remembered by session id and looked up again
 * whenever it is needed. The language follows the greeting: the exam's own while it is open,
 * German once it is closed. Work that can outlast the controller captures the services by shared
 * pointer and the controller, if at all, by QPointer.
 */
#include "exam_home_controller.h"

#include "exam_computer_socket.h"
#include "screens/question/exam_model_info.h"
#include "store_exam_station_services.h"

#include "models/v2_driving_school.h"
#include "models/v2_exam_computer_learning_session_student.h"
#include "models/v2_image.h"

#include <QPointer>

#include <chrono>

namespace morvik {

bool isBirthday(const DateTime& birthday, QDate picked) {
  // The conversion can move the day: where local time is two hours ahead of UTC, a birthday held
  // as 22:00 UTC on 4 May matches a picked 5 May.
  const DateTime local = birthday.toLocal();
  return local.year() == picked.year() && local.month() == picked.month() && local.day() == picked.day();
}

ExamHomeController::ExamHomeController(QObject* parent) : ExamHomeController(storeExamStationServices(), parent) {}

ExamHomeController::ExamHomeController(std::shared_ptr<ExamStationServices> services, QObject* parent)
    : ActionController(parent), services_(std::move(services)) {
  // Fills the list from the sessions the services already hold, before any request is made.
  rebuild();
}

QString ExamHomeController::logoUrl() const {
  const V2ExamComputer& computer = services_->examComputer();
  if (computer.drivingSchool && computer.drivingSchool->logo && !computer.drivingSchool->logo->url.isEmpty())
    return computer.drivingSchool->logo->url;
  return {};
}

void ExamHomeController::rebuild() {
  std::vector<PlannedExam> exams;
  const QSet<QString>& started = services_->startedSessionIds();
  for (const V2LearningSession& session : services_->openSessions()) {
    // A session started here is left out even while the loaded sessions still contain it.
    if (started.contains(session.id)) continue;
    PlannedExam exam;
    exam.sessionId = session.id;
    exam.languageId = session.languageID;
    exam.name = session.student ? session.student->firstname + u' ' + session.student->surname : u" "_qs;
    if (session.student) exam.birthday = session.student->birthday;
    QStringList names;
    for (qint64 id : session.examModelIDs) {
      if (V2ExamModel* examModel = services_->examModel(id)) {
        exam.examModels.push_back(examModel);
        names << services_->abbreviation(*examModel);
      } else {
        // The exam stays in the list with the models that were found; startExam() refuses it
        // because of this flag.
        exam.modelsMissing = true;
      }
    }
    exam.examModelNames = names.join(u", "_qs);
    exams.push_back(std::move(exam));
  }
  // Comes before the greeting check below, since planned() searches the new list. Pointers and
  // references to earlier PlannedExam entries are invalid from here on.
  exams_.setExams(std::move(exams));
  emit examsChanged();
  if (!greetingSession_.isEmpty() && !planned(greetingSession_)) {
    closeGreeting();
    emit greetedExamGone();
  }
}

void ExamHomeController::firstShow() {
  // A second run would connect refreshRequested again, and each refresh would then load the list
  // twice.
  if (shown_) return;
  shown_ = true;
  const QString code = services_->code();
  services_->enableChannel(code);
  services_->setLocale(u"de"_qs);
  runAction(fetchData(), "loading the planned exams");
  services_->deleteCurrentLearningSession(code);
  connect(&services_->channel(), &net::ExamComputerSocket::refreshRequested, this, &ExamHomeController::refresh);
}

void ExamHomeController::returned() {
  closeGreeting();
  // closeGreeting() does nothing when no greeting is open, as after startExam(), which leaves the
  // exam's language set. German must be back before rebuild(), because the abbreviations are
  // stored in the list as text.
  services_->setLocale(u"de"_qs);
  rebuild();
}

void ExamHomeController::refresh() { runAction(fetchData(), "loading the planned exams"); }

QCoro::Task<> ExamHomeController::fetchData() {
  std::shared_ptr<ExamStationServices> services = services_;
  // The services are held by the local copy above, so the request can finish without the
  // controller; only the rebuild depends on it.
  QPointer<ExamHomeController> self(this);
  co_await services->getV2ExamComputerOpenLearningSessions(services->code());
  services->keepScreenAwake();
  if (self) self->rebuild();
}

void ExamHomeController::openSettings() {
  // Captures the services and not `this`, because the password may be entered after this
  // controller is gone.
  services_->askPassword([services = services_] { services->openSettings(); });
}

void ExamHomeController::powerOff() {
  if (!services_->examComputer().passwordPromptOnExitApp) {
    services_->signOffUser();
    return;
  }
  services_->askPassword([services = services_] { services->signOffUser(); });
}

void ExamHomeController::manualExam() { services_->openManualExam(); }

void ExamHomeController::openExam(int row) {
  if (row < 0 || row >= int(exams_.exams().size())) return;
  const PlannedExam& exam = exams_.exams()[size_t(row)];
  // An exam without a known birthday has nothing to compare and goes straight to the greeting.
  if (exam.birthday && services_->examComputer().birthdayPromptOnStart) {
    emit birthdayRequested(exam.sessionId);
    return;
  }
  greet(exam);
}

void ExamHomeController::confirmBirthday(const QString& sessionId, QDate picked) {
  // Looked up by id and not by row, since a refresh while the picker was open may have moved or
  // removed the exam.
  const PlannedExam* exam = planned(sessionId);
  if (!exam) return;  // gone from the list meanwhile
  if (exam->birthday && !isBirthday(*exam->birthday, picked)) {
    emit wrongBirthday();
    return;
  }
  greet(*exam);
}

const PlannedExam* ExamHomeController::planned(const QString& sessionId) const {
  const auto& exams = exams_.exams();
  const auto found = std::find_if(exams.begin(), exams.end(), [&](const PlannedExam& e) { return e.sessionId == sessionId; });
  return found == exams.end() ? nullptr : &*found;
}

QDate ExamHomeController::pickableDate(const QString& typed) const {
  const QDate date = QDate::fromString(typed.trimmed(), u"dd.MM.yyyy"_qs);
  // Both ends are allowed: 01.01.1900 and today pass, 31.12.1899 and tomorrow do not. A date that
  // does not exist, such as 31.02.2001, is already invalid after parsing.
  if (!date.isValid() || date < QDate(1900, 1, 1) || date > DateTime::now().date()) return {};
  return date;
}

void ExamHomeController::greet(const PlannedExam& exam) {
  // Set before the signal, so that greetingModels(), read again in response, gives the
  // abbreviations in the exam's language.
  services_->setLocale(exam.languageId);
  // Must be read before the id is overwritten: greeting another exam while one is shown changes
  // the contents but does not open a second page.
  const bool opening = greetingSession_.isEmpty();
  greetingSession_ = exam.sessionId;
  emit greetingChanged();
  if (opening) emit greetingOpened();
}

QString ExamHomeController::greetingName() const {
  const PlannedExam* exam = planned(greetingSession_);
  return exam ? exam->name : QString();
}

QVariantList ExamHomeController::greetingModels() const {
  QVariantList models;
  const PlannedExam* exam = planned(greetingSession_);
  if (!exam) return models;
  for (V2ExamModel* examModel : exam->examModels) {
    const ExamModelInfo info = additionalInfo(*examModel);
    models << QVariantMap{{u"label"_qs, services_->abbreviation(*examModel)}, {u"iconPath"_qs, info.iconPath}};
  }
  return models;
}

void ExamHomeController::closeGreeting() {
  // Without an open greeting neither the language nor the view may be touched.
  if (greetingSession_.isEmpty()) return;
  greetingSession_.clear();
  services_->setLocale(u"de"_qs);
  emit greetingChanged();
}

void ExamHomeController::startExam() {
  const PlannedExam* exam = planned(greetingSession_);
  if (!exam) return;
  // The flag is tested first, so an incomplete exam never reaches the drawing. On refusal the
  // greeting stays open.
  if (exam->modelsMissing || !services_->startPlannedExam(exam->sessionId, exam->examModels)) {
    emit nothingDrawn();
    return;
  }
  // Cleared directly and not through closeGreeting(), which would switch the running exam to
  // German. With the id gone, the later refresh does not report the started exam as a greeted one
  // that has vanished.
  greetingSession_.clear();
  emit greetingChanged();
  // So that the started exam leaves the list.
  services_->after(std::chrono::seconds(5), [self = QPointer(this)] {
    if (self) self->refresh();
  });
}

}  // namespace morvik

#include "moc_exam_home_controller.cpp"
