/*
 * Loads a learner's data from the sample back-end into the ApiProvider singleton, then has one QML
 * window show each named state of the settings, help, feedback, contact and gate screens and saves
 * a picture of it in every look. The data is loaded first, by a coroutine that the main function
 * waits for while pumping events. Setup failures return 1, otherwise the result is the count of
 * failed shots.
 */
#include "settings_gallery.h"

#include "barrier_opener.h"
#include "fake_backend.h"
#include "help_notifier.h"
#include "gallery_shots.h"
#include "provider/api/api_provider.h"
#include "utils/networking/offline_status.h"

#include <QDir>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

// Both flags are references into the caller's frame, so the caller must not return before done is
// set. A std::exception skips the remaining loads and clears ok, yet still reaches done = true;
// without that the waiting loop would not end.
QCoro::Task<> loadLearner(bool& done, bool& ok) {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  try {
    co_await store.getV2Languages();
    co_await store.getV2Student();
    co_await store.getV2StudentQuestionCatalogs();
    co_await store.getV2StudentEducation();
    co_await store.getV2StudentFeedbackOptionCategories();
    co_await morvik::HelpNotifier::instance().loadConfig(QStringLiteral("de"));
  } catch (const std::exception& error) {
    qWarning("settings gallery: %s", error.what());
    ok = false;
  }
  done = true;
}

// Answers with the result whose number the key code is, so that every gate dialog can be shown.
class NumberedBarrierDevice : public morvik::BarrierDevice {
 public:
  // The payload must carry a key code, as it is dereferenced here. A key code of "4" answers with
  // BarrierResult(4).
  QCoro::Task<morvik::BarrierResult> open(morvik::BarrierQrPayload payload) override {
    co_return morvik::BarrierResult(payload.keyCode->toInt());
  }
};

}  // namespace

int shootSettingsGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  morvik::HelpNotifier::useAssets(morvik::AssetBundle(QStringLiteral(GALLERY_APP_DIR)));
  bool done = false;
  bool ok = true;
  // The coroutine starts running at the call and is resumed from the event loop, so the loop below
  // has to process events rather than block. Each round waits at most 20 ms before done is tested
  // again.
  loadLearner(done, ok);
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  if (!ok) return 1;

  morvik::BarrierOpener::useDevice(std::make_shared<NumberedBarrierDevice>());
  engine.load(QUrl("qrc:/gallery/SettingsGallery.qml"));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  if (!window) return 1;
  const char* states[] = {"settings_list",          "settings_qr_tile",     "settings_sign_out",
                          "settings_sign_out_waiting",
                          "settings_profile",       "settings_deletion_dialog", "settings_my_qr_code",
                          "settings_design",        "settings_language",    "settings_notifications",
                          "settings_catalog",       "settings_catalog_dialog", "settings_voting",
                          "help_signed_in",         "help_signed_out",      "help_article",
                          "feedback_choice",        "feedback_dialog",      "feedback_screen",
                          "contact_choice",         "contact_school",       "contact_developer",
                          "practice_areas",         "practice_area_map",    "practice_area_address",
                          "debug_border_map",       "debug_drawer",         "debug_gate",
                          "gate_dialog_0",          "gate_dialog_1",        "gate_dialog_2",
                          "gate_dialog_3",          "gate_dialog_4",        "gate_dialog_5",
                          "gate_dialog_6"};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const char* name : states) {
      // Three writes wait in the offline queue for the sign-out's warning.
      morvik::net::processOfflineStatus()->setPendingWrites(qstrcmp(name, "settings_sign_out_waiting") == 0 ? 3 : 0);
      // The pending writes are set before show and for each state anew, so the 3 of
      // settings_sign_out_waiting are back to 0 for the next state. The name travels as a QVariant
      // because that is how untyped QML function parameters appear to invokeMethod.
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file =
          out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!gallery::shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      gallery::settle(window);
    }
  });
  window->close();
  // The device is set through a static function and outlasts this one, so the numbered device is
  // replaced before returning.
  morvik::BarrierOpener::useDevice(std::make_shared<morvik::NoBarrierDevice>());
  return failures;
}
