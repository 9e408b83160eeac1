/*
 * Mirrors the logbook's cars and companions into two row models, once at construction and again on
 * each store change.
 */
#include "l17_settings_controller.h"

#include "models/logbook/v2_logbook_extension.h"
#include "provider/api/api_provider.h"

namespace morvik {

L17SettingsController::L17SettingsController(QObject* parent) : L17SettingsController(ApiProvider::instance(), parent) {}

L17SettingsController::L17SettingsController(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {
  connect(&store_, &ApiProviderBase::changed, this, &L17SettingsController::rebuild);
  // The signal only tells of later changes, so a logbook already loaded has to be read here.
  rebuild();
}

void L17SettingsController::rebuild() {
  std::vector<LogbookRecordRow> cars, companions;
  if (const auto logbook = store_.logbook()) {
    for (const V2LogbookCar& car : logbook->cars) {
      // The plate stands beneath whenever there is a name, also one of blanks alone.
      const bool named = car.name && !car.name->isEmpty();
      cars.push_back({car.id, LogbookCarExtension::displayName(car), named ? car.licensePlate : QString()});
    }
    for (const V2LogbookCompanion& companion : logbook->companions)
      companions.push_back({companion.id, LogbookCompanionExtension::name(companion), {}});
  }
  // Set outside the condition: when the store has no logbook, both models are emptied instead of
  // keeping old rows.
  cars_.setRows(std::move(cars));
  companions_.setRows(std::move(companions));
}

}  // namespace morvik

#include "moc_l17_settings_controller.cpp"
