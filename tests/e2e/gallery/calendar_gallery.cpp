/*
 * Takes a picture of every calendar state in each look and returns how many failed, or 1 when the
 * preparation fails. The order counts: the sample back-end is started and given its calendars
 * first, then the learner and the staff are loaded into the shared store, and only then is the
 * page opened on it.
 */
#include "calendar_gallery.h"

#include "calendar_samples.h"
#include "fake_backend.h"
#include "gallery_shots.h"
#include "provider/api/api_provider.h"
#include "run_task.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

int shootCalendarGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  morvik::test::addSampleCalendars(backend, QStringLiteral(GALLERY_FIXTURES_DIR));
  if (!gallery::loadSampleLearner()) return 1;
  try {
    // The requests run one after the other; the first that throws skips the rest and ends the
    // gallery.
    morvik::test::runTask([]() -> QCoro::Task<> {
      morvik::ApiProvider& store = morvik::ApiProvider::instance();
      co_await store.getUser();
      co_await store.getUserCourses();
      co_await store.getEmployeeColleagues();
      // The learner's cancellation conditions stand above the compact calendars.
      co_await store.getV2StudentEducation();
    }());
  } catch (const std::exception& failure) {
    qWarning("calendar gallery: loading the staff failed: %s", failure.what());
    return 1;
  }

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/CalendarGallery.qml"));
  if (!window) return 1;
  const char* states[] = {"calendar_day",      "calendar_week",  "people_search",  "colleague_schedule",
                          "colleague_month",   "colleague_week", "student_schedule", "student_view",
                          "user_cards",        "calendar_export"};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      // A failed picture is only counted, so the remaining states are still taken.
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
    }
  });
  window->close();
  return failures;
}
