#pragma once
// Watches one reply for the connect and transfer time-outs and the size limit of its answer and
// aborts it when one is passed, remembering why, so that an abort of ours is not taken for a
// cancellation.

#include "http_timeouts.h"

#include <QObject>
#include <QTimer>

class QNetworkReply;

namespace morvik::net {

class ReplyWatchdog : public QObject {
  Q_OBJECT

 public:
  enum class Reason { none, connectTimeout, sendTimeout, receiveTimeout, refusedRedirect, tooLarge };

  ReplyWatchdog(QNetworkReply* reply, const HttpTimeouts& timeouts);

  Reason reason() const { return reason_; }
  // Aborts the reply because a redirect was not allowed.
  void refuseRedirect();

 private:
  void markActivity();
  void abortFor(Reason reason);

  QNetworkReply* reply_;
  QTimer connectTimer_;
  QTimer transferTimer_;
  bool requestSent_ = false;
  Reason reason_ = Reason::none;
};

}  // namespace morvik::net
