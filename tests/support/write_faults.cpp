/*
 * Stands between the fake back-end and its routes and decides for each request whether the routes
 * run at all. Control requests are taken out first, then the counted 503s, and what remains goes
 * to the routes directly or, for writes, through the checks for a known ID, a pending 401 and a
 * stale state. Only a write the routes answer with 2xx and without a failure changes the counts,
 * change times and kept answers, so a refused write leaves no trace there.
 */
#include "write_faults.h"

#include "models/runtime/date_time.h"

namespace morvik::test {

namespace {

bool isWrite(const QByteArray& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE";
}

ScriptedResponse jsonAnswer(int status, const QByteArray& body) {
  return {status, {{"Content-Type", "application/json"}}, body};
}

}  // namespace

WriteFaults::WriteFaults(FakeBackend& backend, Clock now)
    : now_(now ? std::move(now) : Clock([] { return DateTime::now().toUtc().toQDateTime(); })) {
  // The wrapper keeps a pointer to this object, so the object must live as long as the back-end
  // may call it.
  backend.wrapAnswers([this](const RecordedRequest& request, const std::function<ScriptedResponse()>& routes) {
    return answer(request, routes);
  });
}

void WriteFaults::unavailableFor(int count, bool onlyReplays, int retryAfterSeconds) {
  unavailable_ = count;
  unavailableOnlyReplays_ = onlyReplays;
  retryAfterSeconds_ = retryAfterSeconds;
}

int WriteFaults::applied(const QByteArray& method, const QString& path) const {
  return applied_.value(QString::fromLatin1(method) + u' ' + path);
}

ScriptedResponse WriteFaults::answer(const RecordedRequest& request, const std::function<ScriptedResponse()>& routes) {
  if (request.path.startsWith(u"/_faults/")) return control(request);
  // In replays-only mode a first attempt passes without lowering the count. A 503 returned here
  // comes before write(), so it uses up none of the once-only faults.
  if (unavailable_ > 0 && (!unavailableOnlyReplays_ || request.hasHeader("X-Request-Retry"))) {
    --unavailable_;
    ScriptedResponse busy = jsonAnswer(503, R"({"error":"restarting"})");
    busy.headers.append({"Retry-After", QByteArray::number(retryAfterSeconds_)});
    return busy;
  }
  return isWrite(request.method) ? write(request, routes) : routes();
}

ScriptedResponse WriteFaults::write(const RecordedRequest& request, const std::function<ScriptedResponse()>& routes) {
  const QByteArray id = request.header("X-Request-ID");
  // Looked up before the faults, so a known replay leaves a pending 401 or stall for the next new
  // write. Refused writes are not kept and run afresh under the same ID.
  if (!id.isEmpty() && answersById_.contains(id)) return answersById_.value(id);
  if (unauthorized_) {
    unauthorized_ = false;
    return jsonAnswer(401, R"({"error":"token expired"})");
  }
  const QDateTime madeAt = QDateTime::fromString(QString::fromLatin1(request.header("X-Queued-At")), Qt::ISODateWithMs);
  const bool stateWrite = request.method == "PUT" || request.method == "PATCH";
  // Only a strictly earlier time is refused, and a missing or unreadable header skips the check.
  // With a change stored at 10:00:05, a PUT queued at 10:00:03 gets 409.
  if (stateWrite && madeAt.isValid() && lastChange_.contains(request.path) && madeAt < lastChange_.value(request.path)) {
    return jsonAnswer(409, R"({"error":"a newer state is stored"})");
  }
  ScriptedResponse response = routes();
  if (response.failure == ScriptedResponse::Failure::None && response.status >= 200 && response.status < 300) {
    ++applied_[QString::fromLatin1(request.method) + u' ' + request.path];
    if (appliedListener_) appliedListener_(request);
    lastChange_.insert(request.path, now_());
    // Kept before a failure is set below, so the replay of a stalled or closed write receives the
    // proper answer and not the fault again.
    if (!id.isEmpty()) answersById_.insert(id, response);
    // With both faults armed, the first applied write stalls and the next one is closed.
    if (stall_) {
      stall_ = false;
      response.failure = ScriptedResponse::Failure::Stall;
    } else if (closeAfterApplying_) {
      closeAfterApplying_ = false;
      response.failure = ScriptedResponse::Failure::AbruptClose;
    }
  }
  return response;
}

ScriptedResponse WriteFaults::control(const RecordedRequest& request) {
  const QString fault = request.path.mid(QStringLiteral("/_faults/").size());
  if (request.method != "POST") return jsonAnswer(405, "{}");
  if (fault == u"unavailable") {
    // A missing or non-numeric entry reads as 0, so leaving out retryAfter sends "Retry-After: 0"
    // and not the default of 1.
    unavailableFor(request.query.queryItemValue(u"count"_qs).toInt(), request.query.queryItemValue(u"replays"_qs) == u"1",
                   request.query.queryItemValue(u"retryAfter"_qs).toInt());
  } else if (fault == u"unauthorized") {
    unauthorizedOnce();
  } else if (fault == u"stall") {
    stallOnce();
  } else if (fault == u"close-after-applying") {
    closeAfterApplyingOnce();
  } else {
    return jsonAnswer(404, R"({"error":"no such fault"})");
  }
  return jsonAnswer(200, "{}");
}

}  // namespace morvik::test
