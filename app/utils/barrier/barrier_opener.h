#pragma once
// Opening a barrier: one opening at a time in the whole process, in call order, each ending in
// one of the results that have a dialog. The barrier itself sits behind `BarrierDevice`; this
// platform has no radio link to one, so a valid code ends as `deviceNotFound`.

#include "async_mutex.h"
#include "barrier_qr_payload.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace morvik {

enum class BarrierResult {
  opened,
  alreadyOpening,
  invalidPayload,
  deviceNotFound,
  connectionTimeout,
  transmissionTimeout,
  openFailed,
};

// The dialog of a result: looked-up title and text, banner picture.
struct BarrierResultDialog {
  QString title;
  QString text;
  QString image;
};
BarrierResultDialog barrierResultDialog(BarrierResult result);

class BarrierDevice {
 public:
  virtual ~BarrierDevice() = default;
  // Opens the barrier the (valid) payload names.
  virtual QCoro::Task<BarrierResult> open(BarrierQrPayload payload) = 0;
};

// No barrier can be reached from here.
class NoBarrierDevice : public BarrierDevice {
 public:
  QCoro::Task<BarrierResult> open(BarrierQrPayload payload) override;
};

class BarrierOpener {
 public:
  // Waits for every opening asked for before, then opens through the process-wide device.
  static QCoro::Task<BarrierResult> open(BarrierQrPayload payload);
  // The device the next openings use (tests); NoBarrierDevice unless set.
  static void useDevice(std::shared_ptr<BarrierDevice> device);

 private:
  static AsyncMutex& lock();
  static std::shared_ptr<BarrierDevice>& device();
  static QCoro::Task<BarrierResult> openBarrierInternal(BarrierQrPayload payload);
};

}  // namespace morvik
