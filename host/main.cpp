#include "app_library.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();

  AppLibrary library(QCoreApplication::applicationDirPath());
  if (!library.load()) {
    std::fprintf(stderr, "Morvik: %s\n", qPrintable(library.errorString()));
    return 1;
  }

  QQmlEngine engine;
  QQuickWindow window;
  window.setTitle(QStringLiteral("Morvik"));
  window.resize(1280, 720);

  AppEntryContext context{&engine, &window, arguments};
  if (library.entry()(&context) != 0) return 1;

  window.show();
  return application.exec();
}
