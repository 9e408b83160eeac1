// The entry routine's first view: a root view that cannot be built gives the initialization
// error screen with the reason, never an empty window.

#include "frame/first_view.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace morvik {
namespace {

QQuickItem* shownView(QQuickWindow& window) {
  const QList<QQuickItem*> items = window.contentItem()->childItems();
  return items.size() == 1 ? items.first() : nullptr;
}

TEST(FirstViewTest, ARootViewThatCannotBeBuiltShowsTheInitializationError) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  ASSERT_TRUE(showRootView(engine, window, QUrl(QStringLiteral("qrc:/qt/qml/Nuvra/Frame/Missing.qml"))));
  QQuickItem* view = shownView(window);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->objectName(), u"initializationErrorApp");
  EXPECT_TRUE(view->property("error").toString().contains(u"Missing.qml")) << view->property("error").toString().toStdString();
}

TEST(FirstViewTest, AStartUpFailureShowsItsReason) {
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  ASSERT_TRUE(showInitializationError(engine, window, QStringLiteral("file not found: .env")));
  QQuickItem* view = shownView(window);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->property("error").toString(), u"file not found: .env");
}

}  // namespace
}  // namespace morvik
