/*
 * Follows the driving-school tab through its education load: pictures before any load, after a
 * failed one and after a successful one. One back-end serves all three stages, and its routes are
 * changed between them, so the stages cannot be reordered.
 */
#include "drivingschool_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"
#include "run_task.h"

#include "provider/api/api_provider.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

// Turns the exception of a failed load into false, since the caller expects a failure once and a
// success once.
bool loadEducation() {
  try {
    morvik::test::runTask(morvik::ApiProvider::instance().getV2StudentEducation(), std::chrono::seconds(20));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int shootDrivingSchoolGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!gallery::loadSampleLearner()) return 1;
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/DrivingSchoolGallery.qml"));
  if (!window) return 1;
  int failures = 0;
  // Each call goes through all looks for its states, so the store must already be in the stage
  // they show.
  const auto shootAll = [&](std::initializer_list<const char*> states) {
    gallery::forEachLook(window, [&](bool dark, const QString& size) {
      for (const char* name : states) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
        const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
        if (!gallery::shoot(window, file)) ++failures;
        QMetaObject::invokeMethod(window, "hide");
      }
    });
  };
  // Before the first load has ended the tab waits for it; the sample back-end holds it back.
  backend.addJsonRoute("GET", QStringLiteral("/v2/student/education"), 503, R"({"message":"down"})");
  shootAll({"education_loading"});
  if (loadEducation()) ++failures;  // it fails, as it should
  shootAll({"education_failed"});
  backend.loadFixtures(QStringLiteral(GALLERY_FIXTURES_DIR "/routes.json"));
  // Without the data the remaining pages cannot be shown: two failed pictures so far would give 3.
  if (!loadEducation()) return failures + 1;
  shootAll({"appointments", "todos", "practice", "theory", "driving_lesson", "course_lesson", "exam", "deadline",
            "curriculum"});
  window->close();
  return failures;
}
