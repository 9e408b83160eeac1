// Shows the widgets gallery in light and dark, opens each shared dialog over it and saves a
// screenshot of every state into the folder given as the first argument.

#include "intl_setup.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace {

void settle(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool shoot(QQuickWindow* window, const QString& path) {
  settle(600);
  const QImage image = window->grabWindow();
  return !image.isNull() && image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationVersion("1.4.2+87");
  QQuickStyle::setStyle("Material");
  if (argc < 2) return 2;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(".");

  QQmlApplicationEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  initLocalization(engine);
  engine.load(QUrl("qrc:/gallery/Gallery.qml"));
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());

  const char* states[] = {"controls",    "error_dialog",  "error_dialog_offline", "server_error",   "banner_dialog",
                          "push_dialog", "native_dialog", "info_dialog",          "confirm_dialog", "snack_bar"};
  int failures = 0;
  for (const bool dark : {false, true}) {
    morvik::Theme::instance()->apply(dark ? morvik::buildDarkTheme() : morvik::buildLightTheme());
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2.png").arg(name, dark ? "dark" : "light"));
      if (!shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      settle(400);
    }
  }
  return failures == 0 ? 0 : 1;
}
