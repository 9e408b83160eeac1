/*
 * Shoots five states of the module pages in four looks, 20 pictures in all, and returns how many
 * failed. A setup step that fails returns 1 before any picture is taken.
 */
#include "module_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int shootModuleGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  // The argument asks for the learning resources too, which are left out by default and which
  // these pages show.
  if (!gallery::loadSampleLearner(true)) return 1;
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/ModuleGallery.qml"));
  if (!window) return 1;
  const char* states[] = {"resources_module", "topics_page", "topics_page_search", "resource_files", "resource_sections"};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
    }
  });
  window->close();
  return failures;
}
