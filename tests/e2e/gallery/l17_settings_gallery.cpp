/*
 * Fills the store with the sample learner and logbook, then shoots seven states of one page in
 * four looks, 28 pictures in all. A failed setup step ends the run with 1, while a failed shot is
 * merely counted.
 */
#include "l17_settings_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int shootL17SettingsGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!gallery::loadSampleLearner()) return 1;
  if (!gallery::loadSampleLogbook()) return 1;
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/L17SettingsGallery.qml"));
  if (!window) return 1;
  const int failures = gallery::shootStates(window, out,
                                            {"l17_settings", "car_overview", "companion_overview", "car_dialog_errors",
                                             "companion_dialog", "route_map", "leaving_austria"});
  window->close();
  return failures;
}
