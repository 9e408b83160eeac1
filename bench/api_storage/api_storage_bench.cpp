// The API client's storage: a large cached answer written and read back, and a thousand
// queued writes stored and replayed against the sample back-end (without the pause between
// replays).

#include "cache_freshness.h"
#include "fake_backend.h"
#include "fake_connectivity.h"
#include "fixture_random.h"
#include "http_client_setup.h"
#include "offline_queue_flusher.h"
#include "response_cache_store.h"
#include "run_task.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

namespace {

using namespace morvik;

// Gives the client setup a fixed language, so the benchmark does not depend on the machine's
// locale.
class German : public net::LanguageSource {
 public:
  QString languageCode() const override { return QStringLiteral("de"); }
};

void BM_CacheEntryStoreAndLoad(benchmark::State& state) {
  // Declared before the store, so the directory is deleted after the store is destroyed.
  QTemporaryDir dir;
  net::ResponseCacheStore store(dir.path() + "/http_cache");
  // Waits for the store's swept() task before the timed loop, to keep that work out of the
  // figures.
  test::runTask(store.swept());
  FixtureRandom random(7);
  // Grows by whole sentences until the wanted size is reached, so it can end slightly above it.
  // The fixed seed gives the same text on each run.
  QByteArray body;
  while (body.size() < state.range(0)) body += random.sentence().toUtf8();
  const net::HttpResponse response{200, {{"etag", "\"1\""}, {"content-type", "application/json"}}, body};
  const QDateTime now = QDateTime::currentDateTimeUtc();
  for (auto _ : state) {
    test::runTask(store.save("account", net::makeCacheEntry("key", response, now)));
    const std::optional<net::CacheEntry> entry = test::runTask(store.load("account", "key"));
    // Compares the length of the body, not its bytes, which keeps the check cheap beside the work
    // being timed.
    if (!entry || entry->response.data.size() != body.size()) state.SkipWithError("entry not read back");
  }
  // Counts the body twice because an iteration writes it once and reads it once.
  state.SetBytesProcessed(state.iterations() * body.size() * 2);
}
// 20 << 20 is 20,971,520 bytes, or 20 MiB.
BENCHMARK(BM_CacheEntryStoreAndLoad)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

void BM_QueueInsertAndFlush(benchmark::State& state) {
  test::FakeBackend backend;
  // A port of 0 means that the back-end could not listen.
  if (backend.start() == 0) {
    state.SkipWithError("cannot listen on 127.0.0.1");
    return;
  }
  backend.addJsonRoute("POST", "/v2/student/question/answers", 200, "{}");
  QTemporaryDir dir;
  // Shared by the client setup, the flusher and the loop below, so rows added there are the ones
  // the flusher replays.
  auto queue = std::make_shared<net::OfflineReqQueue>(dir.path() + "/offline_requests.db");
  net::HttpClientSetup setup;
  setup.language = std::make_shared<German>();
  setup.auth.storedToken = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
  setup.auth.accounts = std::make_shared<net::NoUserAccountService>();
  setup.auth.apiBase = [&backend] { return backend.baseUrl(); };
  setup.auth.clientVersion = [] { return QStringLiteral("app 1.0.0 1 windows"); };
  setup.auth.pushRoute = [](const QString&) {};
  setup.offlineQueue = queue;
  // Has to outlive the flusher, whose send callback holds it by reference; declaring it first
  // ensures that.
  const std::unique_ptr<net::HttpClient> client = net::buildHttpClient(setup);
  net::OfflineQueueFlusher flusher({
      .queue = queue,
      .send = [&client](net::HttpRequest request) { return client->request(std::move(request)); },
      .currentAccount = []() -> QCoro::Task<QString> { co_return QString(); },
      .credentialParameter = [](const QString&) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
      .connectivity = std::make_shared<test::FakeConnectivity>(),
      .pause = std::chrono::milliseconds(0),
  });
  const QUrl url = backend.baseUrl().resolved(QUrl("v2/student/question/answers"));
  const auto rows = state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < rows; ++i) {
      net::HttpRequest request("POST", url, net::Json::object(), net::Json{{"question_id", i}, {"answer", "b"}});
      request.headers.set("accept-language", "de");
      // A fresh UUID gives each row an id of its own. Rows are added one at a time, waiting for
      // each, and this counts towards the measured time.
      test::runTask(queue->addRequest(QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(request)));
    }
    test::runTask(flusher.flush(), std::chrono::minutes(5));
    // Keeps requests of one iteration from piling up into the next; this call is timed as well.
    backend.clearRequests();
  }
  // One item is a row both stored and replayed, so the rate covers the two steps together.
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_QueueInsertAndFlush)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

// BENCHMARK_MAIN would create no QCoreApplication, which Qt's event loop and network classes need.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
