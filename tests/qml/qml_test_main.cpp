// The Qt Quick Test runner: the app's static QML modules are importable from qrc:/qt/qml.

#include "austrian_location_autocomplete.h"
#include "fixture_dates.h"
#include "fresh_user_folders.h"
#include "utils/config/asset_bundle.h"
#include "intl_setup.h"
#include "journey_checks.h"
#include "qml_warning_rule.h"
#include "sample_learner.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject {
  Q_OBJECT

  QTemporaryDir folders_;

 public slots:
  void applicationAvailable() {
    morvik::test::QmlWarningLog::install();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Preferences, stored sign-ins and picture caches of the views live in a folder of this run.
    morvik::test::useFreshUserFolders(folders_.path());
    morvik::test::runAtStoryMoment();
    // The place suggestions come from the shipped list in the source tree.
    morvik::geodata::AustrianLocationAutocomplete::useSource([] {
      return morvik::AssetBundle(QStringLiteral(MORVIK_APP_DIR)).read(QStringLiteral("assets/austria-locations.txt.gz"));
    });
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    initLocalization(*engine);
    morvik::test::SampleLearner::registerIn(*engine);
    qmlRegisterSingletonInstance("Checks", 1, 0, "Checks", new morvik::test::JourneyChecks(engine));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(morvik, Setup)

#include "qml_test_main.moc"
