#pragma once
// The first view the entry routine puts into the host's window: the root view, or the
// initialization error screen with the reason when start-up or the root view failed. The
// window is never left empty without saying so.

#include <QString>
#include <QUrl>

class QQmlEngine;
class QQuickWindow;

namespace morvik {

inline const QUrl kRootViewUrl{QStringLiteral("qrc:/qt/qml/Nuvra/Frame/NuvraApp.qml")};

// False only when neither the root view nor the error screen could be shown; the reason is
// then on the error output.
bool showRootView(QQmlEngine& engine, QQuickWindow& window, const QUrl& rootView = kRootViewUrl);
bool showInitializationError(QQmlEngine& engine, QQuickWindow& window, const QString& error);
// The error screen in place of the view that is shown: nothing of the app stays under it.
bool showInitializationErrorInstead(QQmlEngine& engine, QQuickWindow& window, const QString& error);

}  // namespace morvik
