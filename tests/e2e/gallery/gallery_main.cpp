// Shows the widgets gallery in light and dark, opens each shared dialog over it and saves a
// screenshot of every state into the folder given as the first argument; then the controls once
// per font choice.

#include "calendar_gallery.h"
#include "exam_gallery.h"
#include "question_gallery.h"
#include "overview_gallery.h"
#include "qr_handoff_gallery.h"
#include "lessons_gallery.h"
#include "logbook_gallery.h"
#include "l17_settings_gallery.h"
#include "module_gallery.h"
#include "logbook_export_gallery.h"
#include "drivingschool_gallery.h"
#include "settings_gallery.h"
#include "signatures_gallery.h"
#include "station_gallery.h"
#include "fake_backend.h"
#include "fixture_dates.h"
#include "frame/root_themes.h"
#include "gallery_shots.h"
#include "intl_setup.h"
#include "provider/api/api_provider.h"
#include "provider/learning/learning_engine.h"
#include "provider/theme_preferences.h"
#include "qml_warning_rule.h"
#include "view_settling.h"
#include "utils/networking/api_endpoint.h"
#include "utils/networking/offline_status.h"
#include "utils/themes/theme.h"
#include "utils/themes/theme_builders.h"

#include "models/v2_goal.h"
#include "models/v2_student.h"

#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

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
  if (!backend.start(gallery::backendPort())) return 1;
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
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      settle(window);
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
  co_await store.getV2Languages();
}

}  // namespace

// The home page of the sample learner in light and dark, wide and narrow, then the goal page
// of a learner without exam models.
int shootHomeGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!awaited(loadLearner())) return 1;

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/HomeGallery.qml"));
  if (!window) return 1;
  int failures = 0;
  const auto shootAll = [&](std::initializer_list<const char*> states) {
    gallery::forEachLook(window, [&](bool dark, const QString& size) {
      for (const char* name : states) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
        const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
        if (!shoot(window, file)) ++failures;
        QMetaObject::invokeMethod(window, "hide");
      }
    });
  };
  shootAll({"home", "home_search"});
  // The back-end away with three writes waiting: the offline notice.
  const std::shared_ptr<morvik::net::OfflineStatus> status = morvik::net::processOfflineStatus();
  status->noteNoAnswer();
  status->setPendingWrites(3);
  shootAll({"home_offline"});
  status->noteAnswer();
  status->setPendingWrites(0);
  backend.loadFixtures(QStringLiteral(GALLERY_FIXTURES_DIR "/routes_without_exam_models.json"));
  if (!awaited([]() -> QCoro::Task<> { co_await morvik::ApiProvider::instance().getV2StudentQuestionCatalogs(); }()))
    return 1;
  shootAll({"home_no_modules"});
  window->close();
  return failures;
}

namespace {

// The first `count` questions answered right on each of the last six days: they reach the top
// compartment of the sample school.
void answerFirstQuestions(size_t count) {
  morvik::LearningEngine& engine = morvik::ApiProvider::instance().questionCalculator();
  V2QuestionProgress progress;
  const DateTime now = DateTime::now();
  for (size_t i = 0; i < count && i < engine.allQuestions().size(); ++i) {
    for (int day = 6; day >= 1; --day) {
      V2QuestionAnswer answer;
      answer.questionID = engine.allQuestions()[i]->id;
      answer.correct = true;
      answer.answerTimeSeconds = 25;
      answer.date = DateTime::fromMicrosecondsSinceEpoch(now.microsecondsSinceEpoch() - day * 86'400'000'000LL, false);
      progress.questionAnswers.push_back(std::move(answer));
    }
  }
  engine.setQuestionProgress(std::move(progress));
}

// The goal's progress as near the percentage as whole questions allow.
bool answerForProgress(int percent) {
  morvik::ApiProvider& store = morvik::ApiProvider::instance();
  morvik::LearningEngine& engine = store.questionCalculator();
  const auto& settings = store.student()->goal->examModelSettings;
  static std::map<int, size_t> counts;
  size_t best = 0;
  double bestDistance = counts.contains(percent) ? 0 : 1e9;
  if (counts.contains(percent)) best = counts[percent];
  for (size_t count = 0; bestDistance > 0 && count <= engine.allQuestions().size(); ++count) {
    answerFirstQuestions(count);
    if (!awaited(engine.updateQuestionAnswers())) return false;
    const double distance = std::abs(int(engine.totalPercentage(settings)) - percent);
    if (distance < bestDistance) {
      best = count;
      bestDistance = distance;
    }
  }
  counts[percent] = best;
  answerFirstQuestions(best);
  if (!awaited(engine.updateQuestionAnswers())) return false;
  store.notifyListeners();
  return true;
}

}  // namespace

// The goal pages of the sample learner, in light and dark, wide and narrow: the tab at 0, about
// 47 and 100 %, the settings, both views of the studied-hours card and a module page at 47 %.
int shootGoalGallery(QQmlApplicationEngine& engine, const QDir& out) {
  morvik::test::FakeBackend backend;
  if (!gallery::startSampleBackend(backend)) return 1;
  if (!awaited([]() -> QCoro::Task<> {
        morvik::ApiProvider& store = morvik::ApiProvider::instance();
        co_await store.getV2Student();
        co_await store.getV2StudentQuestionCatalogs();
      }()))
    return 1;

  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/GoalGallery.qml"));
  if (!window) return 1;
  const struct {
    const char* name;
    const char* page;
    int percent;
  } states[] = {{"goal_tab_0", "goal_tab", 0},          {"goal_tab_47", "goal_tab", 47},
                {"goal_tab_100", "goal_tab", 100},      {"goal_settings", "goal_settings", 47},
                {"goal_chart_time", "goal_chart_time", 47}, {"goal_chart_answers", "goal_chart_answers", 47},
                {"exam_model_47", "exam_model", 47},
                {"recommended_compact", "recommended_compact", 47}};
  int failures = 0;
  gallery::forEachLook(window, [&](bool dark, const QString& size) {
    for (const auto& [name, page, percent] : states) {
      if (!answerForProgress(percent)) {
        ++failures;
        continue;
      }
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(page)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", size));
      if (!shoot(window, file)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
    }
  });
  window->close();
  return failures;
}

// The sign-in screens under a light and a dark choice, wide and narrow. The look comes from the
// choice as in the program, so the screens that force the light theme show it under both.
int shootSignInGallery(QQmlApplicationEngine& engine, const QDir& out) {
  engine.load(QUrl("qrc:/gallery/SignInGallery.qml"));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  if (!window) return 1;
  const char* states[] = {"sign_in_ticket", "sign_in_confirm", "sign_in_language", "sign_in_mail", "sign_in_intro",
                          "sign_in_update", "sign_in_start"};
  const std::pair<const char*, QSize> sizes[] = {{"wide", {1280, 800}}, {"narrow", {500, 800}}};
  int failures = 0;
  // Nobody is signed in on these screens: the built-in colours, not the sample school's.
  if (!awaited(morvik::themeUseWhitelabelPreferenceProvider().setThemePreference(false))) return 1;
  morvik::RootThemes themes(morvik::ApiProvider::instance());
  for (const bool dark : {false, true}) {
    if (!awaited(morvik::themePreferenceProvider().setPreference(dark ? morvik::AppThemeMode::dark
                                                                      : morvik::AppThemeMode::light)))
      return 1;
    themes.refresh();
    for (const auto& [sizeName, size] : sizes) {
      window->resize(size);
      for (const char* name : states) {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
        const QString file =
            out.filePath(QStringLiteral("gallery_%1_%2_%3.png").arg(name, dark ? "dark" : "light", sizeName));
        if (!shoot(window, file)) ++failures;
        QMetaObject::invokeMethod(window, "hide");
      }
    }
  }
  window->close();
  // The later pages apply their looks themselves.
  if (!awaited(morvik::themePreferenceProvider().setPreference(morvik::AppThemeMode::system)) ||
      !awaited(morvik::themeUseWhitelabelPreferenceProvider().setThemePreference(true)))
    ++failures;
  return failures;
}

// Every shared control on one page, each dialog over it, in light and dark; then the controls
// once per font choice.
int shootControlsGallery(QQmlApplicationEngine& engine, const QDir& out) {
  auto* window = gallery::loadPage(engine, QUrl("qrc:/gallery/Gallery.qml"));
  if (!window) return 1;
  const char* states[] = {"controls",    "error_dialog",  "error_dialog_offline", "server_error",   "banner_dialog",
                          "push_dialog", "native_dialog", "info_dialog",          "confirm_dialog", "snack_bar", "markdown_article", "markdown_article_narrow",
                          "chips_field", "chips_field_narrow", "container_opening"};
  int failures = 0;
  for (const bool dark : {false, true}) {
    gallery::applyLook(dark);
    for (const char* name : states) {
      QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QString::fromLatin1(name)));
      const QString file = out.filePath(QStringLiteral("gallery_%1_%2.png").arg(name, dark ? "dark" : "light"));
      if (!shoot(window, file)) ++failures;
      if (std::string_view(name) == "controls" && !pageFollowsTheTheme(window)) ++failures;
      QMetaObject::invokeMethod(window, "hide");
      settle(window);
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
  return failures;
}

// widgets_gallery <folder> [page...]: the pictures of the named pages (every page when none is
// named) into the folder. Each page is a test of its own, so that they run side by side.
int main(int argc, char** argv) {
  // A cache of this run's own, so that every picture comes from the sample back-end.
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  // The preferences the store reads live in this run's folder, too.
  qputenv("XDG_CONFIG_HOME", cache.filePath("config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", cache.filePath("data").toLocal8Bit());
  QGuiApplication app(argc, argv);
  morvik::test::QmlWarningLog::install();
  QQuickStyle::setStyle("Material");
  morvik::test::runAtStoryMoment();
  if (argc < 2) return 2;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(".");

  using Page = int (*)(QQmlApplicationEngine&, const QDir&);
  const std::vector<std::pair<std::string_view, Page>> pages = {
      {"controls", shootControlsGallery}, {"media", shootMediaGallery},
      {"exam", shootExamGallery},         {"question", shootQuestionGallery},
      {"home", shootHomeGallery},         {"settings", shootSettingsGallery},
      {"sign_in", shootSignInGallery},    {"qr_handoff", shootQrHandoffGallery},
      {"goal", shootGoalGallery},         {"overview", shootOverviewGallery},
      {"station", shootStationGallery},   {"module", shootModuleGallery},
      {"logbook_export", shootLogbookExportGallery},
      {"drivingschool", shootDrivingSchoolGallery},
      {"logbook", shootLogbookGallery},   {"l17_settings", shootL17SettingsGallery},
      {"calendar", shootCalendarGallery}, {"lessons", shootLessonsGallery},
      {"signatures", shootSignaturesGallery}};
  std::vector<std::string_view> chosen(argv + 2, argv + argc);
  if (chosen.empty())
    for (const auto& [name, shootPage] : pages) chosen.push_back(name);

  QQmlApplicationEngine engine;
  engine.addImportPath("qrc:/qt/qml");
  // A picture waits for the theme's fade to a page's look.
  morvik::test::alsoWaitFor(morvik::Theme::instance());
  initLocalization(engine);
  int failures = 0;
  for (const std::string_view name : chosen) {
    const auto page = std::find_if(pages.begin(), pages.end(), [&](const auto& entry) { return entry.first == name; });
    if (page == pages.end()) {
      qWarning("widgets_gallery: no page \"%.*s\"", int(name.size()), name.data());
      return 2;
    }
    failures += page->second(engine, out);
    // Every QML warning of the page (Qt's harmless ones aside) fails it.
    const QStringList warnings = morvik::test::QmlWarningLog::take();
    // Not through the logger, which would collect each again.
    for (const QString& warning : warnings)
      std::fprintf(stderr, "widgets_gallery: page \"%.*s\" warned: %s\n", int(name.size()), name.data(),
                   qPrintable(warning));
    failures += int(warnings.size());
  }
  return failures == 0 ? 0 : 1;
}
