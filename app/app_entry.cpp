#include "app_entry.h"

#include "intl_setup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

extern "C" Q_DECL_EXPORT int morvik_app_main(AppEntryContext* context) {
  QQuickStyle::setStyle(QStringLiteral("Material"));
  context->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  initLocalization(*context->engine);

  QQmlComponent component(context->engine, QUrl(QStringLiteral("qrc:/qt/qml/Nuvra/Frame/NuvraApp.qml")));
  auto* root = qobject_cast<QQuickItem*>(component.create());
  if (!root) {
    std::fprintf(stderr, "app: %s\n", qPrintable(component.errorString()));
    return 1;
  }
  root->setParent(context->window);
  root->setParentItem(context->window->contentItem());
  return 0;
}
