#pragma once
// The last stage of the chain: gives every write a request identifier, and stores a write
// that failed for lack of a connection so that it can be sent again later. The caller still
// receives the failure, once the write is stored, marked as queued (RequestException::queued).
// A replay leaves only under the account that made it.

#include "http_interceptor.h"
#include "offline_req_queue.h"
#include "offline_status.h"

#include <memory>

namespace morvik::net {

class CustomOfflineQueueInterceptor : public HttpInterceptor {
 public:
  // status, when given, hears of every answer below 500 and every request without one, and
  // of the queue's size.
  explicit CustomOfflineQueueInterceptor(std::shared_ptr<OfflineReqQueue> queue,
                                         std::shared_ptr<OfflineStatus> status = {});

  QCoro::Task<std::optional<HttpResponse>> onRequest(HttpRequest& request) override;
  QCoro::Task<> onResponse(const HttpRequest& request, HttpResponse& response) override;
  QCoro::Task<std::optional<HttpResponse>> onError(RequestException& failure) override;

 private:
  std::shared_ptr<OfflineReqQueue> queue_;
  std::shared_ptr<OfflineStatus> status_;
};

bool isQueueingFailure(RequestFailureKind kind);

// Writes that are never sent again: a read sent as a POST ("text-to-speech"), and the end of the
// exam computer's current session, whose later replay would end the exam running then.
bool isNeverQueued(const HttpRequest& request);

// The learner's answers: a server error keeps them for later like a lost connection, as they
// are work that must not be lost.
bool isRetriedAfterServerError(const HttpRequest& request);

// Whether the failure of the write keeps it for a later replay.
bool queuesFailure(const RequestException& failure);

// 401, 408, 425, 429 and every 5xx: the server may take the write later. Any other error
// status refuses it for good.
bool isTemporaryRefusal(int status);

// Reads the queue's size into the status; runs on its own.
QCoro::Task<> refreshPendingWrites(std::shared_ptr<OfflineReqQueue> queue, std::shared_ptr<OfflineStatus> status);

}  // namespace morvik::net
