/*
 * Runs a signing on the pad as two coroutines that start() launches side by side: one opens the
 * pad and sends the text, the other polls until the channel closes and then calls finish().
 * Signals from the pad merely set flags, which finish() and the destructor weigh up later. The
 * coroutines hold their object through a QPointer and test it after a pause, as the view can go
 * away meanwhile. The probe works the same way, with a timer that repeats its question after a
 * loss.
 */
#include "signature_pad_controller.h"

#include "late_failures.h"
#include "signopad.h"

#include <QCoroTimer>
#include <QPointer>

namespace morvik::signature {

namespace {
using namespace std::chrono_literals;

// The timer is a local of the coroutine and so lives until the wait is over. It knows nothing of
// the view, which callers must check again afterwards.
QCoro::Task<> pauseFor(std::chrono::milliseconds delay) {
  QTimer timer;
  timer.setSingleShot(true);
  timer.start(delay);
  co_await timer;
}

QCoro::Task<> watch(QPointer<SignaturePadController> view) {
  do {
    // Waiting before the first signing() test gives beginSigning() time to call connect(); testing
    // at once would end the loop early.
    co_await pauseFor(100ms);
    if (!view) co_return;
    view->mirrorPoints();
  } while (view->signing());
  view->finish();
  co_await pauseFor(100ms);
  // Checked again because handlers of the signals from finish(), or the pause, may have seen the
  // view destroyed.
  if (view) emit view->select(QStringLiteral("cancel"));
}

QCoro::Task<> beginSigning(QPointer<SignaturePadController> view, QString customText) {
  view->pad().connect();
  view->pad().openPad();
  co_await pauseFor(100ms);
  if (!view) co_return;
  view->pad().startSignature(customText);
  // The open-pad reply may not be in yet: then the area keeps what the client holds now.
  view->takeArea();
}

QCoro::Task<> probe(QPointer<SignaturePadProbe> probe) {
  net::Signopad& pad = probe->pad();
  pad.connect();
  pad.searchForPads();
  co_await pauseFor(400ms);
  if (probe) probe->setPadsConnected(pad.padsConnected());
}

QVariantMap padMessage(const QString& message) {
  return {{QStringLiteral("type"), QStringLiteral("localized")},
          {QStringLiteral("title"), SignaturePadController::tr("Fehler")},
          {QStringLiteral("message"), message}};
}
}  // namespace

SignaturePadController::SignaturePadController(QObject* parent)
    : QObject(parent), pad_(&net::Signopad::instance()) {}

SignaturePadController::~SignaturePadController() {
  if (!started_ || ended_) return;
  // A confirmed signature goes to the shared LateFailures object, since this one is being
  // destroyed and its own signals would come too late.
  if (pad_->confirming() || pad_->hasImage()) {
    emit LateFailures::instance().failed(
        padMessage(tr("Die Unterschrift vom Pad wurde nicht gespeichert, weil die Seite davor geschlossen wurde.")));
  } else if (pad_->connected()) {
    pad_->cancelSignature();
  }
}

void SignaturePadController::start() {
  if (started_) return;
  started_ = true;
  // Connected before the coroutines start, so that a signal raised while the pad is being opened
  // is not missed.
  connect(pad_, &net::Signopad::imageMissing, this, [this] { imageMissing_ = true; });
  connect(pad_, &net::Signopad::channelLost, this, [this] { lost_ = true; });
  // The signing lives on the channel it started on, not on one a probe opens after it.
  connect(pad_, &net::Signopad::connectedChanged, this, [this] {
    if (!pad_->connected()) channelClosed_ = true;
  });
  watch(this);
  beginSigning(this, customText_);
}

bool SignaturePadController::signing() const { return !channelClosed_ && pad_->connected(); }

void SignaturePadController::mirrorPoints() {
  points_ = pad_->paintedPoints();
  emit pointsChanged();
}

void SignaturePadController::takeArea() {
  areaWidth_ = pad_->dialogWidth();
  areaHeight_ = pad_->dialogHeight();
  xResolution_ = pad_->xResolution();
  emit areaChanged();
}

void SignaturePadController::finish() {
  ended_ = true;
  // An image wins over both failure flags, and a lost channel over a missing image. A channel that
  // closes with none of the three ends without a message.
  if (pad_->hasImage()) {
    emit signature(pad_->imageData());
  } else if (lost_) {
    emit failed(padMessage(tr("Das Unterschriften-Pad ist nicht mehr erreichbar")));
  } else if (imageMissing_) {
    emit failed(padMessage(tr("Die Unterschrift konnte nicht vom Pad übernommen werden.")));
  }
}

// The channel closes once the image is in; the watch loop then hands it over and ends the selection.
void SignaturePadController::confirm() { pad_->confirmSignature(); }

void SignaturePadController::cancel() {
  // Set first, so that a view destroyed by the calls below does not cancel or report a second
  // time.
  ended_ = true;
  pad_->cancelSignature();
  emit select(QStringLiteral("cancel"));
}

void SignaturePadController::retry() { pad_->retrySignature(); }

SignaturePadProbe::SignaturePadProbe(QObject* parent) : QObject(parent) {
  retry_.setInterval(kRetryInterval);
  connect(&retry_, &QTimer::timeout, this, &SignaturePadProbe::ask);
  setPad(&net::Signopad::instance());
}

void SignaturePadProbe::setPad(net::Signopad* pad) {
  if (pad_) pad_->disconnect(this);
  pad_ = pad;
  connect(pad_, &net::Signopad::channelLost, this, [this] {
    // A loss counts after pads were found. Further losses during the retries return here and do
    // not restart the timer.
    if (!padsConnected_) return;
    setPadsConnected(false);
    retry_.start();
  });
}

void SignaturePadProbe::search() {
  if (asked_) return;
  // Guards search() alone; the retry timer calls ask() directly and may repeat it.
  asked_ = true;
  ask();
}

void SignaturePadProbe::ask() { probe(this); }

void SignaturePadProbe::setPadsConnected(bool connected) {
  if (connected) retry_.stop();
  if (connected == padsConnected_) return;
  padsConnected_ = connected;
  emit padsConnectedChanged();
}

}  // namespace morvik::signature

#include "moc_signature_pad_controller.cpp"
