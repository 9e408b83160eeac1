// The baseline of the start-up benchmark: a bare Qt Quick window program with the same kind of
// root view (a Material page with a label) and no host around it. Reports its first frame on
// standard error, as Morvik does with its engine's debug output on.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Material"));
  QQmlEngine engine;
  QQuickWindow window;
  window.setTitle(QStringLiteral("bare"));
  window.resize(1280, 720);

  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import QtQuick.Controls
Page {
    anchors.fill: parent
    Label { anchors.centerIn: parent; text: "Nuvra"; font.pixelSize: 48 }
}
)",
                    QUrl(QStringLiteral("qrc:/bare/Root.qml")));
  auto* root = qobject_cast<QQuickItem*>(component.create());
  if (!root) {
    std::fprintf(stderr, "bare: %s\n", qPrintable(component.errorString()));
    return 1;
  }
  root->setParentItem(window.contentItem());
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [] { std::fprintf(stderr, "first frame\n"); },
      Qt::SingleShotConnection);
  window.show();
  return application.exec();
}
