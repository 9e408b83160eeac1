/*
 * Exchanges a typed code for the station's token, loads the exam computer with it and then
 * restarts at the start route. The exchange runs as an action of the base class, which also
 * receives the failures that are not handled here.
 */
#include "exam_setup_controller.h"

#include "request_exception.h"
#include "store_exam_station_services.h"

#include <QPointer>

namespace morvik {

ExamSetupController::ExamSetupController(QObject* parent) : ExamSetupController(storeExamStationServices(), parent) {}

ExamSetupController::ExamSetupController(std::shared_ptr<ExamStationServices> services, QObject* parent)
    : ActionController(parent), services_(std::move(services)) {}

void ExamSetupController::setCode(const QString& code) {
  if (code_ == code) return;
  code_ = code;
  emit codeChanged();
}

void ExamSetupController::enableComputer() {
  if (busy()) return;
  runAction(link(code_), "linking the exam computer");
}

// The code is taken by value, so typing on while the request runs does not change it.
QCoro::Task<> ExamSetupController::link(QString code) {
  std::shared_ptr<ExamStationServices> services = services_;
  QPointer<ExamSetupController> self(this);
  try {
    const QString token = co_await services->postV2ExamComputerToken(code);
    services->setCode(token);
    co_await services->getV2ExamComputer(token);
  } catch (const net::RequestException& failure) {
    // Covers both requests above. A 404 becomes codeInvalid and ends without a restart; other
    // statuses are thrown on to the action.
    if (failure.statusCode() != 404) throw;
    if (self) emit self->codeInvalid();
    co_return;
  }
  services->restart();
}

void ExamSetupController::leaveExamMode() {
  // Captures the services alone, so the prompt's answer does not depend on this controller.
  services_->askPassword([services = services_] {
    services->leaveExamMode();
    services->restart();
  });
}

}  // namespace morvik

#include "moc_exam_setup_controller.cpp"
