// Shows a sample page in the light or the dark theme in a real window and saves a picture of
// it: theme_sample light|dark <file.png>. Run under Xvfb with the xcb platform.

#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

// Renders one QML page with a chosen theme and font folder and saves a grab of its window. Fonts,
// theme and style are set up before the component is created, so the page is built with them from
// the start. The exit code is 0 for a saved picture, 1 if the page or the saving fails, and 2 for
// wrong usage.
int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  // The program's own name counts too: three arguments make four entries.
  if (arguments.size() != 4) {
    std::fprintf(stderr, "usage: theme_sample light|dark <fonts folder> <file.png>\n");
    return 2;
  }
  QDirIterator fonts(arguments[2], {QStringLiteral("*.ttf")}, QDir::Files, QDirIterator::Subdirectories);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());

  const bool dark = arguments[1] == QLatin1String("dark");
  morvik::Theme::instance()->apply(dark ? morvik::buildDarkTheme() : morvik::buildLightTheme());

  QQuickStyle::setStyle(QStringLiteral("Material"));
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQuickWindow window;
  window.resize(720, 560);
  QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(THEME_SAMPLE_QML)));
  auto* page = qobject_cast<QQuickItem*>(component.create());
  if (!page) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return 1;
  }
  page->setParentItem(window.contentItem());
  window.show();

  const QString output = arguments[3];
  // The grab waits 1.5 seconds inside the event loop, so that the window can be exposed and
  // painted first. Its handler ends exec with the result.
  QTimer::singleShot(1500, &window, [&] {
    const bool saved = window.grabWindow().save(output);
    QCoreApplication::exit(saved ? 0 : 1);
  });
  return application.exec();
}
