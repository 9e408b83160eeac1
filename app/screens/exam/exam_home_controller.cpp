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
  const DateTime local = birthday.toLocal();
  return local.year() == picked.year() && local.month() == picked.month() && local.day() == picked.day();
}

ExamHomeController::ExamHomeController(QObject* parent) : ExamHomeController(storeExamStationServices(), parent) {}

ExamHomeController::ExamHomeController(std::shared_ptr<ExamStationServices> services, QObject* parent)
    : ActionController(parent), services_(std::move(services)) {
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
        exam.modelsMissing = true;
      }
    }
    exam.examModelNames = names.join(u", "_qs);
    exams.push_back(std::move(exam));
  }
  exams_.setExams(std::move(exams));
  if (greetingRow_ >= int(exams_.exams().size())) closeGreeting();
  emit examsChanged();
}

void ExamHomeController::firstShow() {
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
  services_->setLocale(u"de"_qs);
  rebuild();
}

void ExamHomeController::refresh() { runAction(fetchData(), "loading the planned exams"); }

QCoro::Task<> ExamHomeController::fetchData() {
  std::shared_ptr<ExamStationServices> services = services_;
  QPointer<ExamHomeController> self(this);
  co_await services->getV2ExamComputerOpenLearningSessions(services->code());
  services->keepScreenAwake();
  if (self) self->rebuild();
}

void ExamHomeController::openSettings() {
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
  if (exam.birthday && services_->examComputer().birthdayPromptOnStart) {
    emit birthdayRequested(row);
    return;
  }
  greet(row);
}

void ExamHomeController::confirmBirthday(int row, QDate picked) {
  if (row < 0 || row >= int(exams_.exams().size())) return;
  const PlannedExam& exam = exams_.exams()[size_t(row)];
  if (exam.birthday && !isBirthday(*exam.birthday, picked)) {
    emit wrongBirthday();
    return;
  }
  greet(row);
}

QDate ExamHomeController::pickableDate(const QString& typed) const {
  const QDate date = QDate::fromString(typed.trimmed(), u"dd.MM.yyyy"_qs);
  if (!date.isValid() || date < QDate(1900, 1, 1) || date > QDate::currentDate()) return {};
  return date;
}

void ExamHomeController::greet(int row) {
  services_->setLocale(exams_.exams()[size_t(row)].languageId);
  greetingRow_ = row;
  emit greetingChanged();
}

QString ExamHomeController::greetingName() const {
  return greetingRow_ < 0 ? QString() : exams_.exams()[size_t(greetingRow_)].name;
}

QVariantList ExamHomeController::greetingModels() const {
  QVariantList models;
  if (greetingRow_ < 0) return models;
  for (V2ExamModel* examModel : exams_.exams()[size_t(greetingRow_)].examModels) {
    const ExamModelInfo info = additionalInfo(*examModel);
    models << QVariantMap{{u"label"_qs, services_->abbreviation(*examModel)}, {u"iconPath"_qs, info.iconPath}};
  }
  return models;
}

void ExamHomeController::closeGreeting() {
  if (greetingRow_ < 0) return;
  greetingRow_ = -1;
  services_->setLocale(u"de"_qs);
  emit greetingChanged();
}

void ExamHomeController::startExam() {
  if (greetingRow_ < 0) return;
  const PlannedExam& exam = exams_.exams()[size_t(greetingRow_)];
  if (exam.modelsMissing || !services_->startPlannedExam(exam.sessionId, exam.examModels)) {
    emit nothingDrawn();
    return;
  }
  greetingRow_ = -1;
  emit greetingChanged();
  // So that the started exam leaves the list.
  services_->after(std::chrono::seconds(5), [self = QPointer(this)] {
    if (self) self->refresh();
  });
}

}  // namespace morvik
