// The catalogue as the program holds it: loaded through the store from a back-end on
// 127.0.0.1, with the learning engine attached, as a multiple of the document's size. The
// store and the engine share one copy; a second one would show here as about twice the figure
// of the bare read (bench_catalogue).

#include "catalogue_fixture.h"
#include "fake_backend.h"
#include "process_memory.h"
#include "quiet_store_services.h"
#include "run_task.h"

#include "api_endpoint.h"
#include "http_client_setup.h"
#include "provider/api/api_provider.h"
#include "provider/api/logbook_kilometers.h"
#include "provider/api/question_image_precacher.h"
#include "provider/learning/learning_engine.h"

#include "models/runtime/read_buffers.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <malloc.h>

#include <map>

namespace {

using namespace morvik;

const QByteArray& fixture(int questions) {
  static std::map<int, QByteArray> fixtures;
  auto& bytes = fixtures[questions];
  if (bytes.isEmpty()) bytes = makeCatalogueFixture({.questions = questions, .languages = 4, .seed = 7});
  return bytes;
}

class German : public net::LanguageSource {
 public:
  QString languageCode() const override { return QStringLiteral("de"); }
};

// Keeps the set it is handed, as the real pre-cacher does while it works, and fetches nothing.
class KeepingPrecacher : public QuestionImagePrecacher {
 public:
  void cacheQuestionImages(std::shared_ptr<const QuestionCatalogSet> catalogs,
                           std::vector<const V2Question*>) override {
    kept = std::move(catalogs);
  }
  std::shared_ptr<const QuestionCatalogSet> kept;
};

// The heap in use, large blocks (which malloc maps on their own) included.
std::size_t heapInUse() {
  const auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Lets the event loop run until the reader has given its parse buffers back (or 5 s passed).
void idleUntilBuffersReleased() {
  QDeadlineTimer deadline(5000);
  while (models::readBufferCapacity() > 0 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_StoreCatalogueLoad(benchmark::State& state) {
  const QByteArray& bytes = fixture(static_cast<int>(state.range(0)));
  const double documentBytes = static_cast<double>(bytes.size());
  test::FakeBackend backend;
  if (backend.start() == 0) {
    state.SkipWithError("cannot listen on 127.0.0.1");
    return;
  }
  backend.addJsonRoute("GET", "/v2/student/question/catalogs", 200, bytes);
  QString base = backend.baseUrl().toString();
  base.chop(1);  // the store adds the "/"
  net::setApiEndpoint(base);

  net::HttpClientSetup setup;
  setup.language = std::make_shared<German>();
  setup.auth.storedToken = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
  setup.auth.accounts = std::make_shared<net::NoUserAccountService>();
  setup.auth.apiBase = [&backend] { return backend.baseUrl(); };
  setup.auth.clientVersion = [] { return QStringLiteral("app 1.0.0 1 windows"); };
  setup.auth.pushRoute = [](const QString&) {};
  setup.timeouts.transfer = std::chrono::seconds(60);
  const std::unique_ptr<net::HttpClient> client = net::buildHttpClient(setup);

  double peakRatio = 0;
  double heldRatio = 0;
  for (auto _ : state) {
    // One store per load, as the program has one per process.
    ApiProvider store({.questionCalculator = std::make_unique<LearningEngine>(),
                       .imageCacheFiller = std::make_unique<KeepingPrecacher>(),
                       .logbookKilometers = nullptr,
                       .examPasswordVerifier = std::make_unique<bench::NoPassword>(),
                       .accountTraces = std::make_unique<bench::NoTraces>()},
                      client.get());
    process_memory::resetPeak();
    const auto residentBefore = process_memory::residentBytes();
    const std::size_t heapBefore = heapInUse();
    const auto catalogs = test::runTask(store.getV2StudentQuestionCatalogs(), std::chrono::seconds(120));
    // The answer's own bytes and the request's buffers are gone once the load is over, and the
    // parser's once the loop has idled.
    QCoreApplication::processEvents();
    peakRatio = static_cast<double>(process_memory::peakResidentBytes() - residentBefore) / documentBytes;
    idleUntilBuffersReleased();
    heldRatio = (static_cast<double>(heapInUse()) - static_cast<double>(heapBefore)) / documentBytes;
    if (catalogs->empty() || store.questionCalculator().allQuestions().empty())
      state.SkipWithError("no questions were loaded");
  }
  state.counters["peak_ratio"] = peakRatio;
  state.counters["held_ratio"] = heldRatio;
  state.counters["document_MB"] = documentBytes / 1e6;
}

BENCHMARK(BM_StoreCatalogueLoad)->Arg(2000)->Arg(5000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
