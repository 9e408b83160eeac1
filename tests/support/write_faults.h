#pragma once
// The faults the offline queue must survive, as a layer around the sample back-end's answers:
// 503 with a Retry-After for a number of requests, a 401 once, an answer that never comes once,
// the connection closed once after a write was applied. Always on: a write whose X-Request-ID
// was answered before gets that first answer and is applied no second time, and a replayed
// state write (PUT, PATCH) whose "X-Queued-At" lies before its path's last change is refused
// with 409. Control routes under "/_faults/" let a test in another process switch faults on
// ("POST /_faults/unavailable?count=3&replays=1&retryAfter=1", "/_faults/unauthorized",
// "/_faults/stall", "/_faults/close-after-applying").

#include "fake_backend.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace morvik::test {

class WriteFaults {
 public:
  using Clock = std::function<QDateTime()>;
  // Hears of every write applied, with its method, path and "X-Request-ID".
  using AppliedListener = std::function<void(const RecordedRequest& write)>;

  // The clock of the last changes; the process's (DateTime::now()) by default.
  explicit WriteFaults(FakeBackend& backend, Clock now = {});

  // The next count requests (only replays, those with "X-Request-Retry", when onlyReplays)
  // are answered 503 with "Retry-After: retryAfterSeconds".
  void unavailableFor(int count, bool onlyReplays = false, int retryAfterSeconds = 1);
  // The next write is answered 401.
  void unauthorizedOnce() { unauthorized_ = true; }
  // The next write is applied, and its answer never comes.
  void stallOnce() { stall_ = true; }
  // The next write is applied, then its connection is closed without an answer.
  void closeAfterApplyingOnce() { closeAfterApplying_ = true; }

  // How often a write of that method to that path was applied.
  int applied(const QByteArray& method, const QString& path) const;
  void onApplied(AppliedListener listener) { appliedListener_ = std::move(listener); }

 private:
  ScriptedResponse answer(const RecordedRequest& request, const std::function<ScriptedResponse()>& routes);
  ScriptedResponse control(const RecordedRequest& request);
  ScriptedResponse write(const RecordedRequest& request, const std::function<ScriptedResponse()>& routes);

  Clock now_;
  int unavailable_ = 0;
  bool unavailableOnlyReplays_ = false;
  int retryAfterSeconds_ = 1;
  bool unauthorized_ = false;
  bool stall_ = false;
  bool closeAfterApplying_ = false;
  QHash<QByteArray, ScriptedResponse> answersById_;
  QHash<QString, QDateTime> lastChange_;
  QHash<QString, int> applied_;
  AppliedListener appliedListener_;
};

}  // namespace morvik::test
