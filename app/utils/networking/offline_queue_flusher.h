#pragma once
// Sends the queued writes again, oldest first. A write the learner made is kept until the
// server has accepted it or refused it for good, is sent at most once per acceptance and only
// under the account that made it:
// - just before a row is sent it is read again: gone (delivered, withdrawn, replaced by a newer
//   state), waiting out its back-off, or of another account than the one signed in now, it is
//   not sent;
// - a 2xx answer removes it; a refusal for good (any 4xx but 401, 408, 425 and 429) moves it to
//   the undelivered writes that the learner is shown;
// - no answer keeps it for the next connection; 401 (after one more try with a new credential),
//   408, 425, 429 and every 5xx keep it with a back-off, or the server's Retry-After. A run
//   ends at a write that got no answer, 401, 429 or 502 to 504: the server takes none now;
// - a row older than maximumAge goes to the undelivered writes unsent.
// A replay carries its "X-Request-ID", its attempt ("X-Request-Retry") and the moment it was
// made ("X-Queued-At"), by which a server refuses a state older than its own. One run at a
// time: a flush asked for during a run makes one more run after it; suspend() ends a run after
// its current write and holds further runs until resume().

#include "connectivity.h"
#include "http_request.h"
#include "http_response.h"
#include "offline_clock.h"
#include "offline_req_queue.h"
#include "offline_status.h"

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace morvik::net {

class RequestException;

// What became of a replayed write: the server's answer, or why it will never arrive.
struct ReplayOutcome {
  QueuedRequest queued;
  std::optional<HttpResponse> answer;                // delivered
  std::optional<UndeliveredWrite::Reason> givenUp;  // will never arrive
};

enum class ReplayVerdict { delivered, refused, keep, keepAndEndRun };
// failure null: the write succeeded.
ReplayVerdict replayVerdictOf(const RequestException* failure);
// The wait before the next attempt after a temporary refusal: the answer's Retry-After (seconds
// or a date, at most a day), else 5 s doubling per attempt up to 10 minutes.
std::chrono::milliseconds retryDelay(int attempt, const HttpResponse& answer, const QDateTime& now);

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
  std::shared_ptr<OfflineStatus> status = {};
  // Gets a fresh credential after the server refused the current one (401); false when there
  // is none to get. None: a 401 is not tried again in the run.
  std::function<QCoro::Task<bool>()> refreshCredential = {};
  // Runs the action after the delay, for the next write whose back-off ends; none: the next
  // flush waits for its trigger.
  std::function<void(std::chrono::milliseconds delay, std::function<void()> action)> schedule = {};
  // Hears of every write delivered or given up; none: nobody.
  std::function<void(const ReplayOutcome&)> outcome = {};
};

class OfflineQueueFlusher : public QObject {
  Q_OBJECT

 public:
  // A row older than this is given up unsent; the learner is told of the limit.
  static constexpr std::chrono::hours maximumAge{7 * 24};

  explicit OfflineQueueFlusher(OfflineFlushServices services, QObject* parent = nullptr);

  QCoro::Task<> flush();
  bool isRunning() const { return running_; }
  // Completes when no run is under way any more; none starts until resume().
  QCoro::Task<> suspend();
  void resume();

 signals:
  void runsEnded();

 private:
  QCoro::Task<> flushOnce();
  // False when the run should end.
  QCoro::Task<bool> replay(QueuedRequest queued);
  QCoro::Task<bool> fillCredentialParameters(HttpRequest& request);
  QCoro::Task<> giveUp(QueuedRequest queued, UndeliveredWrite::Reason reason, int status = 0);
  QCoro::Task<> armNextRetry();
  void report(const ReplayOutcome& outcome) const;

  OfflineFlushServices services_;
  bool running_ = false;
  bool runAgain_ = false;
  bool suspended_ = false;
  QDateTime retryArmedFor_;
};

}  // namespace morvik::net
