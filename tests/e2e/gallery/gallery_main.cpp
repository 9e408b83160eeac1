// Shows the widgets gallery in light and dark, opens each shared dialog over it and saves a
// screenshot of every state into the folder given as the first argument; then the controls once
// per font choice.

#include "exam_gallery.h"
#include "fake_backend.h"
#include "gallery_shots.h"
#include "intl_setup.h"
#include "provider/api/api_provider.h"
#include "provider/theme_preferences.h"
#include "utils/networking/api_endpoint.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <functional>
#include <string_view>
#include <utility>

namespace {

using gallery::settle;
using gallery::shoot;

// The bottom right corner of the controls page is bare page: it must have the theme's colour.
bool pageFollowsTheTheme(QQuickWindow* window) {
  const QImage image = window->grabWindow();
  const QColor corner = image.pixelColor(image.width() - 4, image.height() - 4);
  const QColor expected = QColor::fromRgba(morvik::Theme::instance()->current().scaffoldBackgroundColor);
  if (corner.rgb() == expected.rgb()) return true;
  qWarning("page background %s, theme %s", qPrintable(corner.name()), qPrintable(expected.name()));
  return false;
}

}  // namespace

// The picture, media and map views against the sample back-end, in light and dark, wide and
// narrow.
int shootMediaGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  backend.loadFixtures(QStringLiteral(GALLERY_FIXTURES_DIR "/routes.json"));
  if (!backend.start()) return 1;
  morvik::net::setApiEndpoint(backend.baseUrl().toString());

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/MediaGallery.qml"),
                                   {{"backend", backend.baseUrl().toString()}, {"fixtures", GALLERY_FIXTURES_DIR}});
  if (!window) return 1;

  const char* states[] = {"image_views", "image_fullscreen", "image_photo_gallery", "image_picker", "image_crop",
                          "media_video", "media_wave",       "map_online",          "map_offline"};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      settle(900);
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      settle(300);
    }
  });
  window->close();
  return failures;
}

namespace {

// Runs the task, spinning the event loop; false when it failed.
bool awaited(QCoro::Task<> task) {
  bool done = false;
  bool ok = true;
  [](QCoro::Task<> running, bool& finished, bool& succeeded) -> QCoro::Task<> {
    try {
      co_await std::move(running);
    } catch (const std::exception& error) {
      qWarning("gallery: %s", error.what());
      succeeded = false;
    }
    finished = true;
  }(std::move(task), done, ok);
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return ok;
}

QCoro::Task<> loadLearner() {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  co_await store.getV2Student();
  co_await store.getV2StudentQuestionCatalogs();
  co_await store.getV2StudentNotifications();
}

}  // namespace

// The home page of the sample learner in light and dark, wide and narrow, then the goal page
// of a learner without exam models.
int shootHomeGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  backend.loadFixtures(QStringLiteral(GALLERY_FIXTURES_DIR "/routes.json"));
  if (!backend.start()) return 1;
  QString base = backend.baseUrl().toString();
  base.chop(1);  // the store adds the "/"
  morvik::net::setApiEndpoint(base);
  if (!awaited(loadLearner())) return 1;

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/HomeGallery.qml"));
  if (!window) return 1;
  int failures = 0;
  const auto shootAll = [&](std::initializer_list<const char*> states) {
    gallery::forEachLook(window, [&](bool dark, const QString& size) {
      for (const char* name : states) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
        settle(600);
        const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
        if (!shoot(window, file)) ++failures;
        QMetaObject::invokeMethod(window, "hide");
      }
    });
  };
  shootAll({"home", "home_search"});
  backend.loadFixtures(QStringLiteral(GALLERY_FIXTURES_DIR "/routes_without_exam_models.json"));
  if (!awaited([]() -> QCoro::Task<> { co_await morvik::ApiProvider::instance().getV2StudentQuestionCatalogs(); }()))
    return 1;
  shootAll({"home_no_modules"});
  window->close();
  return failures;
}

int main(int argc, char** argv) {
  // A cache of this run's own, so that every picture comes from the sample back-end.
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  // The preferences the store reads live in this run's folder, too.
  qputenv("XDG_CONFIG_HOME", cache.filePath("config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", cache.filePath("data").toLocal8Bit());
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle("Material");
  if (argc < 2) return 2;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(".");

  QQmlApplicationEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  initLocalization(engine);
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/Gallery.qml"));
  if (!window) return 1;

  const char* states[] = {"controls",    "error_dialog",  "error_dialog_offline", "server_error",   "banner_dialog",
                          "push_dialog", "native_dialog", "info_dialog",          "confirm_dialog", "snack_bar", "markdown_article", "markdown_article_narrow",
                          "chips_field", "chips_field_narrow"};
  int failures = 0;
  for (const bool dark : {false, true}) {
    morvik::Theme::instance()->apply(dark ? morvik::buildDarkTheme() : morvik::buildLightTheme());
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2.png").arg(name, dark ? "dark" : "light"));
      if (!shoot(window, file)) ++failures;
      if (std::string_view(name) == "controls" && !pageFollowsTheTheme(window)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      settle(400);
    }
  }

  QDirIterator fonts(QStringLiteral(MORVIK_FONT_DIR), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());
  QFont::insertSubstitution(QStringLiteral("Open Dyslexic"), QStringLiteral("OpenDyslexic"));
  const std::pair<morvik::AppFont, const char*> choices[] = {
      {morvik::AppFont::byDefault, "default"}, {morvik::AppFont::serif, "serif"}, {morvik::AppFont::dyslexic, "dyslexic"}};
  for (const auto& [font, name] : choices) {
    morvik::Theme::instance()->apply(morvik::buildLightTheme(std::nullopt, morvik::fontFamily(font)));
    if (!shoot(window, out.filePath(QStringLiteral("gallery_controls_font_%1.png").arg(QLatin1String(name))))) ++failures;
  }
  window->close();
  failures += shootMediaGallery(engine, out);
  failures += shootExamGallery(engine, out);
  failures += shootHomeGallery(engine, out);
  return failures == 0 ? 0 : 1;
}
