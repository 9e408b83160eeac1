/*
 * Starts a fake back-end on the fixture routes, points the app's API endpoint at it and fills the
 * process-wide store with four requests, one after the other. load() returns before the store is
 * filled; loaded turns true and loadedChanged is emitted when the last request has ended.
 */
#include "sample_learner.h"

#include "provider/api/api_provider.h"
#include "provider/exam.h"
#include "utils/config/flavor.h"
#include "utils/navigation/app_link_navigation_service.h"
#include "utils/networking/api_endpoint.h"

#include <QCoroTask>
#include <QQmlEngine>

namespace morvik::test {

namespace {

// The learner may be destroyed while a request is awaited. done holds a bare this, so it runs only
// if the QPointer still finds the object.
QCoro::Task<> loadLearner(QPointer<SampleLearner> self, std::function<void()> done) {
  ApiProvider& store = ApiProvider::instance();
  co_await store.getV2Student();
  co_await store.getV2StudentQuestionCatalogs();
  co_await store.getV2StudentNotifications();
  co_await store.getV2Languages();
  if (self) done();
}

}  // namespace

SampleLearner::SampleLearner(QObject* parent) : QObject(parent) {
  AppLinkNavigationService::appLinks().attach(&plugin_);
}

SampleLearner::~SampleLearner() = default;

QString SampleLearner::fixture(const QString& name) const {
  return QStringLiteral(MORVIK_FIXTURES_DIR "/") + name;
}

void SampleLearner::load(const QStringList& extraRoutes) {
  // The edition, as the entry routine sets it (the dialogs name it).
  try {
    // appFlavor() throws while no flavor is set; one set earlier is kept.
    F::appFlavor();
  } catch (const FlavorNotSet&) {
    F::setAppFlavor(Flavor::nuvra);
  }
  backend_ = std::make_unique<FakeBackend>();
  backend_->loadFixtures(fixture(QStringLiteral("routes.json")));
  for (const QString& routes : extraRoutes) backend_->loadFixtures(fixture(routes));
  backend_->start();
  QString base = backend_->baseUrl().toString();
  base.chop(1);  // the store adds the "/"
  net::setApiEndpoint(base);
  loadLearner(this, [this] {
    loaded_ = true;
    emit loadedChanged();
  });
}

void SampleLearner::notifyStore() { ApiProvider::instance().notifyListeners(); }

void SampleLearner::keepStationPassword(const QString& password) {
  // Runs an event loop until the save has finished, so the caller can rely on it at once.
  QCoro::waitFor(Exam::savePassword(password));
}

void SampleLearner::registerIn(QQmlEngine& engine) {
  // The static's initialiser runs once per process, so later calls create and register nothing.
  static SampleLearner* const learner = [] {
    auto* created = new SampleLearner;  // lives until the process ends
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    qmlRegisterSingletonInstance("Nuvra.Testing", 1, 0, "SampleLearner", created);
    return created;
  }();
  Q_UNUSED(learner);
  Q_UNUSED(engine);
}

}  // namespace morvik::test

#include "moc_sample_learner.cpp"
