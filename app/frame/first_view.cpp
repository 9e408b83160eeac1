/*
 * Builds a QML view from a URL and puts it into an existing window, with the error screen as the
 * fallback. The helper show reports failure as a text, and the public functions decide what
 * follows: a failed root view leads to the error screen, and a failed error screen leads to the
 * error output and false.
 */
#include "first_view.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <optional>

namespace morvik {
namespace {

const QUrl kInitializationErrorUrl{QStringLiteral("qrc:/qt/qml/Nuvra/Frame/InitializationErrorApp.qml")};

// The reason when the view cannot be built.
std::optional<QString> show(QQmlEngine& engine, QQuickWindow& window, const QUrl& url,
                            const QVariantMap& properties = {}) {
  QQmlComponent component(&engine, url);
  // Qt 6.4 crashes creating from a component that failed to load.
  if (component.isError()) return component.errorString().trimmed();
  QObject* created = component.createWithInitialProperties(properties);
  auto* root = qobject_cast<QQuickItem*>(created);
  // Creation may have failed, or made an object that is no visual item; deleting null does
  // nothing.
  if (!root) {
    delete created;
    return component.errorString().trimmed();
  }
  // The QObject parent ties the view's lifetime to the window, the parent item makes it visible
  // there.
  root->setParent(&window);
  root->setParentItem(window.contentItem());
  return std::nullopt;
}

}  // namespace

bool showInitializationError(QQmlEngine& engine, QQuickWindow& window, const QString& error) {
  const std::optional<QString> failure = show(engine, window, kInitializationErrorUrl, {{QStringLiteral("error"), error}});
  if (!failure) return true;
  std::fprintf(stderr, "app: %s\n%s\n", qPrintable(error), qPrintable(*failure));
  return false;
}

bool showInitializationErrorInstead(QQmlEngine& engine, QQuickWindow& window, const QString& error) {
  // Listed before the error screen is added, which would otherwise be deleted with the old views.
  QList<QQuickItem*> views = window.contentItem()->childItems();
  // The window's own items (the popups' overlay) stay.
  views.removeIf([&engine](QQuickItem* item) { return qmlEngine(item) != &engine; });
  const bool shown = showInitializationError(engine, window, error);
  // Deferred to the event loop, since a view's own handler may have led here; the views go even if
  // the error screen failed.
  for (QQuickItem* view : views) view->deleteLater();
  return shown;
}

bool showRootView(QQmlEngine& engine, QQuickWindow& window, const QUrl& rootView) {
  const std::optional<QString> failure = show(engine, window, rootView);
  if (!failure) return true;
  std::fprintf(stderr, "app: %s\n", qPrintable(*failure));
  return showInitializationError(engine, window, *failure);
}

}  // namespace morvik
