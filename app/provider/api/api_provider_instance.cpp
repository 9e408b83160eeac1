// The process's store and the real neighbours it is built with.

#include "account_traces.h"
#include "api_provider.h"
#include "api_provider_support.h"
#include "exam_password_verifier.h"
#include "logbook_kilometers.h"

#include "provider/exam.h"
#include "provider/learning/learning_engine.h"

#include "models/logbook/logbook_kilometers_recalculation.h"
#include "utils/images/image_cache_filler.h"

#include "custom_offline_queue_interceptor.h"
#include "offline_services.h"
#include "preference_keys.h"

namespace morvik {

namespace {

// The station keeps only a verifier of the password (Exam), never the password itself.
class ExamPasswordSaver final : public ExamPasswordVerifier {
 public:
  void setPassword(QString password) override {
    // setPassword is no coroutine and returns before the saving is done, so a caller cannot rely
    // on the verifier being stored yet.
    detached(Exam::savePassword(std::move(password)), "storing the exam password's verifier");
  }
};

class OfflineAccountTraces final : public AccountTraces {
 public:
  QCoro::Task<QString> currentFingerprint() override { return net::currentAccountFingerprint(); }
  QCoro::Task<> forget(QString fingerprint) override { return net::forgetAccount(std::move(fingerprint)); }
  QCoro::Task<> withdrawQueuedWrite(QString requestId) override {
    co_await net::OfflineReqQueue::instance()->removeRequest(std::move(requestId));
    // Runs only once the removal has been awaited, so the refresh meets a queue that no longer
    // holds the request.
    co_await net::refreshPendingWrites(net::OfflineReqQueue::instance(), net::processOfflineStatus());
  }
  QCoro::Task<bool> amendQueuedWrite(QString requestId, net::Json body) override {
    return net::OfflineReqQueue::instance()->replaceBody(std::move(requestId), std::move(body));
  }
};

}  // namespace

ApiProvider& ApiProvider::instance() {
  // Lives until the process ends, like every view that watches it.
  static ApiProvider* const store = [] {
    auto* created = new ApiProvider({
        .questionCalculator = std::make_unique<LearningEngine>(),
        .imageCacheFiller = std::make_unique<images::ImageCacheFiller>(),
        .logbookKilometers = std::make_unique<LogbookKilometersRecalculation>(),
        .examPasswordVerifier = std::make_unique<ExamPasswordSaver>(),
        .accountTraces = std::make_unique<OfflineAccountTraces>(),
    });
    // The store is also the connection's context object, which ties the connection to its lifetime
    // and runs the handler in its thread. The handler captures the pointer because the static is
    // not set yet at this point.
    QObject::connect(&net::processReplayOutcomes(), &net::OfflineReplayOutcomes::replayed, created,
                     [created](const net::ReplayOutcome& outcome) { created->applyReplayOutcome(outcome); });
    return created;
  }();
  return *store;
}

}  // namespace morvik
