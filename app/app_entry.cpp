// The app library's entry routine: runs the start-up steps, then shows the root view, or the
// error page when a step failed.

#include "app_entry.h"
#include "frame/root_view/process_start_effects.h"
#include "frame/root_view_qml.h"
#include "intl_setup.h"
#include "utils/navigation/app_navigator.h"
#include "utils/networking/http_client_setup.h"
#include "utils/startup/app_startup_steps.h"
#include "utils/startup/startup_sequence.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

namespace {

bool showView(AppEntryContext* context, const char* url, const QVariantMap& properties = {}) {
  QQmlComponent component(context->engine, QUrl(QString::fromLatin1(url)));
  auto* root = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
  if (!root) {
    std::fprintf(stderr, "app: %s\n", qPrintable(component.errorString()));
    return false;
  }
  root->setParent(context->window);
  root->setParentItem(context->window->contentItem());
  return true;
}

// A credential the account service no longer accepts sends the learner back to the start route.
void pushRoutesOnTheRootNavigator() {
  morvik::net::processHttpClientSetup().auth.pushRoute = [](const QString& name) {
    if (const std::optional<morvik::NavigationRoute> route = morvik::navigationRouteNamed(name))
      morvik::AppNavigator::pushNamed(*route);
  };
}

QCoro::Task<> start(AppEntryContext context) {
  static morvik::AppStartupSteps steps([engine = context.engine] { initLocalization(*engine); });
  const std::optional<QString> error = co_await morvik::runStartup(steps);
  if (error)
    showView(&context, "qrc:/qt/qml/Nuvra/Frame/InitializationErrorApp.qml", {{QStringLiteral("error"), *error}});
  else {
    pushRoutesOnTheRootNavigator();
    morvik::RootView::setStartEffectServices(morvik::processStartEffectServices());
    showView(&context, "qrc:/qt/qml/Nuvra/Frame/NuvraApp.qml");
  }
}

}  // namespace

extern "C" Q_DECL_EXPORT int morvik_app_main(AppEntryContext* context) {
  QQuickStyle::setStyle(QStringLiteral("Material"));
  context->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  // Every step completes at once today, so the view is in place when this returns.
  start(*context);
  return 0;
}
