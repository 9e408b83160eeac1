/*
 * Loads the sample learner and then the logbook before the page opens, so its views start with
 * data in the store. Six states in four looks give 24 pictures, and the result is 0 when all of
 * them pass.
 */
#include "logbook_gallery.h"

#include "fake_backend.h"
#include "gallery_shots.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int shootLogbookGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!gallery::loadSampleLearner()) return 1;
  if (!gallery::loadSampleLogbook()) return 1;
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/LogbookGallery.qml"));
  if (!window) return 1;
  const int failures = gallery::shootStates(window, out,
                                            {"logbook_tab", "logbook_entry_new", "logbook_entry_errors",
                                             "logbook_entry_locked", "logbook_date_picker", "logbook_time_picker"});
  window->close();
  return failures;
}
