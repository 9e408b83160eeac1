/*
 * Carries the shared steps of a gallery run: a back-end on a loopback port, its answers loaded
 * into the store, a page window, and pictures of that window in four looks. startSampleBackend
 * comes before the load functions, because it sets the address their requests go to. After
 * loadPage, shootStates walks the looks through forEachLook and passes the window to shoot for
 * each state. The port and the chosen look are kept for the whole process, so successive pages
 * share them.
 */
#include "gallery_shots.h"

#include "fake_backend.h"
#include "root_theme_mode.h"
#include "run_task.h"
#include "shot_checks.h"
#include "view_settling.h"

#include "provider/api/api_provider.h"
#include "utils/networking/api_endpoint.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"
#include "utils/themes/theme_mode_requests.h"

#include <QFile>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTcpServer>

#include <utility>

namespace gallery {

quint16 backendPort() {
  // Port 0 lets the system pick a free port. The probe closes when the lambda returns, which
  // releases that port for the back-end to bind.
  static const quint16 port = [] {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
  }();
  return port;
}

QByteArray fixture(const char* name) {
  QFile file(QStringLiteral(GALLERY_FIXTURES_DIR "/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool startSampleBackend(morvik::test::FakeBackend& backend) {
  backend.loadFixtures(QStringLiteral(GALLERY_FIXTURES_DIR "/routes.json"));
  if (!backend.start(backendPort())) return false;
  QString base = backend.baseUrl().toString();
  base.chop(1);  // the store adds the "/"
  morvik::net::setApiEndpoint(base);
  return true;
}

bool loadSampleLearner(bool withResources) {
  try {
    // The flag is a parameter, not a capture, so it is copied into the coroutine's frame and does
    // not depend on how long the lambda object lives.
    morvik::test::runTask(
        [](bool resources) -> QCoro::Task<> {
          morvik::ApiProvider& store = morvik::ApiProvider::instance();
          co_await store.getV2Languages();
          co_await store.getV2Student();
          co_await store.getV2StudentQuestionCatalogs();
          if (resources) co_await store.getV2StudentLearningResources();
        }(withResources),
        std::chrono::seconds(20));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void settle(QQuickWindow* window) { morvik::test::waitUntilSettled(window); }

bool shoot(QQuickWindow* window, const QString& path) {
  settle(window);
  const QImage image = window->grabWindow();
  if (image.isNull() || !image.save(path)) return false;
  // The picture is on disk before it is checked, so a rejected one can still be looked at.
  const QString problem =
      morvik::test::shotProblem(window, image, window->contentItem(), morvik::test::hasCaptionButtons(window));
  if (problem.isEmpty()) return true;
  qWarning("gallery: %s: %s", qPrintable(path), qPrintable(problem));
  return false;
}

QQuickWindow* loadPage(QQmlApplicationEngine& engine, const QUrl& page, const QVariantMap& initialProperties) {
  // The engine keeps the roots of pages loaded earlier, so a failed load shows as an unchanged
  // count, not as an empty list.
  const qsizetype before = engine.rootObjects().size();
  engine.setInitialProperties(initialProperties);
  engine.load(page);
  engine.setInitialProperties({});
  if (engine.rootObjects().size() == before) return nullptr;
  return qobject_cast<QQuickWindow*>(engine.rootObjects().last());
}

namespace {

// Kept outside applyLook because showLook also runs later, when a page's theme request changes,
// and must then still know the choice.
bool chosenDark = false;

void showLook() {
  const morvik::AppThemeMode choice = chosenDark ? morvik::AppThemeMode::dark : morvik::AppThemeMode::light;
  const bool dark = morvik::rootThemeMode(choice, false, morvik::ThemeModeRequests::instance().latest()) ==
                    morvik::RootThemeMode::dark;
  morvik::Theme::instance()->apply(dark ? morvik::buildDarkTheme() : morvik::buildLightTheme());
}

}  // namespace

void applyLook(bool dark) {
  // The static makes the connection once, however often applyLook runs; a new one per call would
  // rebuild the theme several times for one request.
  static const QMetaObject::Connection followRequests =
      QObject::connect(&morvik::ThemeModeRequests::instance(), &morvik::ThemeModeRequests::changed, showLook);
  chosenDark = dark;
  showLook();
}

void forEachLook(QQuickWindow* window, const std::function<void(bool dark, const QString& size)>& shootLook) {
  const std::pair<const char*, QSize> sizes[] = {{"wide", {1280, 800}}, {"narrow", {500, 800}}};
  for (const bool dark : {false, true}) {
    applyLook(dark);
    for (const auto& [name, size] : sizes) {
      window->resize(size);
      shootLook(dark, QString::fromLatin1(name));
    }
  }
}

// A failed shot is counted and the walk goes on: two states give eight pictures, and a result of 1
// means that seven of them passed.
int shootStates(QQuickWindow* window, const QDir& out, std::initializer_list<const char*> states) {
  int failures = 0;
  forEachLook(window, [&](bool dark, const QString& size) {
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
    }
  });
  return failures;
}

bool loadSampleLogbook() {
  try {
    morvik::test::runTask(morvik::ApiProvider::instance().getV2StudentLogbook());
  } catch (const std::exception& failure) {
    qWarning("gallery: the logbook: %s", failure.what());
    return false;
  }
  return true;
}

}  // namespace gallery
