#include "logbook_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"

#include "provider/api/api_provider.h"
#include "run_task.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int shootLogbookGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!gallery::loadSampleLearner()) return 1;
  try {
    morvik::test::runTask(morvik::ApiProvider::instance().getV2StudentLogbook());
  } catch (const std::exception& failure) {
    qWarning("gallery: the logbook: %s", failure.what());
    return 1;
  }
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/LogbookGallery.qml"));
  if (!window) return 1;
  const char* states[] = {"logbook_tab",          "logbook_entry_new",   "logbook_entry_errors",
                          "logbook_entry_locked", "logbook_date_picker", "logbook_time_picker"};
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
