/*
 * Passes the settings page's actions on to the station services, in an order that matters: the
 * state is changed first, then the app restarts or ends.
 */
#include "exam_settings_controller.h"

#include "store_exam_station_services.h"

#include <chrono>

namespace morvik {

ExamSettingsController::ExamSettingsController(QObject* parent)
    : ExamSettingsController(storeExamStationServices(), parent) {}

ExamSettingsController::ExamSettingsController(std::shared_ptr<ExamStationServices> services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

void ExamSettingsController::signOffStation() {
  // An empty token unlinks the station; it is set before the start route runs again.
  services_->setCode(QString());
  services_->restart();
}

void ExamSettingsController::deactivate() {
  services_->deactivateExamMode();
  // The delay leaves time for what the deactivation has started but not awaited.
  services_->exitProcess(std::chrono::seconds(2));
}

void ExamSettingsController::exitApp() { services_->exitProcess(std::chrono::milliseconds(0)); }

}  // namespace morvik

#include "moc_exam_settings_controller.cpp"
