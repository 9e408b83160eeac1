#pragma once
// Sends the queued writes again. A write leaves the queue once the server answered it (a
// refusal is logged with its status); one that finds no connection again (or a server error,
// for the writes the queue keeps after one) stays, with its retry count raised, and the run
// ends there. After 10 attempts or 7 days a write is dropped with a warning. Only rows of
// the current account are sent, and only while the device reports a connection. One run at
// a time: a flush asked for during a run makes one more run after it.

#include "connectivity.h"
#include "http_request.h"
#include "http_response.h"
#include "offline_clock.h"
#include "offline_req_queue.h"
#include "offline_status.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace morvik::net {

struct OfflineFlushServices {
  std::shared_ptr<OfflineReqQueue> queue;
  // Sends through the HTTP client, so that every stage runs again.
  std::function<QCoro::Task<HttpResponse>(HttpRequest)> send;
  // The fingerprint of the credential a request would carry now; empty for none.
  std::function<QCoro::Task<QString>()> currentAccount;
  // The current value of a credential query parameter ("examComputerToken"), if any.
  std::function<QCoro::Task<std::optional<QString>>(const QString& name)> credentialParameter;
  std::shared_ptr<const Connectivity> connectivity;
  NowFunction now = systemNow;
  std::chrono::milliseconds pause{200};  // after each write the server answered
  // Told the queue's size after each run; none: nobody.
  std::shared_ptr<OfflineStatus> status;
};

class OfflineQueueFlusher {
 public:
  static constexpr int maximumAttempts = 10;

  explicit OfflineQueueFlusher(OfflineFlushServices services);

  QCoro::Task<> flush();
  bool isRunning() const { return running_; }

 private:
  QCoro::Task<> flushOnce();
  // False when the connection is gone again and the run should end.
  QCoro::Task<bool> replay(QueuedRequest queued);
  QCoro::Task<bool> fillCredentialParameters(HttpRequest& request);
  QCoro::Task<> drop(QueuedRequest queued, QString reason);

  OfflineFlushServices services_;
  bool running_ = false;
  bool runAgain_ = false;
};

}  // namespace morvik::net
