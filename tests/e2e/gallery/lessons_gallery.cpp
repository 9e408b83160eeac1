#include "lessons_gallery.h"

#include "calendar_data_source.h"
#include "calendar_samples.h"
#include "camera_service.h"
#include "fake_backend.h"
#include "gallery_shots.h"
#include "gallery_signature_pad.h"
#include "lesson_samples.h"
#include "sample_state.h"
#include "qr_test_tools.h"
#include "run_task.h"

#include "models/employee.h"
#include "models/user.h"
#include "provider/api/api_provider.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// Today's entries of the signed-in employee's calendar, as the calendar hands them to the pages.
std::vector<morvik::NuvraAppointment> todaysAppointments() {
  const auto& user = morvik::ApiProvider::instance().user();
  // Without a signed-in employee the list is empty, which the caller then reports as a missing
  // lesson.
  if (!user || !user->edges.employee) return {};
  const auto source = morvik::EmployeeCalendarDataSource::fromStore(user->edges.employee->id);
  const QDateTime midnight(DateTime::now().date(), QTime(0, 0));
  // The range runs from today's midnight to the next one, so the result depends on the day of the
  // run.
  morvik::test::runTask(source->load({DateTime::fromQDateTime(midnight),
                                      DateTime::fromQDateTime(midnight.addDays(1))}));
  return source->appointments();
}

std::optional<morvik::NuvraAppointment> entryWithId(const std::vector<morvik::NuvraAppointment>& entries,
                                                    const QString& id) {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id() == id; });
  if (found == entries.end()) return std::nullopt;
  // Returns a copy, so the entry stays valid after the caller's list is gone.
  return *found;
}

}  // namespace

int shootLessonsGallery(QQmlApplicationEngine& engine, const QDir& out) {
  gallery::signaturePad();
  // Declared before the back-end and so destroyed after it, because the routes and handlers added
  // below are given this store.
  morvik::test::SampleStore store;
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  morvik::test::addSampleCalendars(backend, QStringLiteral(GALLERY_FIXTURES_DIR));
  morvik::test::addSampleState(backend, store, QStringLiteral(GALLERY_FIXTURES_DIR));
  morvik::test::addSampleLessonHandlers(backend, QStringLiteral(GALLERY_FIXTURES_DIR), store);
  if (!gallery::loadSampleLearner()) return 1;
  std::optional<morvik::NuvraAppointment> course;
  std::optional<morvik::NuvraAppointment> driving;
  try {
    // These requests run one after the other. todaysAppointments reads the user from the store, so
    // it has to wait until this task has finished.
    morvik::test::runTask([]() -> QCoro::Task<> {
      morvik::ApiProvider& store = morvik::ApiProvider::instance();
      co_await store.getUser();
      co_await store.getUserCourses();
      co_await store.getEmployeeColleagues();
    }());
    const std::vector<morvik::NuvraAppointment> today = todaysAppointments();
    course = entryWithId(today, QStringLiteral("cl-2026-12-b-06"));
    driving = entryWithId(today, QStringLiteral("dl-0004-8d3f"));
  } catch (const std::exception& failure) {
    qWarning("lessons gallery: loading the staff's calendar failed: %s", failure.what());
    return 1;
  }
  if (!course || !driving) {
    qWarning("lessons gallery: today's course or driving lesson is missing");
    return 1;
  }
  // A code the attendance does not take, so the page shows its help over the camera.
  const QImage frame = morvik::test::frameWithCode({1280, 720}, QStringLiteral("https://example.org/gallery"), {640, 360}, 5);
  // The factory holds its own copy of the frame and builds a new camera for each request, so the
  // scanner can be opened again in every look.
  morvik::setCameraServiceFactory([frame] { return std::make_unique<morvik::test::FrameCamera>(frame); });

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/LessonsGallery.qml"),
                                   {{"courseEntry", QVariant::fromValue(*course)},
                                    {"drivingEntry", QVariant::fromValue(*driving)}});
  if (!window) return 1;
  const struct {
    const char* name;
    bool pads;
  } states[] = {{"course_lesson", false},          {"course_lesson_scrolled", false},
                {"attendance_scanner", false},     {"attendance_scanner_learner", false},
                {"driving_lesson", false},         {"driving_lesson_scrolled", false},
                {"driving_lesson_pad", true},      {"training_cards", false}};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const auto& [name, pads] : states) {
      // Set before the page is shown, so that the view already finds the pad, or none, when it
      // opens. Just driving_lesson_pad asks for one.
      gallery::reportPads(pads);
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      // Lets the closing view come to rest before the next state opens or the window is resized;
      // otherwise the two could overlap in a picture.
      gallery::settle(window);
    }
  });
  window->close();
  morvik::setCameraServiceFactory({});
  gallery::reportPads(false);
  return failures;
}
