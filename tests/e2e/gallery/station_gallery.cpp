/*
 * Takes pictures of the exam-computer station's screens in every look, in two passes over the
 * sample back-end. A coroutine first loads the station's data into the ApiProvider singleton under
 * one token, which is also set as the exam code, and the page is loaded once that has succeeded.
 * Between the passes the back-end's answer for open sessions is replaced by an empty list. Setup
 * failures return 1, otherwise the failed shots of both passes are summed.
 */
#include "station_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"
#include "provider/api/api_provider.h"
#include "provider/exam.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

const QString kToken = QStringLiteral("sample-exam-computer-token-2b71");

// The linked station's exam computer and its catalogue, as the start decision loads them.
QCoro::Task<> loadStation(bool& done, bool& ok) {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  try {
    co_await store.getV2Languages();
    co_await store.getV2ExamComputer(kToken);
    co_await store.getV2ExamComputerQuestionCatalogs(kToken);
    co_await store.getV2ExamComputerOpenLearningSessions(kToken);
  } catch (const std::exception& error) {
    qWarning("station gallery: %s", error.what());
    ok = false;
  }
  // Reached after a caught std::exception too, because the caller's loop ends on done alone and
  // then looks at ok.
  done = true;
}

}  // namespace

int shootStationGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  morvik::Exam::setCode(kToken);
  bool done = false;
  bool ok = true;
  loadStation(done, ok);
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  if (!ok) return 1;

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/StationGallery.qml"));
  if (!window) return 1;
  int failures = 0;
  // A lambda, so that both passes share the window and add to the same failure count.
  const auto shootAll = [&](std::initializer_list<const char*> states) {
    gallery::forEachLook(window, [&](bool dark, const QString& size) {
      for (const char* name : states) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QString, QString::fromLatin1(name)));
        const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
        if (!gallery::shoot(window, file)) ++failures;
        QMetaObject::invokeMethod(window, "hide");
        gallery::settle(window);
      }
    });
  };
  // These states have to come before the route below changes, or station_home would be shot with
  // no planned sessions.
  shootAll({"station_setup", "station_home", "station_birthday", "station_greeting", "station_password_error",
            "station_settings"});
  // From now on the school has planned nothing for this station.
  backend.addJsonRoute("GET", QStringLiteral("/v2/exam-computer/open-learning-sessions"), 200, "[]");
  shootAll({"station_home_none"});
  window->close();
  // The code is set through a static function and outlasts the gallery, so it is emptied at the
  // end.
  morvik::Exam::setCode(QString());
  return failures;
}
