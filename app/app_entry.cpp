// The app library's entry routine: runs the start-up steps, then shows the root view, or the
// error page when a step failed.

#include "app_entry.h"
#include "frame/first_view.h"
#include "frame/root_view/process_start_effects.h"
#include "frame/root_view_qml.h"
#include "intl_setup.h"
#include "logbook_tracking_install.h"
#include "utils/config/asset_bundle.h"
#include "utils/navigation/app_link_navigation_service.h"
#include "utils/navigation/app_navigator.h"
#include "utils/networking/http_client_setup.h"
#include "utils/networking/offline_services.h"
#include "provider/theme_preferences.h"
#include "utils/startup/app_startup_steps.h"
#include "utils/startup/bundled_fonts.h"
#include "utils/startup/startup_sequence.h"
#include "widgets/nuvra/network_images.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <memory>

namespace {

// Whether the start-up has put a view into the window yet, and whether it could.
struct Shown {
  bool done = false;
  bool ok = false;
};

// A credential the account service no longer accepts sends the learner back to the start route.
void pushRoutesOnTheRootNavigator() {
  morvik::net::processHttpClientSetup().auth.pushRoute = [](const QString& name) {
    if (const std::optional<morvik::NavigationRoute> route = morvik::navigationRouteNamed(name))
      morvik::AppNavigator::pushNamed(*route);
  };
}

morvik::AppStartupSteps& startupSteps(QQmlEngine& engine) {
  static morvik::AppStartupSteps steps([&engine] { initLocalization(engine); });
  return steps;
}

// A step that fails after the first frame still ends the start-up at the error page.
QCoro::Task<> finishAfterFirstFrame(AppEntryContext context) {
  const std::optional<QString> error = co_await morvik::runAfterFirstFrame(startupSteps(*context.engine));
  if (error && !morvik::showInitializationErrorInstead(*context.engine, *context.window, *error))
    QCoreApplication::exit(1);
}

QCoro::Task<> start(AppEntryContext context, std::shared_ptr<Shown> shown) {
  // The root view's QML loads on the engine's loader thread while the steps run; showing the
  // view then finishes that load instead of starting it.
  QPointer<QQmlComponent> rootViewLoad =
      new QQmlComponent(context.engine, morvik::kRootViewUrl, QQmlComponent::Asynchronous, context.engine);
  const std::optional<QString> error = co_await morvik::runStartup(startupSteps(*context.engine));
  if (error) {
    shown->ok = morvik::showInitializationError(*context.engine, *context.window, *error);
  } else {
    pushRoutesOnTheRootNavigator();
    // The first frame in the chosen look: a dark choice read after it showed it light first.
    co_await morvik::themeChoicesRead();
    co_await morvik::appBundledFonts().registerFamily(morvik::themeFontPreferenceProvider().family());
    morvik::installLogbookTracking(morvik::AssetBundle::app());
    morvik::RootView::setStartEffectServices(morvik::processStartEffectServices());
    shown->ok = morvik::showRootView(*context.engine, *context.window);
    if (shown->ok) {
      // Queued: the frame has been handed to the window by the time the steps start. The
      // connectivity's plugins, the fonts the reader did not choose and the picture caches'
      // indexes are not needed for it either.
      QObject::connect(
          context.window, &QQuickWindow::frameSwapped, context.window,
          [context] {
            morvik::net::loadConnectivityBackend();
            morvik::appBundledFonts().registerTheRest();
            morvik::NetworkImages::openCacheIndexes();
            finishAfterFirstFrame(context);
          },
          Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
  }
  delete rootViewLoad;
  shown->done = true;
  // Once the host's event loop runs, an empty window ends the program.
  if (!shown->ok && QCoreApplication::instance()) QCoreApplication::exit(1);
}

}  // namespace

extern "C" Q_DECL_EXPORT int morvik_app_main(AppEntryContext* context) {
  QQuickStyle::setStyle(QStringLiteral("Material"));
  context->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  if (context->plugins)
    morvik::AppLinkNavigationService::appLinks().attach(context->plugins->findChild<QObject*>(QStringLiteral("AppLinksPlugin")));
  auto shown = std::make_shared<Shown>();
  start(*context, shown);
  // A step that waits for an answer (the keyring's) leaves the view to come later; the host
  // shows the window once it is there.
  return shown->done && !shown->ok ? 1 : 0;
}
