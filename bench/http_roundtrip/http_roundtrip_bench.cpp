// The floor under every API benchmark: one loopback request to the sample back-end and its
// answer of a given size, through QNetworkAccessManager.

#include "fake_backend.h"
#include "fixture_random.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Only the request loop is timed; starting the back-end and building the body happen before it.
// The readAll() result goes to DoNotOptimize so that copying the answer out stays part of the
// measured work.
void BM_JsonGet(benchmark::State& state) {
  morvik::test::FakeBackend backend;
  if (backend.start() == 0) {
    state.SkipWithError("cannot listen on 127.0.0.1");
    return;
  }
  FixtureRandom random(42);
  // Each pass appends a quoted sentence and a comma, and the final comma then becomes the closing
  // bracket. The body may overshoot the requested size, so the throughput uses body.size().
  QByteArray body = "[";
  while (body.size() < state.range(0)) body += "\"" + random.sentence().toUtf8() + "\",";
  body.back() = ']';
  backend.addJsonRoute("GET", "/payload", 200, body);

  QNetworkAccessManager network;
  const QNetworkRequest request(backend.baseUrl().resolved(QUrl("payload")));
  for (auto _ : state) {
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    // Connecting after get() is early enough, because finished arrives through the event loop.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    benchmark::DoNotOptimize(reply->readAll());
    // Deletion waits for an event loop, normally the next iteration's.
    reply->deleteLater();
    backend.clearRequests();
  }
  state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_JsonGet)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
