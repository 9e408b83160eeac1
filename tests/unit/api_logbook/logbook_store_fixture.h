#pragma once
// A store pointed at a fake back-end on 127.0.0.1, with a kilometre recalculation that records
// what it saw, and a record of what the store showed at every change notification.

#include "http_client_fixture.h"

#include "provider/api/account_traces.h"
#include "provider/api/api_provider.h"
#include "provider/api/exam_password_verifier.h"
#include "provider/api/logbook_kilometers.h"
#include "provider/learning/learning_engine.h"
#include "provider/api/question_image_precacher.h"
#include "utils/networking/api_endpoint.h"

#include <QStringList>
#include <QTemporaryDir>

namespace morvik::test {

// The drives' ids of a logbook, as "e1,e2,e3".
inline QString entryIds(const V2Logbook& logbook) {
  QStringList ids;
  for (const auto& entry : logbook.entries) ids << entry.id;
  return ids.join(u',');
}

// Each call as the drives it saw and how many requests the back-end had received by then.
class RecordingKilometers : public LogbookKilometers {
 public:
  explicit RecordingKilometers(const FakeBackend& backend) : backend_(backend) {}
  void recalculateLogbookKilometers(V2Logbook& logbook) override {
    calls << entryIds(logbook) + u" after "_qs + QString::number(backend_.requests().size());
  }
  QStringList calls;

 private:
  const FakeBackend& backend_;
};

// The offline queue of the test's client.
class QueueAccountTraces : public AccountTraces {
 public:
  explicit QueueAccountTraces(std::shared_ptr<net::OfflineReqQueue> queue) : queue_(std::move(queue)) {}
  QCoro::Task<QString> currentFingerprint() override { co_return QString(); }
  QCoro::Task<> forget(QString) override { co_return; }
  QCoro::Task<> withdrawQueuedWrite(QString requestId) override { co_await queue_->removeRequest(requestId); }
  QCoro::Task<bool> amendQueuedWrite(QString requestId, net::Json body) override {
    const bool replaced = co_await queue_->replaceBody(requestId, std::move(body));
    co_return replaced;
  }

 private:
  std::shared_ptr<net::OfflineReqQueue> queue_;
};

class LogbookStoreTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    // Writes that fail for lack of a connection are queued, as in the process.
    queue = std::make_shared<net::OfflineReqQueue>(folder.filePath(u"offline_requests.db"_qs));
    setup.offlineQueue = queue;
    client = net::buildHttpClient(setup);
    net::setApiEndpoint(backend.baseUrl().toString().chopped(1));
    auto recording = std::make_unique<RecordingKilometers>(backend);
    kilometers = recording.get();
    ApiProviderServices services;
    services.logbookKilometers = std::move(recording);
    services.accountTraces = std::make_unique<QueueAccountTraces>(queue);
    // Reading a learner hands her question progress to the engine.
    services.questionCalculator = std::make_unique<LearningEngine>();
    store = std::make_unique<ApiProvider>(std::move(services), client.get());
    QObject::connect(store.get(), &ApiProvider::changed, [this] { shown << describeLogbook(); });
  }

  // What a view sees of the logbook: "cars|companions|drives" by their ids, or "none".
  QString describeLogbook() const {
    if (!store->logbook()) return QStringLiteral("none");
    QStringList cars, companions;
    for (const auto& car : store->logbook()->cars) cars << car.id;
    for (const auto& companion : store->logbook()->companions) companions << companion.id;
    return cars.join(u',') + u'|' + companions.join(u',') + u'|' + entryIds(*store->logbook());
  }

  // Loads the logbook through the store, then forgets the load's requests and notifications.
  void loadLogbook(const QByteArray& json) {
    backend.addJsonRoute("GET", "/v2/student/logbook", 200, json);
    runTask(store->getV2StudentLogbook());
    backend.clearRequests();
    kilometers->calls.clear();
    shown.clear();
  }

  QTemporaryDir folder;
  std::shared_ptr<net::OfflineReqQueue> queue;
  QStringList shown;
  std::unique_ptr<ApiProvider> store;
  RecordingKilometers* kilometers = nullptr;
};

// Three cars, two companions and three drives.
inline constexpr const char* kLogbook = R"({
  "cars": [{"id": "c1", "name": "Golf", "license_plate": "W-1"}, {"id": "c2", "license_plate": "W-2"},
           {"id": "c3", "license_plate": "W-3"}],
  "companions": [{"id": "p1", "firstname": "Eva", "surname": "Lind"}, {"id": "p2", "firstname": "Max", "surname": "Berg"}],
  "inspection_trips": [{"type": "first", "designation": "Erste", "date": null, "total_kilometers": 100.0}],
  "entries": [{"id": "e1", "start_kilometers": 0, "end_kilometers": 40, "date": "2026-03-01T10:00:00Z"},
              {"id": "e2", "start_kilometers": 40, "end_kilometers": 70, "date": "2026-03-02T10:00:00Z"},
              {"id": "e3", "start_kilometers": 70, "end_kilometers": 100, "date": "2026-03-03T10:00:00Z"}],
  "edit_locked_entries": {}
})";

}  // namespace morvik::test
