/*
 * Runs a barrier opening as a coroutine and reports its result as a signal.
 */
#include "barrier_gate.h"

#include "barrier_opener.h"

namespace morvik {

void BarrierGate::openBarrier(const QString& scannedText) { open(this, scannedText); }

QCoro::Task<> BarrierGate::open(QPointer<BarrierGate> self, QString scannedText) {
  const BarrierResult result = co_await BarrierOpener::open(BarrierQrPayload::parse(scannedText));
  // The gate can be destroyed during the wait; the opening has then run, but no signal follows.
  if (!self) co_return;
  const BarrierResultDialog dialog = barrierResultDialog(result);
  emit self->finished(int(result), dialog.title, dialog.text, dialog.image);
}

}  // namespace morvik

#include "moc_barrier_gate.cpp"
