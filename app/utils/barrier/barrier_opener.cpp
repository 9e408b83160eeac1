/*
 * Opens a barrier from a QR payload, one attempt at a time, and supplies the dialog for each
 * outcome. open() waits for the process-wide lock, then openBarrierInternal checks the payload and
 * hands it to the current device. Until useDevice replaces it, that device is NoBarrierDevice,
 * which answers deviceNotFound.
 */
#include "barrier_opener.h"

#include <QLoggingCategory>

namespace morvik {

namespace {

Q_LOGGING_CATEGORY(lcBarrier, "morvik.barrier")

}  // namespace

BarrierResultDialog barrierResultDialog(BarrierResult result) {
  switch (result) {
    case BarrierResult::opened:
      return {u"Schranke geöffnet"_qs, u"Viel Spaß beim Üben! Bitte beachte die Regeln vom Platz."_qs,
              u"assets/banner/banner_26_gate.webp"_qs};
    case BarrierResult::alreadyOpening:
      return {u"Schon in Arbeit"_qs, u"Die Schranke öffnet sich bereits \u2013 bitte kurz warten."_qs,
              u"assets/banner/banner_33_gate_already_open.webp"_qs};
    case BarrierResult::invalidPayload:
      return {u"Ungültiger Code"_qs,
              u"Der Code für die Schranke wird nicht unterstützt. Bitte überprüfe den Code oder probiere einen anderen."_qs,
              u"assets/banner/banner_37_gate_error_open.webp"_qs};
    case BarrierResult::deviceNotFound:
      return {u"Gerät nicht gefunden"_qs,
              u"Die Schranke konnte nicht erreicht werden. Stell sicher, dass du in Reichweite bist und Bluetooth aktiv ist."_qs,
              u"assets/banner/banner_34_gate_device_not_found.webp"_qs};
    case BarrierResult::connectionTimeout:
      return {u"Zu weit weg?"_qs, u"Die Schranke ist nicht erreichbar. Versuch es bitte erneut."_qs,
              u"assets/banner/banner_35_gate_connection_timeout.webp"_qs};
    case BarrierResult::transmissionTimeout:
      return {u"Übertragungs\u2011Timeout"_qs,
              u"Der Öffnungsvorgang dauerte zu lange. Bitte starte den Vorgang noch einmal."_qs,
              u"assets/banner/banner_36_gate_transmission_timeout.webp"_qs};
    case BarrierResult::openFailed:
      return {u"Öffnen fehlgeschlagen"_qs,
              u"Die Schranke konnte nicht geöffnet werden. Versuch es erneut oder kontaktiere den Support."_qs,
              u"assets/banner/banner_37_gate_error_open.webp"_qs};
  }
  // Reached only by a value outside the enumerators handled above; the dialog is then empty.
  return {};
}

QCoro::Task<BarrierResult> NoBarrierDevice::open(BarrierQrPayload) { co_return BarrierResult::deviceNotFound; }

AsyncMutex& BarrierOpener::lock() {
  static AsyncMutex mutex;
  return mutex;
}

// Returns a reference so that useDevice can assign a new device through it.
std::shared_ptr<BarrierDevice>& BarrierOpener::device() {
  static std::shared_ptr<BarrierDevice> device = std::make_shared<NoBarrierDevice>();
  return device;
}

// The call is qualified because the parameter hides the function of the same name.
void BarrierOpener::useDevice(std::shared_ptr<BarrierDevice> device) { BarrierOpener::device() = std::move(device); }

QCoro::Task<BarrierResult> BarrierOpener::open(BarrierQrPayload payload) {
  // The guard lives in the coroutine, so the lock is held across the opening and let go when the
  // coroutine ends, by result or by exception. A second caller waits its turn instead of being
  // refused.
  const AsyncMutex::Guard held = co_await lock().lock();
  const BarrierResult result = co_await openBarrierInternal(std::move(payload));
  qCDebug(lcBarrier) << "barrier opening ended with result" << int(result);
  co_return result;
}

QCoro::Task<BarrierResult> BarrierOpener::openBarrierInternal(BarrierQrPayload payload) {
  // Checked under the lock, so even an invalid payload is answered only after earlier openings;
  // the device is not asked.
  if (!payload.isValid()) co_return BarrierResult::invalidPayload;
  // A copy of the pointer, not the reference: it keeps this device alive during the await even if
  // useDevice swaps it meanwhile.
  const std::shared_ptr<BarrierDevice> opener = device();
  co_return co_await opener->open(std::move(payload));
}

}  // namespace morvik
