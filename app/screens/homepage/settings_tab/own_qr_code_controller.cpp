/*
 * Works out the QR text on completion and ties two window settings to the controller's lifetime;
 * holdsWindow_ records that this instance made them.
 */
#include "own_qr_code_controller.h"

#include "settings_effects.h"
#include "settings_rules.h"

namespace morvik {

OwnQrCodeController::OwnQrCodeController(QObject* parent) : OwnQrCodeController(ApiProvider::instance(), parent) {}

OwnQrCodeController::OwnQrCodeController(ApiProvider& store, QObject* parent) : QObject(parent), store_(store) {}

OwnQrCodeController::~OwnQrCodeController() {
  // A tile, or a page destroyed before completion, leaves the window alone.
  if (!holdsWindow_) return;
  settingsEffects().setSecureWindow(false);
  settingsEffects().setScreenBrightness(std::nullopt);
}

void OwnQrCodeController::componentComplete() {
  const std::optional<V2Student>& student = store_.student();
  if (tile_ && student && student->identificationQrCode)
    code_ = *student->identificationQrCode;
  else
    code_ = ownQrText(student ? &*student : nullptr, settingsEffects().qrCodecKey());
  emit codeChanged();
  if (tile_) return;
  holdsWindow_ = true;
  settingsEffects().setSecureWindow(true);
  settingsEffects().setScreenBrightness(1.0);
}

}  // namespace morvik

#include "moc_own_qr_code_controller.cpp"
