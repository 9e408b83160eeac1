/*
 * Builds a store on a fake back-end for each test and supplies the helpers that script answers,
 * load records and wait. SetUp starts the back-end first because the endpoint and the client's
 * settings need its address, and creates the store last, on top of the client. Recording services
 * are handed to the store, while the fixture keeps plain pointers to inspect them. TearDown
 * destroys the store before it removes the process-wide services.
 */
#include "store_fixture.h"

#include "intl_config.h"
#include "intl_language_source.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace morvik::test {

namespace {

// The application's tables, so that the texts read as the views show them.
IntlConfig& localisation() {
  // Static, so the tables outlive each fixture and all tests initialise the same object.
  static IntlConfig config;
  return config;
}

}  // namespace

void StoreTest::SetUp() {
  // A port of 0 means the back-end did not start. A fatal failure in SetUp keeps the test body
  // from running.
  ASSERT_NE(backend.start(), 0);
  ASSERT_TRUE(folder.isValid());
  storage::installPreferenceStore(std::make_unique<storage::PreferenceStore>(
      std::make_shared<storage::PersistentPreferenceBackend>(folder.filePath(u"preferences.json"_qs), credentials)));
  IntlLocalizations::init(localisation(), [] { return u"de_AT"_qs; });
  push::NotificationsService::setNotificationEraser(eraser);
  QString base = backend.baseUrl().toString();
  base.chop(1);  // the store adds the "/"
  net::setApiEndpoint(base);

  setup.language = std::make_shared<net::IntlLanguageSource>();
  setup.auth.storedToken = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
  setup.auth.accounts = std::make_shared<FakeAccountService>();
  setup.auth.apiBase = [this] { return backend.baseUrl(); };
  setup.auth.clientVersion = [] { return u"app 1.0.0 1 windows"_qs; };
  setup.auth.pushRoute = [](const QString&) {};
  setup.timeouts.transfer = std::chrono::milliseconds(2000);
  queue = std::make_shared<net::OfflineReqQueue>(folder.filePath(u"offline_requests.db"_qs));
  setup.offlineQueue = queue;
  client = net::buildHttpClient(setup);

  auto recordingCalculator = std::make_unique<RecordingCalculator>();
  auto recordingPrecacher = std::make_unique<RecordingPrecacher>();
  auto recordingVerifier = std::make_unique<RecordingPasswordVerifier>();
  auto recordingTraces = std::make_unique<RecordingAccountTraces>();
  // The pointers must be taken before the moves below empty the owners. They stay valid as long as
  // the store, which then owns the objects.
  calculator = recordingCalculator.get();
  precacher = recordingPrecacher.get();
  passwordVerifier = recordingVerifier.get();
  accountTraces = recordingTraces.get();
  recordingTraces->queue = queue;
  store = std::make_unique<ApiProvider>(ApiProviderServices{.questionCalculator = std::move(recordingCalculator),
                                                            .imageCacheFiller = std::move(recordingPrecacher),
                                                            .logbookKilometers = nullptr,
                                                            .examPasswordVerifier = std::move(recordingVerifier),
                                                            .accountTraces = std::move(recordingTraces)},
                                        client.get());
  // Connected after construction, so the count covers what the store announces from here on.
  QObject::connect(store.get(), &ApiProviderBase::changed, [this] { ++notifications; });
}

void StoreTest::TearDown() {
  // Goes first, since the store holds a plain pointer to the client.
  store.reset();
  push::NotificationsService::setNotificationEraser(nullptr);
  storage::installPreferenceStore(nullptr);
}

void StoreTest::answer(const QByteArray& method, const QString& path, const QByteArray& json, int status) {
  backend.addJsonRoute(method, path, status, json);
}

QStringList StoreTest::sent() const {
  QStringList requests;
  for (const RecordedRequest& request : backend.requests())
    requests << QString::fromLatin1(request.method) + u' ' + request.path;
  return requests;
}

// Gives up after five seconds without failing the test, so the caller has to check the condition
// afterwards.
void StoreTest::waitUntil(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void StoreTest::loadStudent(const QByteArray& json) {
  answer("GET", u"/v2/student"_qs, json);
  run(store->getV2Student());
}

void StoreTest::loadLanguages(const std::vector<const char*>& ids) {
  QByteArray list = "[";
  // The list holds just "[" before the first id, so its size of 1 suppresses the comma: de and en
  // give [{"id":"de"},{"id":"en"}].
  for (const char* id : ids) list += (list.size() > 1 ? ",{\"id\":\"" : "{\"id\":\"") + QByteArray(id) + "\"}";
  answer("GET", u"/v2/languages"_qs, list + ']');
  run(store->getV2Languages());
}

}  // namespace morvik::test
