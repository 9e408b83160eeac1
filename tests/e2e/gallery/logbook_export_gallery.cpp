/*
 * Shoots the export dialog and the milestone page against three successive sets of back-end
 * answers. The page stays loaded throughout: between the sets the routes are changed and reload()
 * brings the new answers into the store. Five, two and one states in four looks make 32 pictures,
 * with the failures of all three rounds added up.
 */
#include "logbook_export_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"
#include "provider/api/api_provider.h"
#include "run_task.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <nlohmann/json.hpp>

namespace {

// The store's learner and logbook from the back-end's current answers; false on a failure.
bool reload() {
  try {
    morvik::test::runTask(
        []() -> QCoro::Task<> {
          morvik::ApiProvider& store = morvik::ApiProvider::instance();
          co_await store.getV2Student();
          co_await store.getV2StudentLogbook();
        }(),
        std::chrono::seconds(20));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// The sample learner whose school keeps only the given contact keys.
QByteArray learnerWithContacts(std::initializer_list<const char*> kept) {
  nlohmann::ordered_json student = nlohmann::ordered_json::parse(gallery::fixture("student.json").toStdString());
  // The comparison is by text, not by pointer. A key that is not kept stays in the object with a
  // null value: keeping just contact_mail sets contact_phone and contact_whats_app to null.
  for (const char* key : {"contact_phone", "contact_whats_app", "contact_mail"})
    if (std::find(kept.begin(), kept.end(), std::string_view(key)) == kept.end()) student["driving_school"][key] = nullptr;
  return QByteArray::fromStdString(student.dump());
}

QByteArray logbookWithoutCars() {
  nlohmann::ordered_json logbook = nlohmann::ordered_json::parse(gallery::fixture("logbook.json").toStdString());
  // An empty array takes the place of the cars, so the key is still there for whoever reads the
  // answer.
  logbook["cars"] = nlohmann::ordered_json::array();
  return QByteArray::fromStdString(logbook.dump());
}

}  // namespace

int shootLogbookExportGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  // The first call also loads the languages and catalogues; reload() then adds the logbook, which
  // that call does not fetch.
  if (!gallery::loadSampleLearner() || !reload()) return 1;
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/LogbookExportGallery.qml"));
  if (!window) return 1;

  int failures = 0;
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
  shootAll({"export_all", "export_logbook_list", "export_companion", "export_car", "milestone_all"});

  backend.addJsonRoute("GET", u"/v2/student/logbook"_qs, 200, logbookWithoutCars());
  backend.addJsonRoute("GET", u"/v2/student"_qs, 200, learnerWithContacts({"contact_mail"}));
  // Changing a route does not touch the store, so without this reload the next pictures would
  // still show the earlier cars and contacts.
  if (!reload()) return 1;
  shootAll({"export_car_none", "milestone_one"});

  // The logbook route is left alone here, so the cars stay empty and just the last contact goes.
  backend.addJsonRoute("GET", u"/v2/student"_qs, 200, learnerWithContacts({}));
  if (!reload()) return 1;
  shootAll({"milestone_none"});
  window->close();
  return failures;
}
