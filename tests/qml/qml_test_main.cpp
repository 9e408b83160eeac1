// The Qt Quick Test runner: the app's static QML modules are importable from qrc:/qt/qml.

#include "intl_setup.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Material")); }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    initLocalization(*engine);
  }
};

QUICK_TEST_MAIN_WITH_SETUP(morvik, Setup)

#include "qml_test_main.moc"
