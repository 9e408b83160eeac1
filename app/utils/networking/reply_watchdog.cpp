/*
 * Runs two single-shot timers beside a reply: one until the first sign of activity, the other
 * restarted by each such sign. Time-outs, oversized answers and refused redirects all end in
 * abortFor, which leaves a finished reply alone. The watchdog is the reply's child and is
 * destroyed with it.
 */
#include "reply_watchdog.h"

#include <QNetworkReply>

namespace morvik::net {

ReplyWatchdog::ReplyWatchdog(QNetworkReply* reply, const HttpTimeouts& timeouts) : QObject(reply), reply_(reply) {
  connectTimer_.setSingleShot(true);
  connectTimer_.setInterval(timeouts.connect);
  transferTimer_.setSingleShot(true);
  transferTimer_.setInterval(timeouts.transfer);
  connect(&connectTimer_, &QTimer::timeout, this, [this] { abortFor(Reason::connectTimeout); });
  connect(&transferTimer_, &QTimer::timeout, this,
          [this] { abortFor(requestSent_ ? Reason::receiveTimeout : Reason::sendTimeout); });

  connect(reply, &QNetworkReply::requestSent, this, [this] {
    requestSent_ = true;
    markActivity();
  });
  connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
    // Zero bytes sent proves no connection, so it must not stop the connect timer.
    if (sent > 0) markActivity();
  });
  connect(reply, &QNetworkReply::downloadProgress, this,
          [this, limit = timeouts.maxResponseBytes](qint64 received, qint64 total) {
            // Qt gives -1 as the total when the size is unknown; then only the received bytes
            // count.
            if (received > limit || total > limit) {
              abortFor(Reason::tooLarge);
            } else {
              markActivity();
            }
          });
  connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatchdog::markActivity);
  connect(reply, &QNetworkReply::finished, this, [this] {
    connectTimer_.stop();
    transferTimer_.stop();
  });
  connectTimer_.start();
  transferTimer_.start();
}

void ReplyWatchdog::refuseRedirect() { abortFor(Reason::refusedRedirect); }

void ReplyWatchdog::markActivity() {
  connectTimer_.stop();
  if (!reply_->isFinished()) transferTimer_.start();
}

void ReplyWatchdog::abortFor(Reason reason) {
  if (reply_->isFinished()) return;
  // Set before abort(), which emits finished() at once, so that its handlers already see the
  // reason.
  reason_ = reason;
  connectTimer_.stop();
  transferTimer_.stop();
  reply_->abort();
}

}  // namespace morvik::net

#include "moc_reply_watchdog.cpp"
